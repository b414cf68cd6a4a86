"""Level 2's palette, its drawing helpers and the pictures of its lock elements.

The kitchen is cream plaster over sage tiles, honey pine and copper; the greenhouse behind
its glass door is white-painted glazing, brick and terracotta. Each lock has a colour of its
own (THEME) that its plate, its lock face and its clue card share, and each element set has
one still per value ("L2V_<set>_<v>") used alike by the element clip and by the clue, so a
clue can only be read in its lock's own pictures.
"""
import math

from kit import rect, ellipse, polygon, line, path, text, hit, linear, radial, still, symbol, layer, inst
from _drawing import ROOM_W, STAGE_H, CLOSE_CX, shade, steps, lerp, hit_box, placed_hit, arc_points  # noqa: F401
from _frames import Inst, build
from _library import Library
from _fittings import knob, escutcheon  # noqa: F401
from _materials import grain, screw, glass, wood, metal, bevel, sheen  # noqa: F401

INK = "#33261c"
PINE = "#c4904f"
PINE_LIGHT = "#dcae6e"
PINE_DARK = "#8e6230"
COPPER = "#c1703a"
COPPER_LIGHT = "#e49a62"
CREAM = "#fbf3df"
PLASTER = "#f1e2bf"
SAGE = "#a9c7b4"
SAGE_DARK = "#6f9a82"
STEEL = "#9aa4ad"
STEEL_LIGHT = "#c9d1d8"
STEEL_DARK = "#5f6a74"
BRASS = "#d6a940"
BRASS_DARK = "#9b7424"
TERRACOTTA = "#c8643c"
TERRACOTTA_DARK = "#8e3f22"
BRICK = "#a9553a"
LEAF = "#4f9a45"
LEAF_DARK = "#2f6a2c"
SOIL = "#5a3b25"
GLASS = "#d7efe9"
PAPER = "#f6eed8"

CLOSE_CY = 206           # centre of a close-up: a pixel below the other rooms' (_drawing)

LIBRARY = Library(2)  # the level's zones made on demand
hit_zone = LIBRARY.hit_zone

# The colour that ties each lock to its clue.
THEME = {
    1: "#c0392b",    # fruit cupboard: the fruit planter
    4: "#d68a1a",    # bread bin: the buried plant label
    11: "#3b6fb6",   # oven knobs: the recipe card's small print
    14: "#5b4a9e",   # day-and-night box: the lantern
    15: "#c2477a",   # sewing box: the window's panes
    18: "#2f8a5b",   # fuse box: the fuse diagram
    20: "#7a9a2a",   # seed box: the seed packet
    23: "#8a5a2b",   # potting cabinet: the letter in the envelope
    26: "#2a8a8a",   # tool chest: the dusty mirror
    27: "#4a5568",   # sprinkler panel: the slate board
}

FRUIT = {"apple": "#d8392b", "pear": "#a8c43a", "cherry": "#b3122e", "lemon": "#f2d43a",
         "grapes": "#7a3f9a", "orange": "#f08a24"}
FLOWER = {"rose": "#d62f3f", "daisy": "#ffffff", "tulip": "#f07aa8", "sunflower": "#f6c12c",
          "bluebell": "#4f6fd8", "lavender": "#9a6ad0"}
THREAD = {"red": "#d8322f", "orange": "#ee8a1f", "yellow": "#f2d22e", "green": "#3fa34d",
          "blue": "#2c6fd0", "purple": "#8a3fb0"}
ORDER_BUTTONS = {"red": "#d8392b", "yellow": "#f2c42a", "blue": "#2f6fd0"}


def block(x, y, w, h, color, radius=4, width=2):
    """A solid body: outline, a lit top band and a shaded foot."""
    out = [rect(x, y, w, h, fill=linear(x, y, x, y + h, (0, shade(color, 0.12)), (1, shade(color, -0.12))),
                stroke=INK, width=width, radius=radius)]
    if w > 12 and h > 12:
        out += [rect(x + 3, y + 3, w - 6, max(2, h * 0.08), fill=shade(color, 0.3), radius=min(radius, 2)),
                rect(x + 3, y + h - 3 - max(2, h * 0.07), w - 6, max(2, h * 0.07), fill=shade(color, -0.25),
                     radius=min(radius, 2))]
    return out


def backdrop(where):
    """A close-up's background (see _backdrop_shapes), as a still symbol shared by every close-up
    on that surface ("L2Backdrop_<where>"): its picture is drawn once for them all."""
    name = "L2Backdrop_" + where
    LIBRARY.register(name, build([[_backdrop_shapes(where)]]))
    return Inst(name)


def _backdrop_shapes(where):
    """A close-up's background: the surface the object stands on or hangs from, seen close,
    lit from the upper left like the rooms (a pool of light there, shade toward the lower
    right)."""
    from _light import wall_foot, glow
    if where == "greenhouse":
        out = [rect(0, 0, ROOM_W, STAGE_H, fill=linear(0, 0, 0, STAGE_H, (0, "#e4f4ec"), (1, "#a8cdb4")))]
        out += [rect(x, 0, 12, 300, fill="#f6f6ef", stroke="#b8c0b0", width=1) for x in range(40, ROOM_W, 150)]
        out += [rect(0, 120, ROOM_W, 9, fill="#f6f6ef", stroke="#b8c0b0", width=1)]
        out += [rect(0, 300, ROOM_W, 40, fill=BRICK)] + \
            [line(x + (20 if row else 0), 300 + 20 * row, x + (20 if row else 0), 320 + 20 * row, stroke="#7a3a22",
                  width=1.5) for row in (0, 1) for x in range(0, ROOM_W, 40)] + \
            [line(0, 320, ROOM_W, 320, stroke="#7a3a22", width=1.5)]
        out += [rect(0, 336, ROOM_W, STAGE_H - 336, fill=linear(0, 336, 0, STAGE_H, (0, PINE_LIGHT), (1, PINE_DARK)))]
        out += grain(0, 340, ROOM_W, 130, PINE, seed=3) + wall_foot(0, ROOM_W, 336, 16)
        out += glow(120, 40, 320, "#ffffff", 0.5)
    else:
        out = [rect(0, 0, ROOM_W, STAGE_H, fill=linear(0, 0, 0, STAGE_H, (0, "#f8eed6"), (1, shade(PLASTER, -0.2))))]
        # the plaster's sprig pattern, seen close
        out += [path("M %d %d c 6 -12 16 -12 20 0 M %d %d c -2 -10 4 -18 12 -20" % (x, y, x + 10, y - 4),
                     stroke=PINE_LIGHT, width=2, alpha=0.45)
                for y in range(40, 330 if where != "wall" else STAGE_H, 80) for x in range((y // 80 % 2) * 48 - 20, ROOM_W, 96)]
        if where != "wall":  # a counter or a bench: the sage tiles behind it, its worktop below
            out += [rect(0, 200, ROOM_W, 136, fill=SAGE)] + \
                [line(x, 200, x, 336, stroke="#ffffff", width=2, alpha=0.7) for x in range(0, ROOM_W, 60)] + \
                [line(0, y, ROOM_W, y, stroke="#ffffff", width=2, alpha=0.7) for y in range(260, 336, 60)] + \
                [rect(0, 194, ROOM_W, 8, fill=SAGE_DARK)]
            out += [rect(0, 330, ROOM_W, STAGE_H - 330, fill=linear(0, 330, 0, STAGE_H, (0, PINE_LIGHT), (1, PINE_DARK)))]
            out += grain(0, 336, ROOM_W, 130, PINE, seed=5) + wall_foot(0, ROOM_W, 330, 18)
        out += glow(100, 30, 360, "#fff8e0", 0.55)
    out.append(rect(0, 0, ROOM_W, STAGE_H, fill=radial(CLOSE_CX, CLOSE_CY, 460, (0, "#ffffff00"), (1, "#00000060"))))
    return out


def card(x, y, w, h, theme, radius=12):
    """A clue card or lock plate in a lock's colour: the sign that ties clue and lock."""
    return [rect(x - 10 + 3, y - 10 + 4, w + 20, h + 20, fill="#00000040", radius=radius + 6),
            rect(x - 10, y - 10, w + 20, h + 20, fill=theme, stroke=INK, width=3, radius=radius + 6),
            rect(x, y, w, h, fill=CREAM, stroke=shade(theme, -0.4), width=2, radius=radius)]


# -- the element pictures, one per value, centred on (0, 0) within 56 by 66 -------------------

def _tile(fill=CREAM, w=54, h=64, radius=9):
    return [rect(-w / 2 + 2, -h / 2 + 3, w, h, fill="#00000040", radius=radius),
            rect(-w / 2, -h / 2, w, h, fill=linear(0, -h / 2, 0, h / 2, (0, "#ffffff"), (1, fill)), stroke=INK,
                 width=2.5, radius=radius)]


def fruit_picture(name, s=1.0):
    c = FRUIT[name]
    dark = shade(c, -0.35)
    if name == "cherry":
        return [path("M %g %g C %g %g %g %g %g %g" % (-8 * s, 4 * s, -6 * s, -12 * s, 0, -18 * s, 4 * s, -20 * s),
                     stroke=LEAF_DARK, width=2),
                path("M %g %g C %g %g %g %g %g %g" % (9 * s, 6 * s, 8 * s, -8 * s, 6 * s, -16 * s, 4 * s, -20 * s),
                     stroke=LEAF_DARK, width=2),
                ellipse(-8 * s, 9 * s, 9 * s, fill=c, stroke=dark, width=1.5),
                ellipse(9 * s, 11 * s, 9 * s, fill=c, stroke=dark, width=1.5),
                ellipse(-11 * s, 6 * s, 2.5 * s, fill="#ffffff", alpha=0.6)]
    if name == "grapes":
        out = [line(0, -20 * s, 0, -12 * s, stroke=LEAF_DARK, width=2),
               ellipse(7 * s, -15 * s, 7 * s, 4 * s, fill=LEAF)]
        for i, (x, y) in enumerate([(-9, -6), (0, -7), (9, -6), (-5, 3), (5, 3), (0, 12), (-10, 4), (10, 4)]):
            out.append(ellipse(x * s, y * s, 6 * s, fill=c, stroke=dark, width=1.2))
        return out
    if name == "pear":
        return [ellipse(0, 8 * s, 16 * s, 15 * s, fill=c, stroke=dark, width=1.5),
                ellipse(0, -8 * s, 10 * s, 12 * s, fill=c, stroke=dark, width=1.5),
                ellipse(0, 4 * s, 14 * s, 12 * s, fill=c),
                line(0, -19 * s, 3 * s, -25 * s, stroke=SOIL, width=2),
                ellipse(-6 * s, 6 * s, 3 * s, 5 * s, fill="#ffffff", alpha=0.45)]
    if name == "lemon":
        return [ellipse(0, 0, 19 * s, 14 * s, fill=c, stroke=dark, width=1.5),
                ellipse(-20 * s, 0, 3 * s, 2.5 * s, fill=c, stroke=dark, width=1),
                ellipse(20 * s, 0, 3 * s, 2.5 * s, fill=c, stroke=dark, width=1),
                ellipse(-6 * s, -5 * s, 5 * s, 3 * s, fill="#ffffff", alpha=0.5)]
    # apple and orange: round, an apple with a stalk and a leaf, an orange dimpled
    out = [ellipse(0, 2 * s, 18 * s, 17 * s, fill=c, stroke=dark, width=1.5),
           ellipse(-7 * s, -4 * s, 4 * s, 5 * s, fill="#ffffff", alpha=0.45)]
    if name == "apple":
        out += [line(0, -12 * s, 2 * s, -21 * s, stroke=SOIL, width=2.5),
                ellipse(9 * s, -17 * s, 7 * s, 3.5 * s, fill=LEAF, stroke=LEAF_DARK, width=1)]
    else:
        out += [ellipse(x * s, y * s, 1.2 * s, fill=dark, alpha=0.5) for x, y in [(6, 6), (-4, 10), (9, -4), (0, 0)]]
        out.append(ellipse(0, -14 * s, 3 * s, 2 * s, fill=LEAF_DARK))
    return out


def flower_picture(name, s=1.0):
    c = FLOWER[name]
    stem = [line(0, 6 * s, 0, 26 * s, stroke=LEAF_DARK, width=2.5),
            ellipse(6 * s, 18 * s, 6 * s, 3 * s, fill=LEAF, stroke=LEAF_DARK, width=1)]
    if name == "tulip":
        head = [path("M %g %g L %g %g L %g %g L 0 %g L %g %g L %g %g Q 0 %g %g %g Z" % (
            -11 * s, -14 * s, -5 * s, -6 * s, -2 * s, -16 * s, -8 * s, 2 * s, -16 * s, 11 * s, -14 * s,
            12 * s, -11 * s, -14 * s), fill=c, stroke=shade(c, -0.4), width=1.5)]
    elif name == "bluebell":
        head = [line(0, -20 * s, 0, 6 * s, stroke=LEAF_DARK, width=2)]
        for i, y in enumerate((-16, -6, 4)):
            x = (-7 if i % 2 == 0 else 7) * s
            head.append(path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
                x - 6 * s, y * s + 8 * s, x - 6 * s, y * s - 2 * s, x, y * s - 2 * s, x, y * s - 2 * s,
                x + 6 * s, y * s - 2 * s, x + 6 * s, y * s + 8 * s), fill=c, stroke=shade(c, -0.4), width=1.2))
        return stem + head
    elif name == "lavender":
        head = [line(0, -22 * s, 0, 6 * s, stroke=LEAF_DARK, width=2)]
        for i in range(6):
            y = -20 + i * 4.5
            head += [ellipse(-3 * s, y * s, 3.2 * s, 2.4 * s, fill=c, stroke=shade(c, -0.35), width=0.8),
                     ellipse(3 * s, (y + 2) * s, 3.2 * s, 2.4 * s, fill=c, stroke=shade(c, -0.35), width=0.8)]
        return stem + head
    else:
        petals = {"rose": 5, "daisy": 10, "sunflower": 12}[name]
        r = {"rose": 9, "daisy": 10, "sunflower": 11}[name]
        head = []
        for i in range(petals):
            a = 2 * math.pi * i / petals
            head.append(ellipse(math.cos(a) * r * 0.85 * s, -8 * s + math.sin(a) * r * 0.85 * s,
                                (6 if name == "rose" else 4.2) * s, (6 if name == "rose" else 4.2) * s, fill=c,
                                stroke=shade(c, -0.3) if name != "daisy" else "#b0b0a0", width=1))
        centre = {"rose": shade(c, -0.25), "daisy": "#f2c12e", "sunflower": "#6a3d1a"}[name]
        head.append(ellipse(0, -8 * s, (5 if name != "sunflower" else 7) * s, fill=centre,
                            stroke=shade(centre, -0.4), width=1))
        if name == "rose":
            head.append(path("M %g %g Q 0 %g %g %g" % (-3 * s, -8 * s, -12 * s, 3 * s, -7 * s),
                             stroke=shade(c, -0.5), width=1.2))
    return stem + head


def knob_picture(v, r=24):
    """An oven knob turned to position v of 12 (12 at the top, like a clock)."""
    out = [ellipse(1, 2, r + 3, fill="#00000040"), ellipse(0, 0, r + 2, fill=STEEL_LIGHT, stroke=INK, width=2)]
    for i in range(12):
        a = 2 * math.pi * (i + 1) / 12
        out.append(ellipse(math.sin(a) * (r - 3), -math.cos(a) * (r - 3), 1.6 if (i + 1) % 3 else 2.6,
                           fill=STEEL_DARK))
    out.append(ellipse(0, 0, r - 8, fill=linear(0, -r, 0, r, (0, "#3a3f46"), (1, "#1c2026")), stroke=INK,
                       width=1.5))
    a = 2 * math.pi * v / 12
    x, y = math.sin(a), -math.cos(a)
    out += [polygon([(-y * 4, x * 4), (x * (r - 2), y * (r - 2)), (y * 4, -x * 4)], fill="#f4f1e8",
                    stroke=INK, width=1),
            ellipse(0, 0, 4, fill=STEEL, stroke=INK, width=1)]
    return out


def sun_moon_picture(v, r=18):
    if v == 1:
        out = [ellipse(0, 0, r * 1.55, fill="#bfe3ff", stroke="#6a9ccc", width=1.5)]
        for i in range(8):
            a = math.pi * i / 4
            out.append(line(math.cos(a) * r * 0.75, math.sin(a) * r * 0.75, math.cos(a) * r * 1.3,
                            math.sin(a) * r * 1.3, stroke="#f2a81e", width=3))
        return out + [ellipse(0, 0, r * 0.6, fill="#f9d23c", stroke="#c78a12", width=1.5)]
    outer = arc_points(0, 0, r * 0.8, -math.pi * 0.4, math.pi * 1.4)
    inner = arc_points(r * 0.4, -r * 0.2, r * 0.66, math.pi * 1.15, -math.pi * 0.35)
    return [ellipse(0, 0, r * 1.55, fill="#25305e", stroke="#121a3a", width=1.5),
            ellipse(-r * 0.9, r * 0.7, 1.5, fill="#ffffff"), ellipse(r * 0.9, r * 0.8, 1.2, fill="#ffffff"),
            polygon(outer + inner, fill="#f3ecc0", stroke="#b8a860", width=1.2)]


def spool_picture(colour):
    c = THREAD[colour]
    out = [rect(-17, -24, 34, 7, fill=PINE_LIGHT, stroke=INK, width=1.5, radius=2),
           rect(-17, 17, 34, 7, fill=PINE_LIGHT, stroke=INK, width=1.5, radius=2),
           rect(-13, -17, 26, 34, fill=c, stroke=shade(c, -0.45), width=1.5)]
    out += [line(-13, y, 13, y + 3, stroke=shade(c, -0.25), width=1) for y in range(-14, 14, 5)]
    return out + [rect(-9, -15, 4, 30, fill="#ffffff", alpha=0.3)]


def lever_picture(v, theme):
    """A fuse lever: 1 down (off, dark lamp), 2 up (on, lamp lit in the lock's colour)."""
    up = v == 2
    out = [rect(-20, -30, 40, 62, fill="#00000040", radius=6),
           rect(-21, -32, 40, 62, fill=linear(0, -32, 0, 30, (0, "#e8e4da"), (1, "#b9b3a6")), stroke=INK,
                width=2, radius=6),
           ellipse(-1, -23, 5, fill=shade(theme, 0.25) if up else "#3a3a3a", stroke=INK, width=1.2),
           rect(-7, -12, 12, 34, fill="#2a2a2a", radius=5)]
    if up:
        out += [rect(-4, -8, 6, 14, fill=STEEL, stroke=INK, width=1),
                rect(-12, -16, 22, 9, fill=theme, stroke=INK, width=1.5, radius=4)]
    else:
        out += [rect(-4, 6, 6, 12, fill=STEEL, stroke=INK, width=1),
                rect(-12, 16, 22, 9, fill="#6a6a6a", stroke=INK, width=1.5, radius=4)]
    return out


PIP_SPOTS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
             7: [(-1, -1), (1, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)],
             8: [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)],
             9: [(x, y) for y in (-1, 0, 1) for x in (-1, 0, 1)]}


def pips_picture(v, colour="#2f5a2a"):
    return [ellipse(x * 13, y * 13, 5, fill=colour) for x, y in PIP_SPOTS[v]]


ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]


def face(set_name, v, theme):
    """Picture v of a value set, as an element (and as its clue) shows it."""
    name = VALUE_NAMES[set_name][v - 1]
    if set_name == "fruit":
        return _tile("#fde9e4") + fruit_picture(name)
    if set_name == "flower":
        return _tile("#eef6dc") + flower_picture(name, 0.95)
    if set_name == "knob":
        return knob_picture(v)
    if set_name == "digit":
        return [rect(-24, -30, 48, 62, fill="#00000040", radius=6),
                rect(-26, -32, 50, 62, fill=linear(0, -32, 0, 30, (0, "#f7e2a0"), (1, BRASS)), stroke=INK,
                     width=2.5, radius=6),
                line(-22, -20, 20, -20, stroke=BRASS_DARK, width=1.5), line(-22, 18, 20, 18, stroke=BRASS_DARK,
                                                                           width=1.5),
                text(name, -1, -19, size=32, color="#3a2a10", align="center", bold=True)]
    if set_name == "daynight":
        return sun_moon_picture(v)
    if set_name == "colour":
        return _tile("#f7e6ee") + spool_picture(name)
    if set_name == "lever":
        return lever_picture(v, theme)
    if set_name == "pips":
        return _tile("#e9dcc4", radius=6) + pips_picture(v)
    if set_name == "roman":
        return [rect(-24, -28, 50, 58, fill="#00000040", radius=4),
                rect(-26, -30, 50, 58, fill=linear(0, -30, 0, 28, (0, "#d9eeee"), (1, "#8fbcbc")), stroke=INK,
                     width=2.5, radius=4)] + screw(-19, -23, 2.5) + screw(17, 21, 2.5) + \
            [text(name, -1, -13 if len(name) < 4 else -10, size=22 if len(name) < 4 else 16, color="#17474a",
                  align="center", bold=True)]
    raise KeyError(set_name)


def order_button(colour, pressed=False, r=30):
    """A round push button of the sprinkler panel; pressed, it sinks into its collar."""
    c = ORDER_BUTTONS[colour]
    out = [ellipse(0, 4, r + 6, fill="#00000040"), ellipse(0, 0, r + 6, fill=STEEL_LIGHT, stroke=INK, width=2)]
    depth = 1 if pressed else 6
    out += [ellipse(0, 2, r, fill=shade(c, -0.45)),
            ellipse(0, 2 - depth, r - 1, fill=radial(-8, -10 - depth, r * 1.4, (0, shade(c, 0.45 if not pressed else 0.1)),
                                                     (1, shade(c, -0.1 if not pressed else -0.3))), stroke=INK,
                    width=2)]
    if not pressed:
        out.append(ellipse(-9, -11, 8, 5, fill="#ffffff", alpha=0.5))
    return out


VALUE_NAMES = {}


def value_name(set_name, v):
    return "L2V_%s_%d" % (set_name, v)


def element_name(set_name):
    return "L2El_%s" % set_name


def value(set_name, v, x, y, scale=1.0, alpha=None):
    """Value v of a set placed at (x, y) as a part, for clues and open faces."""
    extra = {} if alpha is None or alpha >= 1 else {"alpha": round(alpha, 3)}
    return Inst(value_name(set_name, v), None, x, y, scale=scale, **extra)


def element_symbols(value_sets, themes_of_set):
    """A still per value and an element clip per set: frame v shows value v (it never plays)."""
    VALUE_NAMES.update(value_sets)
    out = {}
    for s, names in value_sets.items():
        theme = themes_of_set.get(s, "#888888")
        for v in range(1, len(names) + 1):
            out[value_name(s, v)] = still(hit(-28, -33, 56, 66), *face(s, v, theme))
        out[element_name(s)] = symbol([layer("face", *[inst(v, value_name(s, v)) for v in range(1, len(names) + 1)])],
                                      frames=len(names))
    for colour in ORDER_BUTTONS:
        out["L2Button_%s" % colour] = symbol([layer("button", inst(1, "L2ButtonUp_%s" % colour),
                                                    inst(2, "L2ButtonDown_%s" % colour))], frames=2)
        out["L2ButtonUp_%s" % colour] = still(hit(-36, -36, 72, 72), *order_button(colour))
        out["L2ButtonDown_%s" % colour] = still(hit(-36, -36, 72, 72), *order_button(colour, True))
    return out

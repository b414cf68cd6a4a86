"""The faces of Level 1's lock dials, one still symbol per value.

A dial clip `c<i>` shows value v on frame v ("L1Dial_<set>"), and a clue shows the same value
with the same still ("L1V_<set>_<v>"), so a clue can only be read in the lock's own terms.
Every face is centred on (0, 0) and at least 48 by 60 pixels.
"""
import math

from _level1_draw import *  # noqa: F401,F403
from _level_facts import level_facts
from kit import symbol, layer, still, inst

# The value sets and how each value reads come from the level's facts; here is how they look.
VALUES = level_facts(1).value_sets
COLOURS = ["#d8322f", "#ee8a1f", "#f2d22e", "#3fa34d", "#2c6fd0", "#8a3fb0"]  # in the set's order
NOTES = VALUES["note"]
ROMAN = VALUES["roman"]
COMPASS = VALUES["compass"]

# set name -> number of values, for the sets some dial shows
SETS = {name: len(values) for name, values in level_facts(1).dial_sets().items()}


def _tile(fill=CREAM, w=56, h=66):
    return [rect(-w / 2 + 2, -h / 2 + 3, w, h, fill="#00000040", radius=9),
            rect(-w / 2, -h / 2, w, h, fill=linear(0, -h / 2, 0, h / 2, (0, "#ffffff"), (1, fill)), stroke=INK,
                 width=2.5, radius=9)]


def _digit(v):
    return _tile() + [text(str(v), 0, -24, size=40, color=INK, align="center", bold=True)]


def _roman(v):
    s = ROMAN[v - 1]
    return _tile("#f3dfb0") + [text(s, 0, -16 if len(s) < 4 else -12, size=26 if len(s) < 4 else 19,
                                    color="#6a3d10", align="center", bold=True)]


def _dice(v):
    spots = {1: [(0, 0)], 2: [(-12, -12), (12, 12)], 3: [(-12, -12), (0, 0), (12, 12)],
             4: [(-12, -12), (12, -12), (-12, 12), (12, 12)],
             5: [(-12, -12), (12, -12), (0, 0), (-12, 12), (12, 12)],
             6: [(-12, -14), (12, -14), (-12, 0), (12, 0), (-12, 14), (12, 14)]}[v]
    return [rect(-27, -27, 56, 56, fill="#00000040", radius=10),
            rect(-28, -28, 56, 56, fill="#ffffff", stroke=INK, width=2.5, radius=10)] + \
        [ellipse(x, y, 5.5, fill="#c0392b" if v == 1 else INK) for x, y in spots]


def _colour(v):
    c, letter = COLOURS[v - 1], VALUES["colour"][v - 1][0].upper()
    return _tile() + [ellipse(0, -6, 20, fill=c, stroke=INK, width=2),
                      ellipse(-6, -12, 6, 4, fill="#ffffff", alpha=0.6),
                      text(letter, 0, 17, size=12, color=INK, align="center", bold=True)]


def _note(v):
    # A treble staff of five lines (E G B D F from the bottom, y 14 up to -18); middle C sits on
    # a ledger line below it, each note a half line higher, B on the middle line.
    out = _tile("#e8f0fa")
    for i in range(5):
        out.append(line(-22, -18 + i * 8, 22, -18 + i * 8, stroke="#505a66", width=1.2))
    y = 22 - 4 * (v - 1)
    if v == 1:
        out.append(line(-9, y, 9, y, stroke="#505a66", width=1.2))
    out += [ellipse(-2, y, 6, 4.5, fill=INK), line(3.5, y, 3.5, y - 24, stroke=INK, width=2),
            text(NOTES[v - 1], 16, 14, size=13, color="#2c6fb7", align="center", bold=True)]
    return out


def _star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=fill, stroke=INK, width=2)


def shape_glyph(v, cx=0, cy=0, r=19, fill="#d07a1f"):
    if v == 1:
        return ellipse(cx, cy, r, fill=fill, stroke=INK, width=2)
    if v == 2:
        return polygon([(cx, cy - r * 1.05), (cx + r * 1.05, cy + r * 0.8), (cx - r * 1.05, cy + r * 0.8)], fill=fill,
                       stroke=INK, width=2)
    if v == 3:
        return rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill=fill, stroke=INK, width=2)
    return _star(cx, cy, r * 1.15, fill)


def _shape(v):
    return _tile() + [shape_glyph(v)]


def _clock_face(r=30):
    out = [ellipse(1, 2, r + 2, fill="#00000040"), ellipse(0, 0, r, fill="#fffaf0", stroke=BRASS_DARK, width=4)]
    for i in range(12):
        a = math.pi * 2 * i / 12
        out.append(line(math.sin(a) * (r - 7), -math.cos(a) * (r - 7), math.sin(a) * (r - 3), -math.cos(a) * (r - 3),
                        stroke=INK, width=2 if i % 3 else 3))
    out.append(text("12", 0, -r + 7, size=9, color=INK, align="center", bold=True))
    return out


def hand(v, steps, length, width, color=INK):
    a = math.pi * 2 * (v % steps) / steps
    x, y = math.sin(a), -math.cos(a)
    px, py = -y * width / 2, x * width / 2
    return polygon([(px, py), (x * length, y * length), (-px, -py), (-x * 6, -y * 6)], fill=color, stroke=color,
                   width=1)


def _hour(v):
    return _clock_face() + [hand(v, 12, 15, 8), ellipse(0, 0, 4, fill=BRASS, stroke=INK, width=1)]


def _minute(v):
    return _clock_face() + [hand(v, 12, 25, 4), ellipse(0, 0, 4, fill=BRASS, stroke=INK, width=1)]


def compass_rose(v, r=30):
    out = [ellipse(1, 2, r + 2, fill="#00000040"), ellipse(0, 0, r, fill="#f4ead2", stroke=BRASS_DARK, width=4)]
    for i, name in enumerate(COMPASS):
        a = math.pi * 2 * i / 8
        if len(name) == 1:
            out.append(text(name, math.sin(a) * (r - 9), -math.cos(a) * (r - 9) - 5, size=9, color=INK,
                            align="center", bold=True))
        else:
            out.append(ellipse(math.sin(a) * (r - 8), -math.cos(a) * (r - 8), 1.8, fill=INK))
    a = math.pi * 2 * (v - 1) / 8
    x, y = math.sin(a), -math.cos(a)
    out += [polygon([(-y * 5, x * 5), (x * (r - 12), y * (r - 12)), (y * 5, -x * 5)], fill="#c8383a", stroke=INK,
                    width=1),
            polygon([(-y * 5, x * 5), (-x * (r - 16), -y * (r - 16)), (y * 5, -x * 5)], fill="#dddddd", stroke=INK,
                    width=1),
            ellipse(0, 0, 3.5, fill=BRASS, stroke=INK, width=1)]
    return out


def switch_face(v, theme):
    """A toggle switch: value 1 lever down with a dark lamp, value 2 lever up with the lamp lit."""
    up = v == 2
    out = [rect(-22, -34, 48, 72, fill="#00000040", radius=8),
           rect(-24, -36, 48, 72, fill=linear(0, -36, 0, 36, (0, "#5a5a5a"), (1, "#2e2e2e")), stroke=INK, width=2.5,
                radius=8),
           ellipse(0, -25, 6, fill=shade(theme, 0.3) if up else "#1a1a1a", stroke=INK, width=1.5),
           rect(-9, -10, 18, 34, fill="#1b1b1b", radius=8)]
    if up:
        out += [polygon([(-5, 8), (5, 8), (9, -14), (-9, -14)], fill=STEEL_LIGHT, stroke=INK, width=1.5),
                ellipse(0, -15, 9, 6, fill=theme, stroke=INK, width=1.5)]
    else:
        out += [polygon([(-5, 6), (5, 6), (9, 28), (-9, 28)], fill=STEEL, stroke=INK, width=1.5),
                ellipse(0, 29, 9, 6, fill="#777777", stroke=INK, width=1.5)]
    return out


def face(set_name, v):
    if set_name.startswith("switch"):
        return switch_face(v, THEME[int(set_name[6:])])
    return {"digit": _digit, "roman": _roman, "dice": _dice, "colour": _colour, "note": _note, "shape": _shape,
            "hour": _hour, "minute": _minute, "compass": compass_rose}[set_name](v)


def value_name(set_name, v):
    return "L1V_%s_%d" % (set_name, v)


def dial_name(set_name):
    return "L1Dial_%s" % set_name


def value(set_name, v, x, y, scale=1.0):
    """Keyframe content: value v of a set drawn at (x, y), for clues."""
    extra = {"scaleX": scale, "scaleY": scale} if scale != 1 else {}
    return inst(1, value_name(set_name, v), None, x, y, **extra)


def symbols():
    out = {}
    for s, n in SETS.items():
        for v in range(1, n + 1):
            out[value_name(s, v)] = still(hit(-28, -34, 56, 68), *face(s, v))
        # Frame n + 1 is the wrap frame: passed through at once, it shows the first value again.
        frames = [inst(v, value_name(s, v)) for v in range(1, n + 1)] + [inst(n + 1, value_name(s, 1))]
        out[dial_name(s)] = symbol([layer("face", *frames)], frames=n + 1)
    return out

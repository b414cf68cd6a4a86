"""The pictures of Level 3's value sets: what each frame of a lock element, key or token
shows, and what its clue shows. A lock's element `c<k>` (or token `m<k>`) shows value v on
frame v of "L3Dial_<set>"; a clue draws the very same still "L3V_<set>_<v>", so a clue can
only be read in its lock's own pictures. Every picture is centred on (0, 0), 60 pixels a side.
"""
import math

from _level3_draw import *  # noqa: F401,F403
from kit import symbol, layer, still, inst
from _frames import Inst
from _level_facts import level_facts

VALUE_SETS = level_facts(3).value_sets

# The three order-click keys of the planetarium: a coloured ivory key with its shape.
KEY_COLOURS = ["#c8323a", "#1f8f8a", "#7443a8"]
GEMS = [("#d1243a", "round"), ("#1f9a4e", "step"), ("#2856c8", "drop"), ("#f0b52a", "rhomb")]
PLANETS = ["#c8502e", "#2f5fd0", "#e0b458"]
WEIGHTS = [COPPER, SILVER, BRASS]


def _tile(fill="#2a3358", w=60, h=60, radius=10):
    return [rect(-w / 2 + 2, -h / 2 + 3, w, h, fill="#00000050", radius=radius),
            rect(-w / 2, -h / 2, w, h, fill=linear(0, -h / 2, 0, h / 2, (0, shade(fill, 0.25)), (1, shade(fill, -0.2))),
                 stroke=INK, width=2.5, radius=radius)]


def _star_lamp(v):
    lit = v == 2
    out = [ellipse(1, 3, 29, fill="#00000050"),
           ellipse(0, 0, 29, fill=linear(0, -29, 0, 29, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2.5),
           ellipse(0, 0, 23, fill="#fff2b8" if lit else "#1c2136", stroke=shade(BRASS, -0.5), width=1.5)]
    if lit:
        out += [ellipse(0, 0, 22, fill=radial(0, 0, 22, (0, "#ffffff"), (0.6, "#ffe16a"), (1, "#f2a81c")))]
    out.append(star_shape(0, 1, 17, fill="#fff7c8" if lit else "#3a4266", stroke="#b87a12" if lit else "#11142a",
                          width=2))
    if lit:
        out += [sparkle(-14, -14, 6, "#ffffff")]
    else:
        out += glass_shine(0, 0, 20, 20)
    return out


def key_shape(v, cx=0, cy=0, r=15, fill=INK):
    if v == 1:
        return polygon([(cx, cy - r * 1.1), (cx + r * 1.1, cy + r * 0.85), (cx - r * 1.1, cy + r * 0.85)], fill=fill)
    if v == 2:
        return ellipse(cx, cy, r, fill=fill)
    return rect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, fill=fill, radius=2)


def _key(v, pressed=False):
    c = KEY_COLOURS[v - 1]
    dy = 4 if pressed else 0
    out = [rect(-30, -32, 60, 68, fill="#120e18", radius=10)]
    if not pressed:
        out.append(rect(-28, -26, 56, 60, fill=shade(c, -0.45), radius=9))
    out += [rect(-28, -30 + dy, 56, 58, fill=linear(0, -30, 0, 28, (0, IVORY), (1, "#e0d2b0" if not pressed else "#cbbb94")),
                 stroke=INK, width=2.5, radius=9),
            rect(-22, -24 + dy, 44, 8, fill=c, radius=3),
            key_shape(v, 0, 6 + dy, 13, c)]
    return out


def _drum(v):
    out = [rect(-28, -30, 56, 60, fill=linear(-28, 0, 28, 0, (0, BRASS_DARK), (0.35, BRASS_LIGHT), (0.7, BRASS),
                                              (1, BRASS_DARK)), stroke=INK, width=2.5, radius=6),
           rect(-20, -26, 40, 52, fill=linear(0, -26, 0, 26, (0, "#d8cdb0"), (0.5, IVORY), (1, "#d8cdb0")),
                stroke=shade(BRASS, -0.5), width=1.5, radius=4),
           line(-20, -14, 20, -14, stroke="#00000030", width=1), line(-20, 14, 20, 14, stroke="#00000030", width=1),
           text(str(v), 0, -19, size=34, color="#3a1a10", align="center", bold=True)]
    return out


def moon_points(k, r):
    """The lit part of the moon in phase k (0 new .. 4 full .. 7), as a polygon."""
    phi = math.pi * 2 * k / 8
    ys = [r * (i / 12 - 1) for i in range(25)]
    w = [math.sqrt(max(0.0, r * r - y * y)) for y in ys]
    if k <= 4:
        t = math.cos(phi)
        edge = [(wi, y) for wi, y in zip(w, ys)]
        term = [(t * wi, y) for wi, y in zip(w, ys)]
    else:
        t = -math.cos(phi)
        edge = [(-wi, y) for wi, y in zip(w, ys)]
        term = [(t * wi, y) for wi, y in zip(w, ys)]
    return [(round(x, 2), round(y, 2)) for x, y in edge + term[::-1]]


def moon_face(k, r=22):
    out = [ellipse(0, 0, r, fill="#252a44", stroke=INK, width=2)]
    if k:
        out.append(polygon(moon_points(k, r), fill="#f3ecd0"))
    out.append(ellipse(0, 0, r, stroke=INK, width=2))
    return out


def _moon(v):
    return _tile("#1b2140", radius=30) + moon_face(v - 1)


def _arrow(v):
    a = math.pi / 2 * (v - 1)
    sx, sy = math.sin(a), -math.cos(a)
    px, py = -sy, sx
    tip = (sx * 22, sy * 22)
    out = [ellipse(1, 3, 29, fill="#00000050"),
           ellipse(0, 0, 29, fill=linear(0, -29, 0, 29, (0, "#f4ead2"), (1, "#d6c49a")), stroke=BRASS_DARK, width=4)]
    for i in range(4):
        b = math.pi / 2 * i
        out.append(line(math.sin(b) * 22, -math.cos(b) * 22, math.sin(b) * 26, -math.cos(b) * 26, stroke=INK, width=2))
    out += [polygon([tip, (px * 9 - sx * 2, py * 9 - sy * 2), (-sx * 8, -sy * 8), (-px * 9 - sx * 2, -py * 9 - sy * 2)],
                    fill="#c8383a", stroke=INK, width=2),
            ellipse(0, 0, 3.5, fill=BRASS, stroke=INK, width=1),
            text("NESW"[v - 1], -sx * 17, -sy * 17 - 6, size=11, color=INK, align="center", bold=True)]
    return out


def gem_shape(v, s=1.0):
    c, cut = GEMS[v - 1]
    light = shade(c, 0.45)
    if cut == "round":
        out = [ellipse(0, 0, 20 * s, fill=c, stroke=INK, width=2),
               polygon([(-10 * s, -8 * s), (10 * s, -8 * s), (14 * s, 2 * s), (0, 14 * s), (-14 * s, 2 * s)],
                       fill=light, alpha=0.5)]
    elif cut == "step":
        out = [rect(-20 * s, -15 * s, 40 * s, 30 * s, fill=c, stroke=INK, width=2, radius=5 * s),
               rect(-12 * s, -8 * s, 24 * s, 16 * s, fill=light, alpha=0.45, radius=2)]
    elif cut == "drop":
        out = [path("M 0 %g C %g %g %g %g 0 %g C %g %g %g %g 0 %g Z" % (
            -22 * s, 18 * s, -2 * s, 16 * s, 18 * s, 20 * s, -16 * s, 18 * s, -18 * s, -2 * s, -22 * s),
            fill=c, stroke=INK, width=2),
               ellipse(-4 * s, 4 * s, 7 * s, 9 * s, fill=light, alpha=0.45)]
    else:
        out = [polygon([(0, -22 * s), (19 * s, 0), (0, 22 * s), (-19 * s, 0)], fill=c, stroke=INK, width=2),
               polygon([(0, -12 * s), (9 * s, 0), (0, 12 * s), (-9 * s, 0)], fill=light, alpha=0.5)]
    return out + [sparkle(-7 * s, -9 * s, 5 * s, "#ffffff")]


def _gem(v):
    return _tile("#3b2a3a") + gem_shape(v)


def planet_shape(v, s=1.0):
    c = PLANETS[v - 1]
    r = 19 * s
    out = [ellipse(0, 0, r, fill=radial(-r * 0.35, -r * 0.35, r * 1.6, (0, shade(c, 0.45)), (0.6, c),
                                        (1, shade(c, -0.5))), stroke=INK, width=2)]
    if v == 1:
        out += [ellipse(-6 * s, 5 * s, 4 * s, fill=shade(c, -0.3)), ellipse(7 * s, -4 * s, 3 * s, fill=shade(c, -0.3)),
                ellipse(4 * s, 9 * s, 2.5 * s, fill=shade(c, -0.3))]
    elif v == 2:
        out += [path("M %g %g Q 0 %g %g %g" % (-r, 2 * s, 8 * s, r, 2 * s), stroke=shade(c, 0.4), width=3 * s),
                ellipse(6 * s, -6 * s, 5 * s, 3 * s, fill=shade(c, -0.4))]
    else:
        out = [ellipse(0, 0, r * 1.75, r * 0.5, stroke=shade(c, -0.35), width=4 * s)] + out + \
            [path("M %g %g A %g %g 0 0 0 %g %g" % (-r * 1.75, 0, r * 1.75, r * 0.5, r * 1.75, 0),
                  stroke=shade(c, -0.35), width=4 * s)]
    return out


def _planet(v):
    return _tile("#151a33", radius=12) + planet_shape(v)


def sky_shape(v, s=1.0):
    if v == 1:
        out = []
        for i in range(12):
            a = math.pi * 2 * i / 12
            out.append(polygon([(math.cos(a - 0.14) * 14 * s, math.sin(a - 0.14) * 14 * s),
                                (math.cos(a) * 24 * s, math.sin(a) * 24 * s),
                                (math.cos(a + 0.14) * 14 * s, math.sin(a + 0.14) * 14 * s)], fill="#f5a623"))
        return out + [ellipse(0, 0, 14 * s, fill=radial(-4, -4, 20 * s, (0, "#fff6b0"), (1, "#f2b21e")), stroke=INK,
                              width=2)]
    if v == 2:
        # The inner arc's radius exceeds half its chord, so it bows inside the outer one.
        return [path("M %g %g A %g %g 0 1 0 %g %g A %g %g 0 0 1 %g %g Z" % (
            4 * s, -20 * s, 20 * s, 20 * s, 4 * s, 20 * s, 25 * s, 25 * s, 4 * s, -20 * s),
            fill=linear(0, -20, 0, 20, (0, "#ffffff"), (1, SILVER)), stroke=INK, width=2)]
    if v == 3:
        return [star_shape(0, 2 * s, 22 * s, fill=linear(0, -20, 0, 22, (0, "#e8f4ff"), (1, "#6fb0f0")), stroke=INK,
                           width=2)]
    return [polygon([(-4 * s, -10 * s), (22 * s, 18 * s), (-10 * s, 4 * s)], fill="#f3d08a", alpha=0.8),
            polygon([(-2 * s, -6 * s), (14 * s, 22 * s), (-6 * s, 2 * s)], fill="#ffffff", alpha=0.6),
            ellipse(-8 * s, -8 * s, 11 * s, fill=radial(-10, -10, 14 * s, (0, "#fff2c8"), (1, "#f08a24")), stroke=INK,
                    width=2)]


def _sky(v):
    return _tile("#1d2446", radius=12) + sky_shape(v)


def _weight(v):
    if v >= 4:  # empty cells: a dark socket, lit when it can take the chosen weight
        lit = v == 4
        return [rect(-29, -29, 58, 58, fill="#0e0c14" if not lit else "#3a3210", stroke="#ffe27a" if lit else INK,
                     width=3 if lit else 2, radius=10),
                rect(-22, -22, 44, 44, fill="#00000060", radius=8)]
    c = WEIGHTS[v - 1]
    return [rect(-27, -25, 56, 56, fill="#00000050", radius=12),
            rect(-28, -28, 56, 56, fill=linear(-28, 0, 28, 0, (0, shade(c, -0.3)), (0.4, shade(c, 0.35)),
                                               (1, shade(c, -0.35))), stroke=INK, width=2.5, radius=12),
            ellipse(0, -30, 10, 5, fill=shade(c, 0.2), stroke=INK, width=2),
            text(["I", "II", "III"][v - 1], 0, -12, size=24, color=INK, align="center", bold=True)]


FACES = {"starLamp": _star_lamp, "drum": _drum, "moon": _moon, "arrow": _arrow, "gem": _gem,
         "planet": _planet, "sky": _sky, "weight": _weight}


def value_name(set_name, v):
    return "L3V_%s_%d" % (set_name, v)


def dial_name(set_name):
    return "L3Dial_%s" % set_name


def key_button_name(v):
    return "L3Key_%d" % v


def value(set_name, v, x, y, scale=1.0):
    """A part: value v of a set drawn at (x, y), for clues and solved faces."""
    return Inst(value_name(set_name, v), None, x, y, scale=scale)


def symbols():
    out = {}
    for s in VALUE_SETS:
        n = len(VALUE_SETS[s])
        for v in range(1, n + 1):
            out[value_name(s, v)] = still(hit(-30, -30, 60, 60), *FACES[s](v))
        out[dial_name(s)] = symbol([layer("face", *[inst(v, value_name(s, v)) for v in range(1, n + 1)])], frames=n)
    for v in range(1, 4):  # order-click keys: frame 1 released, frame 2 pressed; the still for clues
        out[value_name("key", v)] = still(hit(-30, -30, 60, 60), *_key(v))
        out[key_button_name(v)] = symbol([layer("key", {"frame": 1, "shapes": [hit(-30, -32, 60, 68)] + _key(v)},
                                                {"frame": 2, "shapes": [hit(-30, -32, 60, 68)] + _key(v, True)})],
                                         frames=2)
    return out

"""Level 2's 27 items, one picture each within 60 by 60 around (0, 0). The same symbol
"L2Item<k>" is the pick-up, the panel clip, the picture lying in the room and the drag image.
Item 27, the spare button, has a picture though it is never offered."""
import math

from _level2_draw import *  # noqa: F401,F403


def _key(color, bow=11, length=30, ribbon=None):
    out = [ellipse(-16, 0, bow, fill=color, stroke=INK, width=2), ellipse(-16, 0, bow * 0.38, fill="#2a2a2a"),
           rect(-16 + bow - 2, -3, length, 6, fill=color, stroke=INK, width=2),
           rect(-16 + bow + length - 12, 3, 4, 8, fill=color, stroke=INK, width=1.5),
           rect(-16 + bow + length - 6, 3, 4, 10, fill=color, stroke=INK, width=1.5)]
    if ribbon:
        out = [polygon([(-22, -8), (-30, -22), (-20, -20), (-14, -10)], fill=ribbon, stroke=INK, width=1.5)] + out
    return out


def _screwdriver():
    return [rect(-28, -9, 26, 18, fill="#3f7fd0", stroke=INK, width=2, radius=7),
            line(-24, -3, -6, -3, stroke="#9cc2f0", width=3),
            rect(-2, -3.5, 24, 7, fill=STEEL_LIGHT, stroke=INK, width=2),
            polygon([(22, -3.5), (29, -1), (29, 1), (22, 3.5)], fill=STEEL, stroke=INK, width=2)]


def _bulb():
    return [ellipse(0, -8, 16, 17, fill="#fff3b0", stroke=INK, width=2), ellipse(-6, -13, 4, 6, fill="#ffffff"),
            rect(-8, 8, 16, 13, fill=STEEL_LIGHT, stroke=INK, width=2, radius=2),
            line(-8, 12, 8, 12, stroke=STEEL_DARK, width=1.5), line(-8, 16, 8, 16, stroke=STEEL_DARK, width=1.5),
            polygon([(-4, 21), (4, 21), (0, 26)], fill=INK)]


def _seed_packet_item():
    parts = [rect(-19, -26, 38, 52, fill=PAPER, stroke=INK, width=2, radius=2),
             rect(-19, -26, 38, 10, fill=THEME[20]),
             ellipse(-5, 5, 16, 14, fill="#6a4a2a", alpha=0.85), ellipse(8, 14, 10, 8, fill="#5a3a20", alpha=0.85),
             ellipse(10, -6, 6, 5, fill="#6a4a2a", alpha=0.7)]
    return parts


def _pliers():
    # yellow insulated grips: the electrician's pliers, unlike the garden's green shears
    return [polygon([(-4, -2), (-28, -14), (-30, -8), (-6, 4)], fill="#f2c42a", stroke=INK, width=2),
            polygon([(-4, 2), (-28, 14), (-30, 8), (-6, -4)], fill="#f2c42a", stroke=INK, width=2),
            polygon([(-2, -4), (24, -8), (26, -3), (2, 2)], fill=STEEL, stroke=INK, width=2),
            polygon([(-2, 4), (24, 8), (26, 3), (2, -2)], fill=STEEL_LIGHT, stroke=INK, width=2),
            ellipse(-2, 0, 4, fill=STEEL_DARK, stroke=INK, width=1)]


def _crank():
    """The blind's crank: a square socket on its shaft, an arm off a round boss, a wooden knob."""
    return [rect(-32, -6, 9, 12, fill=STEEL_DARK, stroke=INK, width=2, radius=2), rect(-30, -2, 4, 4, fill="#1a1a1a"),
            rect(-24, -3, 28, 6, fill=STEEL, stroke=INK, width=2, radius=2),
            polygon([(2, -3), (19, -22), (24, -17), (7, 3)], fill=STEEL_LIGHT, stroke=INK, width=2),
            ellipse(4, 0, 7, fill=STEEL, stroke=INK, width=2), ellipse(4, 0, 2, fill=STEEL_DARK),
            ellipse(23, -22, 7, 9, fill=PINE_DARK, stroke=INK, width=2), ellipse(21, -25, 2.5, 3, fill=PINE_LIGHT)]


def _paper(color, lines=4):
    out = [rect(-20, -26, 40, 52, fill=color, stroke=INK, width=2, radius=2),
           polygon([(8, -26), (20, -14), (8, -14)], fill=shade(color, -0.2), stroke=INK, width=1.5)]
    out += [line(-14, -12 + i * 9, 12, -12 + i * 9, stroke=shade(color, -0.45), width=1.5) for i in range(lines)]
    return out


def _fuse_diagram():
    """The fuse diagram folded in half: only a flash on its outside says what it is, so its
    levers can be read in its window alone."""
    sheet = "#cfe0f4"
    return [rect(-20, -24, 40, 48, fill=sheet, stroke=INK, width=2, radius=2),
            rect(-20, -24, 40, 24, fill=shade(sheet, 0.25), stroke=INK, width=2, radius=2),  # the folded half
            line(-20, 0, 20, 0, stroke=shade(sheet, -0.35), width=1.5),
            polygon([(2, -20), (-6, -9), (0, -9), (-4, -2), (6, -13), (0, -13)], fill="#f2c42a", stroke=INK, width=1),
            line(-14, 8, 12, 8, stroke=shade(sheet, -0.3), width=1.5), line(-14, 15, 6, 15, stroke=shade(sheet, -0.3),
                                                                              width=1.5)]

def _oil_can():
    return [polygon([(-20, 22), (14, 22), (10, -4), (-16, -4)], fill="#d6a940", stroke=INK, width=2),
            polygon([(-16, -4), (10, -4), (2, -14), (-8, -14)], fill="#b88a2a", stroke=INK, width=2),
            polygon([(6, -10), (28, -26), (30, -22), (10, -4)], fill=STEEL, stroke=INK, width=1.5),
            path("M -18 2 C -30 4 -30 16 -18 18", stroke=INK, width=3),
            ellipse(-2, 10, 6, fill="#7a5a1a")]


def tea_tin(lid=0.0):
    return [rect(-17, -14, 34, 38, fill="#2f7a5a", stroke=INK, width=2, radius=3),
            rect(-17, 0, 34, 12, fill="#e8c45a", stroke=INK, width=1.5),
            text("TEA", 0, 0, size=9, color="#2f4a2a", align="center", bold=True),
            # the lid lifts off and is laid on the table to the right of the tin
            rect(-19 + 44 * lid, -22 - 14 * math.sin(math.pi * lid) + 37 * lid, 38, 9, fill="#246048", stroke=INK,
                 width=2, radius=3)]


def _trowel():
    """A garden trowel: a pointed scoop blade with its ridge, a ferrule, a wooden handle."""
    return [path("M -2 -10 C 12 -14 26 -8 33 0 C 26 8 12 14 -2 10 Z", fill=STEEL_LIGHT, stroke=INK, width=2),
            path("M -2 -10 C 10 -6 10 6 -2 10 Z", fill=STEEL, alpha=0.8),  # the scoop's hollow in shade
            line(0, 0, 28, 0, stroke=STEEL_DARK, width=1.5),
            rect(-8, -4, 7, 8, fill=STEEL_DARK, stroke=INK, width=1.5, radius=1),
            rect(-32, -5, 25, 10, fill=PINE, stroke=INK, width=2, radius=5), ellipse(-26, 0, 2, fill=PINE_DARK)]


def _envelope():
    return [rect(-26, -17, 52, 34, fill="#f2e4c4", stroke=INK, width=2, radius=2),
            polygon([(-26, -17), (0, 4), (26, -17)], fill="#e6d2a8", stroke=INK, width=2),
            ellipse(0, 2, 6, fill=THEME[23], stroke=INK, width=1.5)]


def _scissors():
    return [ellipse(-18, -9, 8, stroke="#d8392b", width=4), ellipse(-18, 9, 8, stroke="#d8392b", width=4),
            polygon([(-10, -6), (28, 4), (26, 7), (-10, 0)], fill=STEEL_LIGHT, stroke=INK, width=1.5),
            polygon([(-10, 6), (28, -4), (26, -7), (-10, 0)], fill=STEEL, stroke=INK, width=1.5),
            ellipse(0, 0, 2.5, fill=INK)]


def _magnifier():
    return [rect(8, 8, 9, 24, fill=PINE_DARK, stroke=INK, width=2, radius=3),
            ellipse(-4, -6, 19, fill="#e4f4ff", stroke=BRASS_DARK, width=5),
            ellipse(-10, -12, 6, 4, fill="#ffffff")]


def door_knob(s=1.0):
    return [rect(-5 * s, 6 * s, 10 * s, 20 * s, fill=BRASS_DARK, stroke=INK, width=2),
            rect(-14 * s, 22 * s, 28 * s, 6 * s, fill=BRASS, stroke=INK, width=2, radius=2),
            ellipse(0, -6 * s, 18 * s, 15 * s, fill=radial(-6 * s, -12 * s, 26 * s, (0, "#fbe6a0"), (1, BRASS)),
                    stroke=INK, width=2),
            ellipse(-7 * s, -11 * s, 5 * s, 3 * s, fill="#ffffff", alpha=0.7)]


def watering_can():
    return [rect(-18, -10, 30, 30, fill="#4f9a8a", stroke=INK, width=2, radius=4),
            polygon([(12, 2), (30, -16), (32, -12), (14, 10)], fill="#4f9a8a", stroke=INK, width=2),
            ellipse(31, -15, 5, 3, fill=STEEL, stroke=INK, width=1.5),
            path("M -14 -10 C -14 -26 8 -26 8 -10", stroke=INK, width=3),
            rect(-14, -4, 22, 4, fill="#ffffff", alpha=0.3)]


def _rag():
    """A grey-blue cleaning rag: its torn edge frayed, muddy stains on it."""
    fray = " ".join("L %g %g" % (20 - 4 * i, 16 + (3 if i % 2 else -1)) for i in range(11))
    return [path("M -24 -14 C -12 -22 8 -10 24 -16 L 22 14 %s Z" % fray, fill="#c9d3dc", stroke=INK, width=2),
            line(-20, -4, 18, -8, stroke="#9aa8b4", width=2), line(-18, 8, 16, 4, stroke="#9aa8b4", width=1.5),
            ellipse(-8, 2, 7, 5, fill="#8a6a4a", alpha=0.6), ellipse(10, -6, 4, 3, fill="#8a6a4a", alpha=0.5)]


def _duster():
    out = [rect(-4, 0, 8, 28, fill=PINE_DARK, stroke=INK, width=2, radius=3)]
    for i, c in enumerate(["#e85a8a", "#f2c42a", "#5ab0e0", "#7ac05a", "#e85a8a"]):
        a = -0.9 + i * 0.45
        out.append(ellipse(math.sin(a) * 14, -8 - math.cos(a) * 10, 7, 14, fill=c, stroke=INK, width=1.2))
    return out


def _hook():
    return [path("M 0 -26 L 0 8 C 0 24 -20 24 -20 8", stroke=STEEL_DARK, width=6),
            path("M 0 -26 L 0 8 C 0 24 -20 24 -20 8", stroke=STEEL_LIGHT, width=2.5),
            ellipse(0, -26, 6, stroke=STEEL_DARK, width=3), polygon([(-24, 8), (-16, 8), (-20, 0)],
                                                                           fill=STEEL_DARK)]


def _clock_key():
    """A butterfly key: two round wings to turn it by, a barrel with its square socket."""
    return [ellipse(-18, -11, 10, 9, fill=BRASS, stroke=INK, width=2),
            ellipse(-18, 11, 10, 9, fill=BRASS, stroke=INK, width=2),
            rect(-14, -5, 34, 10, fill=BRASS, stroke=INK, width=2, radius=2),
            rect(18, -7, 10, 14, fill=BRASS_DARK, stroke=INK, width=2, radius=2),
            rect(21, -3, 4, 6, fill=INK), ellipse(-21, -13, 3, fill="#ffffff", alpha=0.5)]


def _sponge():
    return [rect(-24, -14, 48, 28, fill="#f2d23a", stroke=INK, width=2, radius=6),
            rect(-24, 4, 48, 10, fill="#3fa34d", stroke=INK, width=2, radius=4)] + \
        [ellipse(x, y, 2.2, fill="#c8a820") for x, y in [(-14, -6), (-4, -8), (8, -4), (16, -8), (0, -2)]]


def recipe_card():
    return [rect(-26, -19, 52, 38, fill=PAPER, stroke=INK, width=2, radius=3),
            rect(-26, -19, 52, 8, fill=THEME[11]),
            line(-20, -4, 18, -4, stroke="#8a7a5a", width=1.5), line(-20, 3, 12, 3, stroke="#8a7a5a", width=1.5),
            line(-20, 10, 16, 10, stroke="#8a7a5a", width=1.5), ellipse(14, 8, 7, 5, fill="#b88a4a", alpha=0.35)]


def _shears():
    """Pruning shears: curved hook blades, green grips held apart by their spring."""
    return [path("M -2 -2 C 10 -14 22 -16 30 -10 C 22 -8 10 -4 0 3 Z", fill=STEEL_LIGHT, stroke=INK, width=1.5),
            path("M -2 2 C 8 8 18 10 26 8 C 18 4 8 0 0 -3 Z", fill=STEEL, stroke=INK, width=1.5),
            polygon([(-2, -3), (-30, -14), (-32, -7), (-4, 2)], fill="#3fa34d", stroke=INK, width=2),
            polygon([(-2, 3), (-30, 14), (-32, 7), (-4, -2)], fill="#3fa34d", stroke=INK, width=2),
            path("M -12 -6 C -16 -2 -16 2 -12 6", stroke=STEEL_DARK, width=2), ellipse(0, 0, 3, fill=INK)]


def _seeds():
    return [path("M -20 -20 L 20 -20 L 16 24 L -16 24 Z", fill="#d9b98a", stroke=INK, width=2),
            rect(-22, -24, 44, 8, fill="#b8905a", stroke=INK, width=2, radius=2)] + \
        [ellipse(x, y, 3, 4.5, fill="#3a3a3a", stroke="#f0f0e0", width=1) for x, y in
         [(-8, -4), (2, -6), (10, 2), (-4, 6), (6, 12), (-10, 14)]]


def _coin():
    return [ellipse(0, 0, 19, fill=radial(-6, -6, 24, (0, "#fde89a"), (1, "#d4a02a")), stroke=INK, width=2),
            ellipse(0, 0, 13, stroke="#b0801c", width=1.5), text("5", 0, -10, size=16, color="#8a5a10",
                                                                 align="center", bold=True)]


def _spare_button():
    return [ellipse(0, 0, 16, fill="#d8392b", stroke=INK, width=2)] + \
        [ellipse(x, y, 2.5, fill=INK) for x, y in [(-5, -5), (5, -5), (-5, 5), (5, 5)]]


DRAW = {1: _screwdriver, 2: lambda: _key(STEEL_LIGHT, 9, 24), 3: lambda: _key("#5a5f66", 12, 30, LEAF),
        4: _bulb, 5: _seed_packet_item, 6: _pliers, 7: _crank, 8: _fuse_diagram, 9: _oil_can, 10: tea_tin,
        11: _trowel, 12: _envelope, 13: _scissors, 14: _magnifier, 15: door_knob, 16: watering_can, 17: _rag,
        18: _duster, 19: _hook, 20: lambda: _key("#d8392b", 10, 26), 21: _clock_key, 22: _sponge, 23: recipe_card,
        24: _shears, 25: _seeds, 26: _coin, 27: _spare_button}


item_symbol_name = LIBRARY.item_name


def item_foot(k):
    """How far below its centre item k's picture reaches: where it stands on a shelf."""
    from _parts import extent
    return extent([DRAW[k]()])[3]


def symbols():
    return LIBRARY.items({k: draw() for k, draw in DRAW.items()})

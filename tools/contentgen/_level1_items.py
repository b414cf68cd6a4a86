"""Level 1's 25 items: one picture each, centred on (0, 0) and about 60 pixels across (their
names are in the level's facts file, content/level1_facts.json).

The same symbol "L1Item<k>" is the item's pick-up in a close-up, its picture lying in the
room, its panel clip and its frame of the drag image, so the player sees one object
everywhere.
"""
from _level1_draw import *  # noqa: F401,F403
from _parts import extent, shapes_at


def _bulb():
    return [ellipse(0, -8, 17, 18, fill="#fff3b0", stroke=INK, width=2),
            ellipse(-6, -14, 5, 6, fill="#ffffff"),
            rect(-8, 8, 16, 14, fill=STEEL_LIGHT, stroke=INK, width=2, radius=2),
            line(-8, 13, 8, 13, stroke=STEEL_DARK, width=1.5), line(-8, 17, 8, 17, stroke=STEEL_DARK, width=1.5),
            polygon([(-4, 22), (4, 22), (0, 27)], fill=INK)]


def _small_key():
    return [ellipse(-14, 0, 11, fill=STEEL_LIGHT, stroke=INK, width=2), ellipse(-14, 0, 4, fill="#2a2a2a"),
            rect(-4, -3, 30, 6, fill=STEEL_LIGHT, stroke=INK, width=2),
            rect(16, 3, 4, 7, fill=STEEL_LIGHT, stroke=INK, width=1.5), rect(22, 3, 4, 9, fill=STEEL_LIGHT, stroke=INK, width=1.5)]


def _sheet_music():
    out = [rect(-20, -26, 40, 52, fill=PAPER, stroke=INK, width=2, radius=2)]
    for y in (-16, -12, -8, -4, 0):
        out.append(line(-15, y, 15, y, stroke="#555555", width=1))
    out += [ellipse(-7, -6, 3.5, 2.6, fill=INK), line(-4, -6, -4, -18, stroke=INK, width=1.5),
            ellipse(6, -10, 3.5, 2.6, fill=INK), line(9, -10, 9, -22, stroke=INK, width=1.5)]
    for y in (8, 14, 20):
        out.append(line(-15, y, 15, y, stroke="#999999", width=1))
    out.append(rect(-20, -26, 40, 6, fill=THEME[24]))
    return out


def _screwdriver():
    return [rect(-29, -10, 28, 20, fill="#d8322f", stroke=INK, width=2, radius=7),
            line(-25, -4, -6, -4, stroke="#f07a70", width=3),
            rect(-2, -4, 24, 8, fill=STEEL_LIGHT, stroke=INK, width=2),
            polygon([(22, -4), (30, -1.5), (30, 1.5), (22, 4)], fill=STEEL, stroke=INK, width=2)]


def _battery():
    return [rect(-12, -22, 24, 44, fill="#2d2d2d", stroke=INK, width=2, radius=4),
            rect(-12, -22, 24, 14, fill="#e6b81e", stroke=INK, width=2, radius=4),
            rect(-5, -27, 10, 5, fill=STEEL_LIGHT, stroke=INK, width=1.5),
            text("+", 0, -22, size=12, color=INK, align="center", bold=True),
            line(-5, 10, 5, 10, stroke="#e6b81e", width=2)]


def _gear():
    teeth = []
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 24 if i % 2 == 0 else 18
        for da in (-0.12, 0.12):
            pts.append((r * math.cos(a + da), r * math.sin(a + da)))
    teeth.append(polygon(pts, fill="#b8862e", stroke=INK, width=2))
    teeth += [ellipse(0, 0, 12, fill="#d4a84a", stroke=shade("#b8862e", -0.4), width=1.5),
              ellipse(0, 0, 5, fill="#3a2618")]
    return teeth


def _magnifier():
    return [polygon([(4, 10), (11, 3), (28, 20), (21, 27)], fill=WALNUT, stroke=INK, width=2),
            ellipse(-6, -6, 18, fill="#cfe9f5", stroke=BRASS_DARK, width=5),
            ellipse(-11, -11, 6, 4, fill="#ffffff", alpha=0.8)]


def _door_key():
    return [ellipse(-18, 0, 12, fill=BRASS, stroke=INK, width=2), ellipse(-18, 0, 5, fill="#3a2618"),
            rect(-8, -4, 36, 8, fill=BRASS, stroke=INK, width=2),
            rect(18, 4, 5, 10, fill=BRASS, stroke=INK, width=1.5), rect(24, 4, 4, 7, fill=BRASS, stroke=INK, width=1.5),
            line(-5, -1, 25, -1, stroke=BRASS_LIGHT, width=2)]


def _matchbox():
    return [rect(-24, -14, 48, 28, fill="#2f5fa8", stroke=INK, width=2, radius=2),
            rect(-18, -9, 36, 18, fill="#f2e6c4", stroke=INK, width=1),
            polygon([(-10, 5), (0, -7), (10, 5)], fill="#d8322f"),
            rect(18, -20, 4, 18, fill="#e8d2a0", stroke=INK, width=1), ellipse(20, -21, 3.5, 4, fill="#c0392b")]


def _postcard():
    out = [rect(-28, -19, 56, 38, fill=PAPER, stroke=INK, width=2, radius=2),
           rect(12, -14, 12, 14, fill="#e07a5f", stroke=INK, width=1),
           line(2, -14, 2, 14, stroke="#b0a080", width=1)]
    for y in (-8, -2, 4, 10):
        out.append(line(-22, y, -4, y, stroke="#9a8a6a", width=1))
    out.append(rect(-28, -19, 56, 4, fill=THEME[34]))
    return out


def _clock_hands():
    """A clock's hour and minute hand in brass, crossed on their pivot."""
    return [polygon([(-3, 4), (3, 4), (2.5, -24), (0, -29), (-2.5, -24)], fill=BRASS_LIGHT, stroke=INK, width=2),
            polygon([(-2, -2), (2, 2), (20, -12), (23, -18), (17, -16)], fill=BRASS, stroke=INK, width=2),
            polygon([(-4, 2), (4, 2), (3, 20), (-3, 20)], fill=BRASS_LIGHT, stroke=INK, width=1.5),
            ellipse(0, 0, 6, fill=BRASS_DARK, stroke=INK, width=2), ellipse(0, 0, 2, fill=INK)]


def _crank():
    return [rect(-24, -4, 34, 8, fill=STEEL, stroke=INK, width=2, radius=2),
            rect(6, -4, 8, 26, fill=STEEL, stroke=INK, width=2, radius=2),
            rect(2, 18, 16, 9, fill=WALNUT, stroke=INK, width=2, radius=4),
            rect(-28, -7, 8, 14, fill=STEEL_DARK, stroke=INK, width=2, radius=2)]


def _gem():
    return [polygon([(-20, -6), (-10, -18), (10, -18), (20, -6), (0, 20)], fill="#2d7fe0", stroke=INK, width=2),
            polygon([(-10, -18), (-4, -6), (4, -6), (10, -18)], fill="#7fbaf5"),
            polygon([(-20, -6), (-4, -6), (0, 20)], fill="#1c5fb0"),
            line(-20, -6, 20, -6, stroke=INK, width=1.5)]


def _watering_can():
    return [rect(-18, -10, 30, 28, fill="#4c9a6a", stroke=INK, width=2, radius=4),
            polygon([(12, 0), (28, -16), (31, -13), (16, 8)], fill="#4c9a6a", stroke=INK, width=2),
            ellipse(30, -15, 4, 5, fill="#3a7a52", stroke=INK, width=1.5),
            path("M -18 -4 C -30 -4 -30 14 -18 14", stroke=INK, width=4),
            path("M -12 -10 C -8 -22 6 -22 10 -10", stroke=INK, width=3)]


def _stained_disc():
    cols = ["#2c6fd0", "#3fa34d", "#e08a2a", "#8a3fb0"]
    out = [ellipse(0, 0, 25, fill="#555555", stroke=INK, width=2)]
    import math
    out += [wedge(0, 0, 21, math.pi * (i / 2 - 0.5), math.pi * (i / 2), fill=c, stroke="#333333", width=2)
            for i, c in enumerate(cols)]
    return out


def _hammer():
    return [rect(-4, -8, 8, 36, fill=OAK, stroke=INK, width=2, radius=3),
            rect(-22, -22, 40, 16, fill=STEEL, stroke=INK, width=2, radius=3),
            rect(-22, -22, 40, 5, fill=STEEL_LIGHT, radius=2),
            polygon([(18, -22), (28, -26), (28, -4), (18, -6)], fill=STEEL_DARK, stroke=INK, width=2)]


def _cheese():
    return [polygon([(-26, 14), (24, 14), (24, -6), (-26, 2)], fill="#f3c43a", stroke=INK, width=2),
            polygon([(-26, 2), (24, -6), (10, -18)], fill="#ffe07a", stroke=INK, width=2),
            ellipse(-8, 8, 4, 3, fill="#c99a1e"), ellipse(10, 4, 3, fill="#c99a1e"), ellipse(16, 10, 2.5, fill="#c99a1e")]


def _scroll():
    return [rect(-20, -22, 40, 44, fill=PAPER, stroke=INK, width=2),
            rect(-26, -27, 52, 9, fill=OAK, stroke=INK, width=2, radius=4),
            rect(-26, 18, 52, 9, fill=OAK, stroke=INK, width=2, radius=4),
            rect(-12, -14, 24, 24, fill=THEME[35], stroke=INK, width=1),
            line(-4, -14, -4, 10, stroke=CREAM, width=1), line(4, -14, 4, 10, stroke=CREAM, width=1),
            line(-12, -6, 12, -6, stroke=CREAM, width=1), line(-12, 2, 12, 2, stroke=CREAM, width=1)]


def _coin():
    return [ellipse(0, 0, 22, fill=BRASS, stroke=INK, width=2), ellipse(0, 0, 16, fill=BRASS_LIGHT, stroke=BRASS_DARK, width=2),
            text("1", 0, -11, size=20, color=BRASS_DARK, align="center", bold=True)]


def _film_canister():
    return [ellipse(0, 6, 24, 12, fill=STEEL_DARK, stroke=INK, width=2),
            rect(-24, -10, 48, 16, fill=STEEL, stroke=INK, width=0),
            ellipse(0, -10, 24, 12, fill=STEEL_LIGHT, stroke=INK, width=2),
            ellipse(0, -10, 8, 4, fill=STEEL_DARK),
            line(-24, -10, -24, 6, stroke=INK, width=2), line(24, -10, 24, 6, stroke=INK, width=2),
            rect(-14, -2, 28, 8, fill="#d8322f")]


def _pencil():
    return [polygon([(-24, -6), (14, -6), (14, 6), (-24, 6)], fill="#f2b631", stroke=INK, width=2),
            polygon([(14, -6), (29, 0), (14, 6)], fill="#f1d7a8", stroke=INK, width=2),
            polygon([(24, -2), (29, 0), (24, 2)], fill="#333333"),
            rect(-31, -6, 8, 12, fill="#e88a9a", stroke=INK, width=2, radius=2),
            line(-22, 0, 12, 0, stroke="#c48a1a", width=1.5)]


def _pliers():
    return [path("M -4 0 C -14 6 -22 14 -28 24", stroke="#c8383a", width=7),
            path("M 4 0 C 14 6 22 14 28 24", stroke="#c8383a", width=7),
            polygon([(-4, 2), (-8, -22), (-2, -28), (2, 2)], fill=STEEL, stroke=INK, width=2),
            polygon([(4, 2), (8, -22), (2, -28), (-2, 2)], fill=STEEL_LIGHT, stroke=INK, width=2),
            ellipse(0, 2, 4, fill=STEEL_DARK, stroke=INK, width=1.5)]


def _film_slide():
    return [rect(-22, -22, 44, 44, fill="#f0f0ea", stroke=INK, width=2, radius=3),
            rect(-13, -13, 26, 26, fill="#6a4a2a", stroke=INK, width=1),
            text("VI", 0, -8, size=11, color="#f4d58a", align="center", bold=True),
            rect(-22, 16, 44, 6, fill=THEME[16])]


def _dice_cup():
    return [polygon([(-20, -22), (20, -22), (15, 22), (-15, 22)], fill="#7a2e2e", stroke=INK, width=2),
            rect(-22, -26, 44, 7, fill="#9a3e3e", stroke=INK, width=2, radius=2),
            rect(-6, 12, 14, 14, fill="#ffffff", stroke=INK, width=1.5, radius=2),
            ellipse(1, 19, 2, fill=INK), line(-14, -12, -11, 14, stroke="#a85252", width=2)]


def _notepad():
    out = [rect(-20, -26, 40, 52, fill="#f7f3e6", stroke=INK, width=2, radius=2),
           rect(-20, -26, 40, 8, fill=THEME[27], stroke=INK, width=2, radius=2)]
    for x in (-12, -4, 4, 12):
        out.append(ellipse(x, -26, 2, 3, fill=STEEL_DARK))
    for y in (-10, -2, 6, 14):
        out.append(line(-15, y, 15, y, stroke="#c8d6e6", width=1))
    return out


DRAW = {1: _bulb, 2: _small_key, 3: _sheet_music, 4: _screwdriver, 5: _battery, 6: _gear, 7: _magnifier,
        8: _door_key, 9: _matchbox, 10: _postcard, 11: _clock_hands, 12: _crank, 13: _gem, 14: _watering_can,
        15: _stained_disc, 16: _hammer, 17: _cheese, 18: _scroll, 19: _coin, 20: _film_canister, 21: _pencil,
        22: _pliers, 23: _film_slide, 24: _dice_cup, 25: _notepad}


item_symbol_name = LIBRARY.item_name


SLOT_FIT = 54  # an item's picture stays this far inside a panel slot's 64-pixel well


def _fitted(shapes):
    """The picture centred on (0, 0) and, if it is larger, scaled to fit a panel slot."""
    x0, y0, x1, y1 = extent([shapes])
    s = min(1, SLOT_FIT / (x1 - x0), SLOT_FIT / (y1 - y0))
    if s == 1 and max(abs(x0), abs(x1), abs(y0), abs(y1)) <= SLOT_FIT / 2:
        return shapes
    return shapes_at(shapes, -(x0 + x1) / 2 * s, -(y0 + y1) / 2 * s, s)


def symbols():
    return LIBRARY.items({k: _fitted(draw()) for k, draw in DRAW.items()})

"""Level 3's 20 items, one picture each, centred on (0, 0) within 60 by 60 pixels. The same
symbol "L3Item<k>" is the pick-up in a close-up, the picture in the room, the panel clip and
the frame of the drag image. Their names are the facts file's."""
from _level3_draw import *  # noqa: F401,F403
from _level3_values import sky_shape, star_shape


def _crank():
    return [rect(-24, -4, 40, 9, fill=linear(0, -4, 0, 5, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2,
                 radius=3),
            ellipse(-22, 0, 9, fill=BRASS, stroke=INK, width=2), rect(-25, -3, 6, 6, fill=INK),
            rect(12, -22, 9, 30, fill=linear(12, 0, 21, 0, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK, width=2,
                 radius=4)]


def _door_key():
    return [ellipse(-16, 0, 13, fill=BRASS, stroke=INK, width=2.5), ellipse(-16, 0, 6, fill="#2a1a10"),
            rect(-4, -4, 32, 8, fill=linear(0, -4, 0, 4, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2),
            rect(18, 4, 5, 10, fill=BRASS, stroke=INK, width=1.5), rect(24, 4, 5, 7, fill=BRASS, stroke=INK, width=1.5),
            sparkle(-20, -6, 4, "#ffffff")]


def _scroll_knob():
    return [rect(-6, -2, 12, 28, fill=linear(-6, 0, 6, 0, (0, BRASS_DARK), (0.5, BRASS_LIGHT), (1, BRASS_DARK)),
                 stroke=INK, width=2),
            ellipse(0, -10, 18, 14, fill=radial(-5, -14, 22, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK, width=2.5),
            ellipse(-5, -14, 5, 3, fill="#ffffff", alpha=0.5)]


def _disc(color, face):
    return [ellipse(2, 3, 26, fill="#00000040"),
            ellipse(0, 0, 26, fill=radial(-8, -8, 34, (0, shade(color, 0.5)), (1, shade(color, -0.3))), stroke=INK,
                    width=2.5),
            ellipse(0, 0, 20, stroke=shade(color, -0.45), width=1.5)] + face


def _sun_disc():
    return _disc(BRASS, sky_shape(1, 0.7))


def _moon_disc():
    return _disc(SILVER, sky_shape(2, 0.7))


def _pendulum():
    return [rect(-2, -28, 4, 36, fill=BRASS_DARK, stroke=INK, width=1),
            ellipse(0, -27, 5, fill=BRASS, stroke=INK, width=1.5),
            ellipse(0, 14, 15, fill=radial(-5, 9, 20, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2.5),
            star_shape(0, 14, 7, fill=shade(BRASS, -0.4))]


def _lens():
    return [ellipse(0, 0, 24, fill=BRASS, stroke=INK, width=2.5),
            ellipse(0, 0, 18, fill=radial(-6, -6, 24, (0, "#ffffff"), (0.5, GLASS), (1, "#7fb3cc")), stroke=BRASS_DARK,
                    width=2),
            ellipse(-7, -7, 6, 4, fill="#ffffff", alpha=0.85), rect(-3, 22, 6, 7, fill=BRASS_DARK, stroke=INK, width=1)]


def _letter():
    return [rect(-28, -18, 56, 38, fill=PAPER, stroke=INK, width=2, radius=2),
            polygon([(-28, -18), (0, 4), (28, -18)], fill=PAPER_DARK, stroke=INK, width=2),
            ellipse(0, 4, 8, fill="#a8202a", stroke=INK, width=1.5), star_shape(0, 4, 4.5, fill="#e06a6a")]


def _star_key():
    return [star_shape(-15, 0, 15, fill=linear(0, -15, 0, 15, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2),
            ellipse(-15, 0, 4, fill="#2a1a10"),
            rect(-2, -3.5, 30, 7, fill=linear(0, -4, 0, 4, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2),
            star_shape(24, 7, 5, fill=BRASS, stroke=INK, width=1.5)]


def _handle():
    return [path("M -22 10 C -22 -18 22 -18 22 10", stroke=INK, width=9),
            path("M -22 10 C -22 -18 22 -18 22 10", stroke=BRASS, width=6),
            rect(-28, 6, 14, 10, fill=BRASS_DARK, stroke=INK, width=2, radius=2),
            rect(14, 6, 14, 10, fill=BRASS_DARK, stroke=INK, width=2, radius=2)]


def _matchbox():
    return [rect(-24, -14, 48, 30, fill="#d8482a", stroke=INK, width=2, radius=3),
            rect(-18, -8, 36, 18, fill="#f3d9a0", stroke=INK, width=1.5, radius=2),
            star_shape(0, 1, 7, fill="#d8482a"),
            rect(16, -22, 3, 14, fill="#e8c890", stroke=INK, width=1), ellipse(17.5, -23, 3.5, 4.5, fill="#a8202a")]


def _silver_key():
    return [ellipse(-18, 0, 10, fill=SILVER, stroke=INK, width=2), ellipse(-18, 0, 4, fill="#20242c"),
            rect(-8, -3, 32, 6, fill=linear(0, -3, 0, 3, (0, "#ffffff"), (1, SILVER_DARK)), stroke=INK, width=2),
            rect(16, 3, 4, 8, fill=SILVER, stroke=INK, width=1.5), rect(21, 3, 4, 6, fill=SILVER, stroke=INK, width=1.5)]


def _folded_chart():
    return [polygon([(-26, -20), (0, -24), (26, -20), (26, 22), (0, 18), (-26, 22)], fill="#20305c", stroke=INK,
                    width=2),
            line(0, -24, 0, 18, stroke="#0e1630", width=2),
            star_shape(-12, -6, 5, fill=BRASS_LIGHT), star_shape(12, 4, 4, fill=BRASS_LIGHT),
            line(-12, -6, 12, 4, stroke=BRASS_LIGHT, width=1), sparkle(-8, 10, 3), sparkle(14, -10, 3)]


def _screwdriver():
    return [rect(-28, -8, 26, 16, fill=linear(0, -8, 0, 8, (0, "#3d6fd0"), (1, "#1d3f8a")), stroke=INK, width=2,
                 radius=6),
            line(-24, -3, -7, -3, stroke="#8fb0ff", width=2),
            rect(-2, -3, 24, 6, fill=linear(0, -3, 0, 3, (0, "#ffffff"), (1, SILVER_DARK)), stroke=INK, width=1.5),
            polygon([(22, -3), (29, -1), (29, 1), (22, 3)], fill=SILVER, stroke=INK, width=1.5)]


def _casket():
    return [rect(-26, -6, 52, 28, fill=linear(0, -6, 0, 22, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2.5,
                 radius=3),
            path("M -26 -6 C -26 -24 26 -24 26 -6 Z", fill=linear(0, -24, 0, -6, (0, BRASS_LIGHT), (1, BRASS)),
                 stroke=INK, width=2.5),
            rect(-5, 0, 10, 12, fill=WOOD_DARK, stroke=INK, width=1.5, radius=2), ellipse(0, 5, 2, fill=BRASS_LIGHT),
            star_shape(-15, 10, 4, fill=shade(BRASS, -0.3)), star_shape(15, 10, 4, fill=shade(BRASS, -0.3))]


def _casket_key():
    return [path("M -22 -6 C -30 -16 -12 -22 -14 -8 C -10 -20 6 -12 -8 -4 Z", fill=BRASS, stroke=INK, width=2),
            ellipse(-16, -6, 9, fill=BRASS, stroke=INK, width=2), ellipse(-16, -6, 3.5, fill="#2a1a10"),
            rect(-8, -9, 30, 6, fill=linear(0, -9, 0, -3, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2),
            rect(16, -3, 5, 9, fill=BRASS, stroke=INK, width=1.5), ellipse(-16, 12, 7, 4, fill="#a8202a", stroke=INK,
                                                                           width=1.5)]


def _winding_key():
    return [rect(-3, -4, 6, 30, fill=linear(-3, 0, 3, 0, (0, SILVER_DARK), (1, "#ffffff")), stroke=INK, width=2),
            path("M 0 -6 C -30 -30 -30 6 0 -6 C 30 6 30 -30 0 -6 Z",
                 fill=linear(0, -26, 0, 0, (0, "#ffffff"), (1, SILVER)), stroke=INK, width=2.5),
            ellipse(-12, -13, 4, fill="#20242c"), ellipse(12, -13, 4, fill="#20242c"),
            rect(-5, 22, 10, 6, fill=SILVER_DARK, stroke=INK, width=1.5)]


def _needle():
    return [polygon([(0, -28), (6, 0), (0, 28), (-6, 0)], fill="#c8383a", stroke=INK, width=2),
            polygon([(0, 0), (6, 0), (0, 28), (-6, 0)], fill=SILVER),
            polygon([(0, -28), (6, 0), (0, 28), (-6, 0)], stroke=INK, width=2),
            ellipse(0, 0, 5, fill=BRASS, stroke=INK, width=1.5), text("N", 12, -26, size=11, color=INK, bold=True)]


def _glass_slide():
    out = [rect(-28, -16, 56, 32, fill=WOOD_LIGHT, stroke=INK, width=2, radius=2),
           rect(-16, -12, 32, 24, fill=radial(0, 0, 22, (0, "#e9f6ff"), (1, GLASS)), stroke=INK, width=1.5)]
    out += [rect(-12 + 9 * i, -6, 6, 12, fill="#3a1a10", alpha=0.35, radius=1) for i in range(3)]
    return out + glass_shine(0, 0, 16, 12)


def _star_crystal():
    return [polygon([(0, -28), (14, -8), (10, 22), (-10, 22), (-14, -8)],
                    fill=linear(0, -28, 0, 22, (0, "#e0fbff"), (0.5, "#8fd8f0"), (1, "#4a8ad0")), stroke=INK, width=2.5),
            polygon([(0, -28), (4, -8), (0, 22), (-4, -8)], fill="#ffffff", alpha=0.45),
            line(-14, -8, 14, -8, stroke="#4a8ad0", width=1.5), sparkle(8, -16, 6, "#ffffff")]


DRAW = {1: _crank, 2: _door_key, 3: _scroll_knob, 4: _sun_disc, 5: _pendulum, 6: _lens, 7: _letter, 8: _moon_disc,
        9: _star_key, 10: _handle, 11: _matchbox, 12: _silver_key, 13: _folded_chart, 14: _screwdriver, 15: _casket,
        16: _casket_key, 17: _winding_key, 18: _needle, 19: _glass_slide, 20: _star_crystal}


item_symbol_name = LIBRARY.item_name


def symbols():
    return LIBRARY.items({k: DRAW[k]() for k in DRAW})

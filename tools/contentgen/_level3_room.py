"""Level 3's four walls of the observatory tower: starred indigo plaster under the dome's
ribs, oak wainscot, plank floor, a hanging brass lamp as the light, and the furniture and
props the spots stand on. Each view clip "L3View<v>" (`Clip<v>`) stacks its spots `m<n>`,
in ascending order, over its wall."""
import math

from _level3_draw import *  # noqa: F401,F403
from _frames import view_clips
from _level_facts import level_facts

spots_of_view = level_facts(3).spots_of_view

WAINSCOT_Y = 300
SKIRTING_Y = 352
FLOOR_Y = 366
MOULDING_Y = 58  # the crown moulding's lower edge, 10 px below the top bar


def _wall(seed):
    out = [rect(0, 0, 800, FLOOR_Y, fill=linear(0, 0, 0, FLOOR_Y, (0, WALL_DARK), (0.5, WALL), (1, WALL_LIGHT)))]
    out += wall_pattern(0, 40, 800, WAINSCOT_Y - 10, step=52, seed=seed)
    # the crown moulding, just below the top bar, that the lamps hang from
    out += [rect(-2, MOULDING_Y - 10, 804, 10, fill=linear(0, MOULDING_Y - 10, 0, MOULDING_Y, (0, WOOD_LIGHT),
                                                             (1, WOOD_DARK)), stroke=INK, width=2),
            rect(-2, MOULDING_Y, 804, 4, fill="#00000040")]
    out += [rect(0, WAINSCOT_Y, 800, SKIRTING_Y - WAINSCOT_Y, fill=linear(0, WAINSCOT_Y, 0, SKIRTING_Y,
                                                                           (0, WOOD_LIGHT), (1, WOOD)))]
    for x in range(10, 800, 80):
        out.append(rect(x, WAINSCOT_Y + 8, 64, SKIRTING_Y - WAINSCOT_Y - 16, stroke=WOOD_DARK, width=2, radius=3))
    out += [rect(0, WAINSCOT_Y - 6, 800, 8, fill=WOOD_DARK, stroke=INK, width=1.5),
            rect(0, SKIRTING_Y, 800, FLOOR_Y - SKIRTING_Y, fill=WOOD_DARK, stroke=INK, width=2),
            rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, fill=linear(0, FLOOR_Y, 0, 480, (0, "#6a4630"), (1, "#3e2618")))]
    for i, x in enumerate(range(-40, 840, 70)):  # planks converging to the vanishing point
        out.append(line(x, FLOOR_Y, 400 + (x - 400) * 1.5, 480, stroke="#2e1c10", width=2))
    for y in (392, 426, 466):
        out.append(line(0, y, 800, y, stroke="#2e1c10", width=1.2, alpha=0.5))
    return out


def _lamp(x):
    """The hanging brass star lamp and its warm pool of light."""
    y = MOULDING_Y + 4  # the shade's top, on a short stem from the moulding
    return [line(x, MOULDING_Y, x, y, stroke=INK, width=2),
            ellipse(x, y + 86, 240, 200, fill=radial(x, y + 86, 240, (0, "#ffd98a30"), (1, "#ffd98a00"))),
            polygon([(x - 22, y + 26), (x + 22, y + 26), (x + 12, y), (x - 12, y)], fill=BRASS, stroke=INK, width=2),
            ellipse(x, y + 28, 12, 6, fill="#fff3c0"), star_shape(x, y + 12, 6, fill=BRASS_LIGHT)]


def _pool(cx, w):
    return [ellipse(cx, 420, w, 44, fill=radial(cx, 420, w, (0, "#ffd98a40"), (1, "#ffd98a00")))]


def _rug(cx, w):
    return [ellipse(cx, 424, w / 2, 36, fill="#3a2a5a", stroke=INK, width=2),
            ellipse(cx, 424, w / 2 - 14, 26, fill="#4f3a7a"),
            star_shape(cx, 424, 22, points=8, inner=0.4, fill=BRASS, alpha=0.8)]


def _window(x, y, w, h):
    """An arched tower window onto the night sky, with the moon and a few stars."""
    top = y + w / 2
    arch = "M %g %g L %g %g C %g %g %g %g %g %g L %g %g Z" % (x, y + h, x, top, x, y - w * 0.15, x + w, y - w * 0.15,
                                                              x + w, top, x + w, y + h)
    out = [path(arch, fill=WOOD_DARK, stroke=INK, width=3)]
    inner = "M %g %g L %g %g C %g %g %g %g %g %g L %g %g Z" % (x + 12, y + h - 10, x + 12, top, x + 12,
                                                               y + 2 - w * 0.1, x + w - 12, y + 2 - w * 0.1,
                                                               x + w - 12, top, x + w - 12, y + h - 10)
    out += [path(inner, fill=linear(0, y, 0, y + h, (0, "#0b1030"), (1, "#27336a")), stroke=INK, width=2)]
    out += [ellipse(x + w * 0.7, y + h * 0.3, 20, fill="#f6f0d0"), ellipse(x + w * 0.7 + 8, y + h * 0.3 - 4, 18,
                                                                           fill="#101640")]
    for i in range(9):
        out.append(sparkle(x + 24 + (i * 37) % (w - 40), y + 30 + (i * 53) % (h - 60), 4 + i % 3, "#fff8d8"))
    out += [line(x + w / 2, y + 10, x + w / 2, y + h - 10, stroke=WOOD_DARK, width=6),
            line(x + 12, y + h * 0.55, x + w - 12, y + h * 0.55, stroke=WOOD_DARK, width=6),
            rect(x - 10, y + h - 10, w + 20, 14, fill=WOOD, stroke=INK, width=2, radius=3)]
    # curtains
    for side in (0, 1):
        cx = x - 26 if side == 0 else x + w - 8
        out += [path("M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" % (
            cx, y - 20, cx + 30, y + h * 0.4, cx - 6, y + h * 0.7, cx + 6, y + h + 20, cx + 34, y + h + 20,
            cx + 24, y + h * 0.6, cx + 40, y + h * 0.3, cx + 34, y - 20),
            fill=linear(cx, 0, cx + 34, 0, (0, "#5a1f3a"), (1, "#8a2f52")), stroke=INK, width=2)]
    return out


def _view1():
    out = _wall(1) + _window(250, 66, 180, 200) + _lamp(560) + _pool(340, 300) + _rug(340, 300)
    out += wood_box(150, 280, 410, 72, WOOD, 6)  # the sideboard under the window
    out += [rect(160, 352, 14, 22, fill=WOOD_DARK, stroke=INK, width=2), rect(536, 352, 14, 22, fill=WOOD_DARK,
                                                                               stroke=INK, width=2)]
    for x in (170, 290, 410):
        out += [rect(x, 296, 110, 44, stroke=WOOD_DARK, width=2, radius=4)] + knob(x + 55, 318, 4)
    # props: a stack of star atlases and a brass globe at the far end
    out += [rect(520, 262, 34, 10, fill="#2a4a6a", stroke=INK, width=1.5), rect(516, 252, 40, 10, fill="#6a2a2a",
                                                                                  stroke=INK, width=1.5),
            rect(596, 318, 8, 50, fill=BRASS_DARK, stroke=INK, width=1.5),
            ellipse(600, 306, 24, fill=radial(592, 298, 30, (0, "#6fb0f0"), (1, "#1f4f8a")), stroke=INK, width=2),
            ellipse(600, 306, 28, 8, stroke=BRASS, width=2), ellipse(600, 370, 22, 6, fill=BRASS_DARK, stroke=INK,
                                                                     width=1.5)]
    # the lantern's wall bracket
    out += [path("M 130 86 L 130 70 L 196 70 L 196 100", stroke="#2a2a30", width=5),
            ellipse(196, 100, 6, fill="#2a2a30")]
    return out


def _view2():
    out = _wall(2) + _lamp(440) + _pool(340, 320)
    out += [rect(190, 280, 330, 14, fill=WOOD_LIGHT, stroke=INK, width=2.5, radius=3)]  # the desk
    out += wood_box(196, 294, 100, 70, WOOD, 4) + wood_box(414, 294, 100, 70, WOOD, 4)
    out += [rect(296, 294, 118, 18, fill=WOOD, stroke=INK, width=2)]
    out += [ellipse(130, 366, 50, 6, fill="#00000050"),  # the shutter cabinet's plinth down to the floor
            rect(94, 320, 72, 46, fill=linear(0, 320, 0, 366, (0, WOOD), (1, WOOD_DARK)), stroke=INK, width=2)]
    out += [rect(258, 164, 150, 10, fill=WOOD_LIGHT, stroke=INK, width=2, radius=2),  # the console's shelf
            polygon([(270, 174), (284, 174), (270, 194)], fill=WOOD, stroke=INK, width=1.5),
            polygon([(382, 174), (396, 174), (396, 194)], fill=WOOD, stroke=INK, width=1.5)]
    # props: a moon map on the wall, an hourglass and books on the desk, a chair
    out += [rect(186, 70, 70, 70, fill=PAPER, stroke=WOOD_DARK, width=5), ellipse(221, 105, 25, fill="#d8d0b8",
                                                                                 stroke=INK, width=1.5),
            ellipse(214, 98, 5, fill="#b0a888"), ellipse(229, 112, 6, fill="#b0a888"),
            rect(320, 250, 50, 10, fill="#2a4a6a", stroke=INK, width=1.5), rect(324, 240, 44, 10, fill="#6a2a2a",
                                                                                 stroke=INK, width=1.5),
            polygon([(290, 380), (340, 380), (336, 330), (294, 330)], fill=WOOD_DARK, stroke=INK, width=2),
            rect(292, 300, 46, 32, fill="#5a1f3a", stroke=INK, width=2, radius=6)]
    return out


def _telescope():
    a = math.atan2(170 - 300, 470 - 250)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux

    def tube(t0, t1, r0, r1, fill):
        x0, y0 = 250 + ux * t0, 300 + uy * t0
        x1, y1 = 250 + ux * t1, 300 + uy * t1
        return polygon([(x0 + px * r0, y0 + py * r0), (x1 + px * r1, y1 + py * r1), (x1 - px * r1, y1 - py * r1),
                        (x0 - px * r0, y0 - py * r0)], fill=fill, stroke=INK, width=2.5)
    out = [line(330, 250, 260, 380, stroke=WOOD_DARK, width=10), line(330, 250, 400, 380, stroke=WOOD_DARK, width=10),
           line(330, 250, 330, 392, stroke=WOOD_DARK, width=10)]
    out += [tube(-10, 60, 12, 16, BRASS_DARK),
            tube(60, 250, 22, 30, linear(250, 240, 300, 300, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK))),
            tube(250, 262, 34, 34, BRASS_DARK), ellipse(330, 250, 12, fill=BRASS, stroke=INK, width=2)]
    return out


def _view3():
    out = _wall(3)
    # the dome's slit open on the night sky, above the telescope
    top = MOULDING_Y + 6  # the slit starts below the moulding, all of it in view
    out += [path("M 440 %g L 560 %g L 548 180 L 452 180 Z" % (top, top), fill=linear(0, top, 0, 180, (0, "#0b1030"),
                                                                                       (1, "#27336a")),
                 stroke=INK, width=3)]
    for i in range(6):
        out.append(sparkle(460 + (i * 31) % 80, top + 14 + (i * 47) % 100, 4, "#fff8d8"))
    out += _lamp(190) + _pool(330, 320) + _rug(330, 280) + _telescope()
    out += [rect(100, 380, 60, 10, fill=WOOD_DARK, stroke=INK, width=2)]  # the drum safe's stand
    out += [rect(470, 330, 150, 10, fill=WOOD_LIGHT, stroke=INK, width=2),  # a star-chart table
            rect(480, 340, 10, 40, fill=WOOD_DARK, stroke=INK, width=1.5), rect(600, 340, 10, 40, fill=WOOD_DARK,
                                                                                 stroke=INK, width=1.5),
            polygon([(486, 330), (560, 322), (600, 330)], fill=PAPER, stroke=INK, width=1.5)]
    return out


def _view4():
    out = _wall(4) + _lamp(530) + _pool(400, 320) + _rug(420, 260)
    out += [rect(520, 198, 148, 14, fill=linear(0, 198, 0, 212, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK,
                 width=2),  # the shelf of the winding key and the trinket box
            polygon([(534, 212), (548, 212), (534, 236)], fill=WOOD, stroke=INK, width=1.5),
            polygon([(640, 212), (654, 212), (654, 236)], fill=WOOD, stroke=INK, width=1.5),
            rect(586, 168, 14, 30, fill="#2a5a3a", stroke=INK, width=1.5),
            rect(600, 174, 12, 24, fill="#6a2a2a", stroke=INK, width=1.5)]
    out += [rect(236, 153, 128, 12, fill=linear(0, 153, 0, 165, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK,
                 width=2),  # the trinket box's shelf
            polygon([(248, 165), (262, 165), (248, 187)], fill=WOOD, stroke=INK, width=1.5),
            polygon([(338, 165), (352, 165), (352, 187)], fill=WOOD, stroke=INK, width=1.5)]
    out += [ellipse(290, 354, 46, 9, fill=WOOD_LIGHT, stroke=INK, width=2),  # the compass's round table
            rect(284, 360, 12, 30, fill=WOOD_DARK, stroke=INK, width=2), ellipse(290, 392, 26, 6, fill=WOOD_DARK,
                                                                                 stroke=INK, width=2)]
    return out


ROOMS = {1: _view1, 2: _view2, 3: _view3, 4: _view4}


def symbols():
    return {name: sym for v in ROOMS for name, sym in view_clips(3, v, ROOMS[v](), spots_of_view(v)).items()}

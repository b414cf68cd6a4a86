"""Level 1's four walls of the study: wallpaper, skirting, floor, light and the furniture
that the zoom spots stand on. The spots themselves are drawn by the spot modules; each
view clip "L1View<v>" (`Clip<v>`) stacks its spots `m<n>` over its furniture."""
from _level1_draw import *  # noqa: F401,F403
from _level1_build import Inst, build
from _level1_spots import spots_of_view

WALL_TOP = 0
SKIRTING_Y = 352
FLOOR_Y = 366


def _wall():
    out = [rect(0, 0, 800, FLOOR_Y, fill=linear(0, 0, 0, FLOOR_Y, (0, "#e2bf7e"), (1, "#c99d5a")))]
    for x in range(-10, 800, 46):  # wallpaper stripes
        out.append(rect(x, 0, 16, SKIRTING_Y, fill="#ffffff", alpha=0.08))
    out += [rect(0, 40, 800, 8, fill=WALNUT_DARK, alpha=0.5),  # picture rail
            rect(0, SKIRTING_Y, 800, FLOOR_Y - SKIRTING_Y, fill=WALNUT, stroke=INK, width=2),
            rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, fill=linear(0, FLOOR_Y, 0, 480, (0, "#8a5a34"), (1, "#5e3a20")))]
    for x in range(0, 800, 90):  # floorboards
        out.append(line(x, FLOOR_Y, x - 30, 480, stroke="#4a2c16", width=2))
    out.append(rect(0, 0, 800, 480, fill=radial(340, 60, 520, (0, "#fff4d000"), (1, "#00000055"))))
    return out


def _lamp_light(x):
    return [line(x, 0, x, 26, stroke=INK, width=2),
            polygon([(x - 30, 46), (x + 30, 46), (x + 18, 26), (x - 18, 26)], fill=BRASS, stroke=INK, width=2),
            ellipse(x, 50, 60, 18, fill="#fff3c060")]


def _table(x, y, w, legs_to=FLOOR_Y + 10, color=WALNUT):
    return [rect(x + 8, y + 10, 12, legs_to - y - 10, fill=shade(color, -0.2), stroke=INK, width=2),
            rect(x + w - 20, y + 10, 12, legs_to - y - 10, fill=shade(color, -0.2), stroke=INK, width=2)] + \
        box(x, y, w, 12, color, radius=3, width=2)


def _rug(cx, w):
    return [ellipse(cx, 420, w / 2, 34, fill="#8c2e2e", stroke=INK, width=2),
            ellipse(cx, 420, w / 2 - 14, 24, fill="#b8483c"), ellipse(cx, 420, w / 2 - 40, 12, fill="#d8a24a")]


def _view1():
    out = _wall() + _lamp_light(330) + _rug(380, 300)
    out += _table(240, 285, 100)  # the lamp's side table
    out += box(400, 165, 210, 10, OAK, radius=2, width=2)  # wall shelf and brackets
    out += [polygon([(420, 175), (432, 175), (420, 195)], fill=OAK_LIGHT, stroke=INK, width=1.5),
            polygon([(578, 175), (590, 175), (590, 195)], fill=OAK_LIGHT, stroke=INK, width=1.5)]
    out += box(490, 300, 135, 108, WALNUT, radius=4, width=2)  # chest of drawers around the code drawer
    out += [rect(492, 404, 14, 8, fill=WALNUT_DARK), rect(609, 404, 14, 8, fill=WALNUT_DARK)]
    return out


def _books(x, y, w, h, seed):
    cols = ["#8c2426", "#2f5fa8", "#3f7d3f", "#c8a23a", "#6b3f8a", "#2f6f6f", "#a85a10"]
    out, cx, i = [], x, seed
    while cx < x + w - 12:
        bw = 10 + (i * 7) % 9
        bh = h - (i * 5) % 14
        out.append(rect(cx, y + h - bh, bw, bh, fill=cols[i % len(cols)], stroke=INK, width=1.5, radius=1))
        cx += bw + 1
        i += 3
    return out


def _view2():
    out = _wall() + _lamp_light(400)
    out += box(70, 50, 140, 318, WALNUT_DARK, radius=3, width=2)  # bookcase
    out += [rect(80, 60, 120, 298, fill="#2a1b12")]
    for y in (112, 178, 272, 338):
        out += box(76, y, 128, 8, WALNUT, radius=1, width=1.5)
    out += _books(82, 64, 116, 48, 1) + _books(82, 128, 116, 50, 2) + _books(82, 284, 116, 54, 4)
    out += _table(270, 270, 250)  # desk
    out += box(270, 270, 250, 16, WALNUT_LIGHT, radius=3, width=2)
    return out


def _view3():
    out = _wall() + _lamp_light(200) + _rug(470, 260)
    out += box(80, 270, 250, 96, WALNUT, radius=4, width=2)  # sideboard
    out += panel(92, 290, 110, 66, WALNUT_LIGHT, radius=3) + panel(208, 290, 110, 66, WALNUT_LIGHT, radius=3)
    out += knob(190, 322, 5) + knob(220, 322, 5)
    out += box(80, 262, 250, 10, WALNUT_DARK, radius=2, width=2)
    out += [rect(258, 186, 154, 10, fill=OAK, stroke=INK, width=2, radius=2)]  # window sill
    out += _table(530, 315, 96, color=OAK)  # stool for the shape box
    return out


def _view4():
    out = _wall() + _lamp_light(560) + _rug(300, 280)
    out += _table(70, 296, 200)  # game table
    out += [rect(355, 222, 40, 144, fill=STEEL_DARK, stroke=INK, width=2),  # projector stand
            rect(330, 356, 90, 12, fill=STEEL_DARK, stroke=INK, width=2, radius=3)]
    out += [ellipse(480, 312, 52, 10, fill=OAK, stroke=INK, width=2),  # round side table
            rect(474, 318, 12, 48, fill=WALNUT, stroke=INK, width=2),
            ellipse(480, 368, 30, 6, fill=WALNUT, stroke=INK, width=2)]
    return out


ROOMS = {1: _view1, 2: _view2, 3: _view3, 4: _view4}


def view_symbol(v):
    """`Clip<v>`: the wall and furniture, then the spots in ascending order (later on top)."""
    frame = [ROOMS[v]()] + [Inst("L1Spot%d" % n, "m%d" % n) for n in spots_of_view(v)]
    return build([frame])


def symbols():
    return {"L1View%d" % v: view_symbol(v) for v in ROOMS}

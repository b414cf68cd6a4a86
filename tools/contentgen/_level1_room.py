"""Level 1's four walls of the study: wallpaper, skirting, floor, light and the furniture
that the zoom spots stand on. The spots themselves are drawn by the spot modules; each
view clip "L1View<v>" (`Clip<v>`) stacks its spots `m<n>` over its furniture."""
import math

from _level1_draw import *  # noqa: F401,F403
from _frames import view_clips
from _level1_spots import spots_of_view
from _level1_backdrops import wallpaper
from _materials import wood, metal, glass, paper

WALL_TOP = 0
SKIRTING_Y = 352
FLOOR_Y = 366


def _wall(lamp_x):
    """Papered wall with its cornice under the ceiling, the lamp's pool of light, skirting and
    floorboards."""
    out = wallpaper(0, 0, 800, FLOOR_Y)
    out += [rect(0, 0, 800, FLOOR_Y, fill=radial(lamp_x, 70, 330, (0, "#fff3d0a0"), (0.5, "#fff3d030"),
                                                 (1, "#fff3d000")))]
    out += _cornice()
    out += [rect(0, SKIRTING_Y, 800, FLOOR_Y - SKIRTING_Y, fill=linear(0, SKIRTING_Y, 0, FLOOR_Y, (0, WALNUT_LIGHT),
                                                                          (1, WALNUT_DARK)), stroke=INK, width=2),
            rect(0, SKIRTING_Y + 2, 800, 2, fill="#ffffff", alpha=0.2),
            rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, fill=linear(0, FLOOR_Y, 0, 480, (0, "#8a5a34"), (1, "#5e3a20")))]
    for x in range(0, 900, 90):  # floorboards, running towards the viewer
        out.append(line(x, FLOOR_Y, x - 30 - (x - lamp_x) * 0.2, 480, stroke="#4a2c16", width=2))
    out += [line(0, y, 800, y, stroke="#4a2c16", width=1, alpha=0.35) for y in (392, 428)]
    out.append(rect(0, 0, 800, 480, fill=radial(lamp_x, 60, 560, (0, "#fff4d000"), (1, "#00000050"))))
    return out


def _cornice():
    """The moulding along the top of the wall, just below the top bar."""
    return [rect(0, 46, 800, 10, fill=linear(0, 46, 0, 56, (0, "#f4e2b8"), (1, "#c9a36a")), stroke=INK, width=1.5),
            rect(0, 56, 800, 5, fill=linear(0, 56, 0, 61, (0, "#a07a48"), (1, "#7a5a34"))),
            rect(0, 61, 800, 6, fill="#000000", alpha=0.12)]


def _frame_photo(x, y, w, h, scene):
    """A framed picture on the wall that is not a spot: a portrait or a landscape."""
    out = [rect(x + 4, y + 5, w, h, fill="#00000030", radius=2)] + wood(x, y, w, h, OAK, radius=2, seed=x)
    ix, iy, iw, ih = x + 6, y + 6, w - 12, h - 12
    if scene == "portrait":
        out += [rect(ix, iy, iw, ih, fill=linear(0, iy, 0, iy + ih, (0, "#d8c8a8"), (1, "#a89878"))),
                ellipse(ix + iw / 2, iy + ih * 0.4, iw * 0.18, ih * 0.17, fill="#6a4a3a"),
                path("M %g %g C %g %g %g %g %g %g Z" % (ix + iw * 0.18, iy + ih, ix + iw * 0.2, iy + ih * 0.55,
                                                        ix + iw * 0.8, iy + ih * 0.55, ix + iw * 0.82, iy + ih),
                     fill="#4a3a4a")]
    else:
        out += [rect(ix, iy, iw, ih, fill=linear(0, iy, 0, iy + ih, (0, "#9cc4e0"), (1, "#e8e0c0"))),
                polygon([(ix, iy + ih), (ix + iw * 0.35, iy + ih * 0.45), (ix + iw * 0.6, iy + ih * 0.75),
                         (ix + iw * 0.8, iy + ih * 0.5), (ix + iw, iy + ih)], fill="#5a7a4a"),
                ellipse(ix + iw * 0.78, iy + ih * 0.25, iw * 0.08, fill="#fff0b0")]
    return out + glass(ix, iy, iw, ih, alpha=0.12)


def _coat(x, y):
    """A coat and a scarf hanging from a brass hook: lived in, and never tapped."""
    cloth, dark = "#6a5a4a", "#4a3e32"
    body = "M %g %g L %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g L %g %g Z" % (
        x - 6, y + 6, x - 20, y + 22, x - 27, y + 30, x - 27, y + 60, x - 28, y + 124, x + 28, y + 124, x + 27, y + 60,
        x + 27, y + 30, x + 20, y + 22, x + 6, y + 6)
    return [ellipse(x + 4, y + 70, 30, 62, fill="#00000022"),
            path(body, fill=linear(x - 28, 0, x + 28, 0, (0, dark), (0.4, cloth), (1, dark)), stroke=INK, width=2),
            path("M %g %g L %g %g L %g %g" % (x - 22, y + 26, x - 24, y + 104, x - 14, y + 106), stroke=dark,
                 width=2),  # the sleeves hang down its sides
            path("M %g %g L %g %g L %g %g" % (x + 22, y + 26, x + 24, y + 104, x + 14, y + 106), stroke=dark, width=2),
            polygon([(x - 6, y + 6), (x, y + 40), (x + 6, y + 6)], fill="#d8c8a8", stroke=INK, width=1.5),
            line(x, y + 40, x, y + 122, stroke=dark, width=1.5),
            ellipse(x + 4, y + 56, 2.2, fill=BRASS), ellipse(x + 4, y + 78, 2.2, fill=BRASS),
            ellipse(x + 4, y + 100, 2.2, fill=BRASS),
            path("M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" % (
                x - 10, y + 8, x - 16, y + 30, x - 14, y + 60, x - 18, y + 84, x - 6, y + 86, x - 4, y + 60,
                x - 6, y + 30, x + 2, y + 8), fill="#b8483c", stroke=INK, width=1.5),  # the scarf over the hook
            rect(x - 19, y + 80, 14, 8, fill="#d8a24a", stroke=INK, width=1, radius=2),
            ellipse(x, y + 2, 5, fill=BRASS, stroke=INK, width=1.5)]


def _hat(x, y):
    return [ellipse(x, y, 4, fill=BRASS, stroke=INK, width=1.5),
            ellipse(x, y + 30, 30, 7, fill="#5a3a24", stroke=INK, width=2),
            path("M %g %g C %g %g %g %g %g %g Z" % (x - 18, y + 30, x - 18, y + 4, x + 18, y + 4, x + 18, y + 30),
                 fill="#6a4a30", stroke=INK, width=2),
            rect(x - 18, y + 22, 36, 6, fill="#2a1a10")]


def _calendar(x, y):
    return [line(x + 20, y - 8, x + 20, y, stroke=INK, width=2)] + paper(x, y, 40, 54, fold=8) + \
        [rect(x, y, 40, 12, fill="#b8483c", stroke=INK, width=1.5),
         text("12", x + 20, y + 18, size=16, color=INK, align="center", bold=True)]


def _pennant(x, y):
    return [line(x, y, x + 60, y, stroke=WALNUT_DARK, width=3),
            polygon([(x + 2, y + 2), (x + 58, y + 2), (x + 30, y + 54)], fill="#2f6f6f", stroke=INK, width=2),
            polygon([(x + 14, y + 10), (x + 46, y + 10), (x + 30, y + 34)], fill="#f4ead2", alpha=0.6)]


def _lamp_light(x):
    """The ceiling lamp's glow along the cornice (its shade sits under the top bar)."""
    return [ellipse(x, 62, 90, 20, fill=radial(x, 62, 90, (0, "#fff6d0c0"), (1, "#fff6d000")))]


def _table(x, y, w, legs_to=FLOOR_Y + 10, color=WALNUT):
    """A table in grained wood on two legs, its shadow on the floor below."""
    return [ellipse(x + w / 2 + 8, legs_to + 2, w * 0.55, 7, fill="#00000035")] + \
        wood(x + 8, y + 10, 12, legs_to - y - 10, shade(color, -0.2), radius=2, vertical=True, width=2) + \
        wood(x + w - 20, y + 10, 12, legs_to - y - 10, shade(color, -0.2), radius=2, vertical=True, width=2) + \
        wood(x, y, w, 12, color, radius=3, width=2, seed=x)


def _rug(cx, w):
    """An oval rug on the floor: a border, a patterned field and a fringe at its ends."""
    out = [ellipse(cx + 6, 424, w / 2 + 4, 36, fill="#00000030")]
    for side in (-1, 1):
        x = cx + side * (w / 2 - 2)
        out += [line(x, 420 + dy, x + side * 10, 420 + dy * 1.3, stroke="#e8d8b0", width=2) for dy in range(-14, 16, 5)]
    out += [ellipse(cx, 420, w / 2, 34, fill="#8c2e2e", stroke=INK, width=2),
            ellipse(cx, 420, w / 2 - 10, 27, stroke="#e8c07a", width=2),
            ellipse(cx, 420, w / 2 - 18, 22, fill="#b8483c"),
            ellipse(cx, 420, w / 2 - 40, 12, fill="#d8a24a")]
    for i in range(8):  # a ring of small diamonds in the field
        a = math.pi * 2 * i / 8
        x, y = cx + math.cos(a) * (w / 2 - 29), 420 + math.sin(a) * 17
        out.append(polygon([(x, y - 4), (x + 6, y), (x, y + 4), (x - 6, y)], fill="#f0d8a0"))
    return out


def _view1():
    out = _wall(330) + _lamp_light(330) + _rug(380, 300)
    out += _frame_photo(420, 64, 48, 52, "portrait") + _coat(30, 110)
    out += _table(240, 285, 100)  # the lamp's side table
    out += [rect(404, 173, 206, 6, fill="#00000030")] + wood(400, 165, 210, 10, OAK, radius=2, width=2)  # wall shelf
    out += [polygon([(420, 175), (432, 175), (420, 195)], fill=OAK_LIGHT, stroke=INK, width=1.5),
            polygon([(578, 175), (590, 175), (590, 195)], fill=OAK_LIGHT, stroke=INK, width=1.5)]
    out += [ellipse(566, 412, 76, 7, fill="#00000035")]
    out += wood(490, 300, 135, 108, WALNUT, radius=4, width=2, seed=7)  # chest of drawers around the code drawer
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
    out = _wall(400) + _lamp_light(400) + _coat(241, 160)
    out += [rect(76, 56, 140, 318, fill="#00000030", radius=3)]
    out += wood(70, 50, 140, 318, WALNUT_DARK, radius=3, vertical=True, width=2, seed=5)  # bookcase
    out += [rect(80, 60, 120, 298, fill=linear(80, 0, 200, 0, (0, "#1e120a"), (1, "#3a2618")))]
    for y in (112, 178, 272, 338):
        out += wood(76, y, 128, 8, WALNUT, radius=1, width=1.5, seed=y)
    out += _books(82, 64, 116, 48, 1) + _books(82, 128, 116, 50, 2) + _books(82, 284, 116, 54, 4)
    out += _table(270, 270, 250)  # desk
    out += wood(270, 270, 250, 16, WALNUT_LIGHT, radius=3, width=2, seed=9)
    return out


def _view3():
    out = _wall(200) + _lamp_light(200) + _rug(470, 260)
    out += _frame_photo(96, 92, 80, 64, "landscape") + _calendar(450, 110) + _hat(624, 96)
    out += [ellipse(210, 368, 132, 7, fill="#00000035")]
    out += wood(80, 270, 250, 96, WALNUT, radius=4, width=2, seed=3)  # sideboard
    out += wood(92, 290, 110, 66, WALNUT_LIGHT, radius=3, vertical=True, width=2, seed=4) + \
        wood(208, 290, 110, 66, WALNUT_LIGHT, radius=3, vertical=True, width=2, seed=6)
    out += knob(190, 322, 5) + knob(220, 322, 5)
    out += wood(80, 262, 250, 10, WALNUT_DARK, radius=2, width=2, seed=8)
    out += wood(258, 186, 154, 10, OAK, radius=2, width=2)  # window sill
    out += _table(530, 315, 96, color=OAK)  # stool for the shape box
    return out


def _view4():
    out = _wall(560) + _lamp_light(560) + _rug(300, 280)
    out += _frame_photo(520, 72, 58, 64, "landscape") + _pennant(598, 96)
    out += _table(70, 296, 200)  # game table
    out += metal(355, 222, 40, 144, STEEL_DARK, radius=2, with_screws=False, width=2) + \
        metal(330, 356, 90, 12, STEEL_DARK, radius=3, with_screws=False, width=2)  # projector stand
    out += [ellipse(480, 312, 52, 10, fill=OAK, stroke=INK, width=2),  # round side table
            rect(474, 318, 12, 48, fill=WALNUT, stroke=INK, width=2),
            ellipse(480, 368, 30, 6, fill=WALNUT, stroke=INK, width=2)]
    return out


ROOMS = {1: _view1, 2: _view2, 3: _view3, 4: _view4}


def symbols():
    return {name: sym for v in ROOMS for name, sym in view_clips(1, v, ROOMS[v](), spots_of_view(v)).items()}

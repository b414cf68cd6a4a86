"""What stands behind an object in its close-up: the study's papered wall with its
skirting, the top of the table or sideboard it stands on, the floor, or the dark inside of a
bookcase, lit as the room is, from a lamp at the upper left.

A backdrop is a shared still symbol ("L1Backdrop_<kind>_<y>") placed on a close-up's first
layer; it fills the room area and alone may run under the chrome. The lamp's light over it
is the same on every backdrop: a symbol of its own ("L1Backdrop_light") on the next layer,
so that one raster of it serves every close-up.
"""
from _level1_draw import *  # noqa: F401,F403
from _frames import Inst
from _materials import grain
from kit import still

WALL_LIGHT, WALL_DARK = "#e8c98c", "#b98d4e"
PATTERN = "#fff4d8"
LIGHT = (150, 30)  # the lamp's pool of light on the close-up's wall


def wallpaper(x0, y0, x1, y1, pitch=44):
    """Honey wallpaper: a soft vertical gradient, pale stripes and a small diamond between them."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=linear(0, y0, 0, y1, (0, WALL_LIGHT), (1, WALL_DARK)))]
    for i, x in enumerate(range(int(x0) - 8, int(x1), pitch)):
        out.append(rect(x, y0, 6, y1 - y0, fill=PATTERN, alpha=0.13))
        for j, y in enumerate(range(int(y0) + 24 + (i % 2) * 30, int(y1) - 8, 60)):
            cx = x + 3 + pitch / 2
            out.append(polygon([(cx, y - 7), (cx + 5, y), (cx, y + 7), (cx - 5, y)], fill=PATTERN, alpha=0.2))
    return out


def light_pool(x0, y0, x1, y1, cx, cy, r):
    """The lamp's warm pool on the wall and the shade away from it."""
    return [rect(x0, y0, x1 - x0, y1 - y0, fill=radial(cx, cy, r, (0, "#fff3d0a0"), (0.55, "#fff3d020"),
                                                       (1, "#fff3d000"))),
            rect(x0, y0, x1 - x0, y1 - y0, fill=radial(cx + r * 0.3, cy + r * 0.25, r * 1.5, (0, "#00000000"),
                                                       (0.7, "#00000018"), (1, "#00000070")))]


def skirting(y, h=26, x1=ROOM_W):
    return [rect(0, y, x1, h, fill=linear(0, y, 0, y + h, (0, WALNUT_LIGHT), (1, WALNUT_DARK)), stroke=INK,
                 width=2),
            rect(0, y + 3, x1, 3, fill="#ffffff", alpha=0.18)]


def floorboards(y, y1=STAGE_H, x1=ROOM_W):
    out = [rect(0, y, x1, y1 - y, fill=linear(0, y, 0, y1, (0, "#8a5a34"), (1, "#4e2f18")))]
    for i, x in enumerate(range(-60, x1 + 120, 96)):
        out.append(line(x, y, x - 80 - (x - x1 / 2) * 0.25, y1, stroke="#3e2412", width=2, alpha=0.7))
    out += grain(0, y + 2, x1, y1 - y - 2, "#8a5a34", seed=3, density=16)
    return out


def table_top(y, color=WALNUT, edge=22, x1=ROOM_W):
    """A table top seen from a little above: the lit surface from y to its front edge."""
    front = STAGE_H - 46
    top = linear(0, y, 0, front, (0, shade(color, -0.15)), (1, shade(color, 0.2)))
    return [rect(0, y, x1, front - y, fill=top)] + \
        grain(0, y + 4, x1, front - y - 6, color, seed=5, density=18) + \
        [rect(0, y, x1, 3, fill="#00000040"),
         rect(0, front, x1, edge, fill=linear(0, front, 0, front + edge, (0, shade(color, 0.1)),
                                              (1, shade(color, -0.35))), stroke=INK, width=2),
         rect(0, front + edge, x1, STAGE_H - front - edge, fill="#1e120a")]


def _draw(kind, y, skirting_h=26):
    if kind == "shelf":  # inside the bookcase: dark boards and the shelf under the object
        out = [rect(0, 0, ROOM_W, STAGE_H, fill=linear(0, 0, 0, STAGE_H, (0, "#3a2416"), (1, "#1e120a")))]
        out += grain(0, 0, ROOM_W, y, "#3a2416", vertical=True, seed=2, density=40)
        return out + table_top(y, WALNUT_DARK)
    wall_to = {"wall": y, "table": y, "floor": y}[kind]
    out = wallpaper(0, 0, ROOM_W, wall_to)
    if kind == "wall":
        out += skirting(y, skirting_h) + floorboards(y + skirting_h)
    elif kind == "floor":
        out += skirting(y) + floorboards(y + 26)
    else:
        out += table_top(y)
    return out


LIGHT_SYMBOL = "L1Backdrop_light"


def backdrop(kind, y, skirting_h=26):
    """The close-up's first two parts: the backdrop of `kind` ("wall": the skirting at y,
    skirting_h tall; "floor": the object stands on the floor, the skirting just above y;
    "table": the table top from y; "shelf": a bookcase shelf from y) and the light over it."""
    exact = skirting_h != 26  # an object drawn into the skirting needs it where it is
    y = round(y) if exact else int(round(y / 4) * 4)
    name = "L1Backdrop_%s_%d" % (kind, y) + ("_%d" % round(skirting_h) if exact else "")
    register(name, still(*_draw(kind, y, round(skirting_h))))
    register(LIGHT_SYMBOL, still(*light_pool(0, 0, ROOM_W, STAGE_H, *LIGHT, 560)))
    return [Inst(name), Inst(LIGHT_SYMBOL)]


def standing(kind, bottom):
    """The backdrop and light of an object whose lowest point is at `bottom`: its base on the
    table top or floor, or the skirting below it on the wall."""
    if kind == "wall":
        return backdrop("wall", max(bottom + 18, 392))
    if kind == "floor":
        return backdrop("floor", min(bottom - 70, 330))
    return backdrop("table", min(bottom - 48, 330))

"""Level 3's palette and drawing helpers: an astronomer's tower at night. Indigo plaster
walls with painted gold stars, mahogany furniture, brass instruments, one warm lamp light
from the upper left (shadows fall down and right), dark ink outlines.
"""
import math

from kit import rect, ellipse, polygon, line, path, text, hit, linear, radial  # noqa: F401
from _drawing import (ROOM_W, STAGE_H, CLOSE_CX, CLOSE_CY, shade, steps, lerp, hit_box, placed_hit,  # noqa: F401
                      arc_points, wedge)
from _frames import Inst, build
from _library import Library

INK = "#1b1626"
WALL = "#2f3d66"
WALL_DARK = "#1e2846"
WALL_LIGHT = "#4a5d92"
WOOD = "#7b3a27"
WOOD_LIGHT = "#a5573a"
WOOD_DARK = "#4e2216"
BRASS = "#d9a93e"
BRASS_LIGHT = "#f6d67a"
BRASS_DARK = "#8f6a1f"
COPPER = "#c06a3a"
SILVER = "#c9d2dc"
SILVER_DARK = "#7d8896"
PAPER = "#f1e3c0"
PAPER_DARK = "#cdb98a"
IVORY = "#fbf3de"
GLASS = "#bfe3f2"
LAMP = "#ffd98a"
SHADOW = "#00000055"

LIBRARY = Library(3)  # the level's zones made on demand
hit_zone = LIBRARY.hit_zone

ANIM = 8         # frames of every opening, sliding or reveal


def bevel(x, y, w, h, color, radius=4, width=2.5):
    """A solid block: outline, lit top edge, shaded bottom edge."""
    return [rect(x + 3, y + 4, w, h, fill=SHADOW, radius=radius),
            rect(x, y, w, h, fill=linear(x, y, x, y + h, (0, shade(color, 0.18)), (1, shade(color, -0.18))),
                 stroke=INK, width=width, radius=radius),
            rect(x + 3, y + 2.5, w - 6, max(2, min(6, h * 0.08)), fill=shade(color, 0.35), radius=min(radius, 2))]


def grain(x, y, w, h, color, n=4):
    """Faint wood grain lines across a face."""
    out = []
    for i in range(n):
        yy = y + h * (i + 0.6) / (n + 0.4)
        out.append(path("M %g %g C %g %g %g %g %g %g" % (x + 4, yy, x + w * 0.35, yy - 3, x + w * 0.65, yy + 3,
                                                         x + w - 4, yy), stroke=shade(color, -0.25), width=1.2,
                        alpha=0.6))
    return out


def wood_box(x, y, w, h, color=WOOD, radius=5):
    return bevel(x, y, w, h, color, radius) + grain(x, y, w, h, color, max(2, int(h // 30)))


def brass_plate(x, y, w, h, radius=6, color=BRASS):
    """A metal plate with a sheen band and four screws."""
    out = [rect(x, y, w, h, fill=linear(x, y, x + w, y + h, (0, shade(color, 0.3)), (0.45, color),
                                        (0.55, shade(color, 0.4)), (1, shade(color, -0.25))),
                stroke=shade(color, -0.55), width=2, radius=radius)]
    for sx, sy in ((x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)):
        out += screw(sx, sy)
    return out


def screw(cx, cy, r=3):
    return [ellipse(cx, cy, r, fill=shade(BRASS, -0.2), stroke=INK, width=1),
            line(cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7, stroke=INK, width=1)]


def knob(cx, cy, r=5, color=BRASS):
    return [ellipse(cx, cy, r, fill=color, stroke=shade(color, -0.55), width=1.5),
            ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=shade(color, 0.55))]


def star_shape(cx, cy, r, points=5, inner=0.45, rot=-math.pi / 2, **style):
    pts = []
    for i in range(points * 2):
        a = rot + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
    return polygon(pts, **style)


def sparkle(cx, cy, r, color=BRASS_LIGHT, alpha=None):
    return star_shape(cx, cy, r, points=4, inner=0.28, rot=0, fill=color, alpha=alpha)


def glass_shine(cx, cy, rx, ry):
    return [ellipse(cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.18, fill="#ffffff", alpha=0.7)]


def wall_pattern(x0, y0, x1, y1, step=46, seed=0):
    """Painted gold stars on the plaster, in a loose staggered grid."""
    out = []
    row = 0
    for y in range(int(y0) + 20, int(y1), step):
        for x in range(int(x0) + (step // 2 if row % 2 else 0), int(x1), step):
            k = (x * 7 + y * 13 + seed) % 5
            out.append(star_shape(x + k * 3 - 6, y, 4 + k % 2 * 1.5, fill=BRASS_LIGHT, alpha=0.22))
        row += 1
    return out


def backdrop(kind="wall"):
    """A close-up's background (see _backdrop_shapes), as a still symbol shared by every close-up
    on that surface ("L3Backdrop_<kind>"): its picture is drawn once for them all."""
    name = "L3Backdrop_" + kind
    LIBRARY.register(name, build([[_backdrop_shapes(kind)]]))
    return Inst(name)


def _backdrop_shapes(kind="wall"):
    """A close-up's background: where the object stands, dimmed around it.

    "wall": the starred plaster; "table": the plaster above a mahogany table top;
    "shelf": the plaster above a shelf board; "floor": the plaster above the oak wainscot and
    the plank floor, for the things that stand on the floor (their feet come below its far edge)."""
    out = [rect(0, 0, ROOM_W, STAGE_H, fill=linear(0, 0, 0, STAGE_H, (0, WALL), (1, WALL_DARK)))]
    out += wall_pattern(0, 40, ROOM_W, 440, step=58, seed=3)
    if kind == "table":
        out += [rect(0, 318, ROOM_W, 162, fill=linear(0, 318, 0, 480, (0, WOOD_LIGHT), (1, WOOD_DARK))),
                rect(0, 318, ROOM_W, 8, fill=shade(WOOD_LIGHT, 0.25))]
        out += grain(0, 330, ROOM_W, 140, WOOD, 5)
    elif kind == "floor":
        out += _wainscot_and_floor(236, 304, 318)
    elif kind == "shelf":
        out += [rect(0, 326, ROOM_W, 22, fill=linear(0, 326, 0, 348, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK,
                     width=2), rect(0, 348, ROOM_W, 10, fill="#00000050")]
    out.append(rect(0, 0, ROOM_W, STAGE_H, fill=radial(CLOSE_CX - 60, CLOSE_CY - 40, 440, (0, "#ffd98a22"),
                                                       (0.55, "#00000000"), (1, "#000000aa"))))
    return out


def _wainscot_and_floor(top, skirting, floor):
    """The room's oak panelling and plank floor, seen close."""
    out = [rect(0, top, ROOM_W, skirting - top, fill=linear(0, top, 0, skirting, (0, WOOD_LIGHT), (1, WOOD)))]
    out += [rect(x, top + 12, 128, skirting - top - 24, stroke=WOOD_DARK, width=2.5, radius=4)
            for x in range(-40, ROOM_W, 150)]
    out += [rect(0, top - 10, ROOM_W, 12, fill=WOOD_DARK, stroke=INK, width=2),
            rect(0, skirting, ROOM_W, floor - skirting, fill=WOOD_DARK, stroke=INK, width=2),
            rect(0, floor, ROOM_W, STAGE_H - floor, fill=linear(0, floor, 0, STAGE_H, (0, "#6a4630"), (1, "#3e2618")))]
    for x in range(-200, ROOM_W + 200, 110):  # planks converging on the room's far wall
        out.append(line(x, floor, CLOSE_CX + (x - CLOSE_CX) * 1.7, STAGE_H, stroke="#2e1c10", width=2))
    return out


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


def settle(t):
    """Progress with a small overshoot and settle at the end (lids, doors)."""
    t = max(0.0, min(1.0, t))
    return ease(t) + 0.06 * math.sin(math.pi * t) * t


def label_plate(cx, y, s, w=None, size=14):
    """An engraved brass name plate."""
    w = w or 20 + len(s) * size * 0.78
    return brass_plate(cx - w / 2, y, w, size + 12, radius=4) + \
        [text(s, cx, y + 5, size=size, color=INK, align="center", bold=True)]

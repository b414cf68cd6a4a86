"""Shared art of the shell's screens: palette, backdrops, buttons, cards and motion.

Flat vector with soft shading: two or three tones per surface and a darker outline, in one
warm palette (cream walls, honey wood, terracotta and moss accents).
"""
from kit import eased, ellipse, hit, inst, layer, linear, path, polygon, rect, still, text

INK = "#4a2e22"         # outlines and body text
INK_SOFT = "#7a5643"
CREAM = "#fbf1de"
CREAM_DEEP = "#f1dfbf"
WALL_TOP = "#f4ddb8"
WALL_BOTTOM = "#e6bd88"
WOOD = "#a8643b"
WOOD_DARK = "#7e4526"
WOOD_LIGHT = "#c98552"
TERRACOTTA = "#d46a43"
TERRACOTTA_DARK = "#a84a2b"
MOSS = "#5f9a5a"
MOSS_DARK = "#3f6f3d"
HONEY = "#e9b04c"
GREY = "#a9a09a"
GREY_DARK = "#6f6661"
DIM = "#1e140f"

STAGE_W, STAGE_H = 800, 480


def backdrop(floor_y=372):
    """The warm room behind the shell's pages: wall, skirting and a plank floor."""
    items = [
        rect(0, 0, STAGE_W, floor_y, fill=linear(0, 0, 0, floor_y, (0, WALL_TOP), (1, WALL_BOTTOM))),
        # a soft pool of lamp light on the wall
        ellipse(400, 150, 380, 200, fill={"radial": [400, 150, 380],
                                           "stops": [[0, "#fff6e4aa"], [1, "#fff6e400"]]}),
        rect(0, floor_y - 14, STAGE_W, 14, fill=WOOD_DARK),
        rect(0, floor_y - 14, STAGE_W, 4, fill=WOOD_LIGHT),
        rect(0, floor_y, STAGE_W, STAGE_H - floor_y, fill=linear(0, floor_y, 0, STAGE_H, (0, WOOD_LIGHT), (1, WOOD))),
    ]
    for i, x in enumerate(range(-40, STAGE_W, 120)):
        shift = 60 if i % 2 else 0
        items.append(path(f"M {x + shift} {floor_y} L {x + shift - 50} {STAGE_H}", stroke=WOOD_DARK, width=2))
    for y in (floor_y + 36, floor_y + 76):
        items.append(path(f"M 0 {y} L {STAGE_W} {y}", stroke=WOOD, width=2))
    return items


def dim_layer(alpha=0.55):
    """A veil over the whole stage that also swallows every tap behind a dialog."""
    return rect(0, 0, STAGE_W, STAGE_H, fill=DIM, alpha=alpha)


def card(x, y, w, h, fill=CREAM, radius=18):
    """A dialog or page card: soft shadow, darker outline, a lighter band along the top."""
    return [
        rect(x + 6, y + 8, w, h, fill="#00000040", radius=radius),
        rect(x, y, w, h, fill=fill, stroke=INK, width=3, radius=radius),
        rect(x + 10, y + 8, w - 20, 10, fill="#ffffff60", radius=5),
    ]


def button_art(w, h, label, face, shade, size=24, icon=None):
    """A raised button, its top-left at (0, 0): a darker base, the face, a highlight."""
    items = [
        rect(0, 5, w, h, fill=shade, stroke=INK, width=3, radius=h / 2.6),
        rect(0, 0, w, h - 3, fill=face, stroke=INK, width=3, radius=h / 2.6),
        rect(10, 5, w - 20, (h - 10) / 2.6, fill="#ffffff40", radius=(h - 10) / 5),
    ]
    if icon:
        items += icon
    if label:
        items.append(text(label, w / 2 + (14 if icon else 0), h / 2 - size * 0.62, size=size,
                          color="#ffffff", align="center", bold=True))
    items.append(hit(0, 0, w, h + 5))
    return still(*items)


def play_icon(cx, cy, r, color="#ffffff"):
    return [polygon([(cx - r * 0.6, cy - r), (cx + r, cy), (cx - r * 0.6, cy + r)], fill=color,
                    stroke=None)]


def star(cx, cy, r_out, r_in, fill=HONEY, stroke=INK):
    import math
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return polygon(pts, fill=fill, stroke=stroke, width=2.5)


def rate_button():
    """The rate button: a round badge with a star, 64 px, with its word below."""
    return still(
        ellipse(32, 35, 32, fill=TERRACOTTA_DARK, stroke=INK, width=3),
        ellipse(32, 32, 32, fill=HONEY, stroke=INK, width=3),
        ellipse(32, 24, 22, 12, fill="#ffffff50"),
        star(32, 33, 20, 9, fill="#fff3cf"),
        text("Rate", 32, 70, size=15, color=INK, align="center", bold=True),
        hit(-4, -4, 72, 92),
    )


def padlock(cx, cy, s=1.0, body=GREY_DARK, face=GREY):
    """A padlock, centred on its body."""
    w, h = 56 * s, 44 * s
    return [
        path(f"M {cx - 16 * s} {cy - h / 2} L {cx - 16 * s} {cy - h / 2 - 12 * s} "
             f"C {cx - 16 * s} {cy - h / 2 - 34 * s} {cx + 16 * s} {cy - h / 2 - 34 * s} "
             f"{cx + 16 * s} {cy - h / 2 - 12 * s} L {cx + 16 * s} {cy - h / 2}",
             stroke=INK, width=9 * s),
        path(f"M {cx - 16 * s} {cy - h / 2} L {cx - 16 * s} {cy - h / 2 - 12 * s} "
             f"C {cx - 16 * s} {cy - h / 2 - 34 * s} {cx + 16 * s} {cy - h / 2 - 34 * s} "
             f"{cx + 16 * s} {cy - h / 2 - 12 * s} L {cx + 16 * s} {cy - h / 2}",
             stroke="#c9c2bb", width=5 * s),
        rect(cx - w / 2, cy - h / 2, w, h, fill=face, stroke=INK, width=3, radius=8 * s),
        rect(cx - w / 2 + 5 * s, cy - h / 2 + 4 * s, w - 10 * s, 8 * s, fill="#ffffff50", radius=4 * s),
        ellipse(cx, cy - 2 * s, 6 * s, fill=INK),
        rect(cx - 2.5 * s, cy, 5 * s, 12 * s, fill=INK),
    ]


def key_icon(x, y, s=1.0, fill=HONEY):
    """An old key lying flat, its bow at (x, y)."""
    return [
        ellipse(x, y, 16 * s, fill=fill, stroke=INK, width=3),
        ellipse(x, y, 6 * s, fill=WALL_TOP, stroke=INK, width=2),
        rect(x + 14 * s, y - 5 * s, 52 * s, 10 * s, fill=fill, stroke=INK, width=3, radius=3),
        rect(x + 50 * s, y + 4 * s, 8 * s, 14 * s, fill=fill, stroke=INK, width=2.5),
        rect(x + 38 * s, y + 4 * s, 7 * s, 10 * s, fill=fill, stroke=INK, width=2.5),
    ]


def slide(name, symbol_name, frames, start, end, first=1, alpha=None, layer_name=None, step=2):
    """A layer whose instance moves from `start` to `end` (x, y) with eased motion over
    frames first..first+frames, a keyframe every `step` frames, tweened in between."""
    keys = []
    points = list(range(0, frames + 1, step))
    if points[-1] != frames:
        points.append(frames)
    for i, k in enumerate(points):
        t = eased(k, frames)
        x = round(start[0] + (end[0] - start[0]) * t, 2)
        y = round(start[1] + (end[1] - start[1]) * t, 2)
        extra = {}
        if alpha is not None:
            extra["alpha"] = round(alpha[0] + (alpha[1] - alpha[0]) * t, 3)
        keys.append(inst(first + k, symbol_name, name, x, y, tween=i < len(points) - 1, **extra))
    return layer(layer_name or (name or symbol_name), *keys)

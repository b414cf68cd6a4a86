"""The level's own pages around its room: the play page before it and the final page after
the escape. Both stand on the level's first view, dimmed (the view's symbol itself, resting
on its first frame), so the card reads as laid over the room the player is about to enter or
has just left.

The final page celebrates: a brass score plate the game counts up, a glow behind the card,
and a burst of stars and confetti that waits for the curtain's opening (its first frames are
empty) and then settles.
"""
import math

from kit import ellipse, inst, layer, linear, polygon, radial, rect, still, symbol, text
from _shell_art import CREAM, CREAM_DEEP, DIM, HONEY, INK, INK_SOFT, MOSS, TERRACOTTA, star

BRASS, BRASS_DARK, BRASS_LIGHT = "#c9953f", "#8a5f22", "#f1cf7f"
PLATE = "#2e2018"
BURST_FRAMES = 26


def _veil(alpha):
    return rect(0, 0, 800, 480, fill=DIM, alpha=alpha)


def _card(x, y, w, h):
    return [rect(x + 6, y + 9, w, h, fill="#00000055", radius=26),
            rect(x, y, w, h, fill=linear(0, y, 0, y + h, (0, CREAM), (1, CREAM_DEEP)),
                 stroke=INK, width=3, radius=26),
            rect(x + 14, y + 10, w - 28, 12, fill="#ffffff60", radius=6)]


def play_page():
    """Under the level's title and its buttons: the room dimmed, a card of 400 by 370."""
    return still(_veil(0.62), *_card(196, 52, 400, 370))


def _rays(cx, cy, n=14, r=430):
    out = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        out.append(polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                            (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                           fill=radial(cx, cy, r, (0, "#ffe3a0"), (1, "#ffe3a000")), alpha=0.2))
    return out


def _banner(cx, y, w):
    """The title's honey ribbon across the card's top, its tails folded behind."""
    h = 54
    x = cx - w / 2
    tail = 34
    return [polygon([(x - tail, y + 14), (x + 6, y + 14), (x + 6, y + h + 10), (x - tail, y + h + 10),
                     (x - tail + 14, y + h / 2 + 12)], fill="#b07a2a", stroke=INK, width=2.5),
            polygon([(x + w + tail, y + 14), (x + w - 6, y + 14), (x + w - 6, y + h + 10),
                     (x + w + tail, y + h + 10), (x + w + tail - 14, y + h / 2 + 12)],
                    fill="#b07a2a", stroke=INK, width=2.5),
            rect(x, y, w, h, fill=linear(0, y, 0, y + h, (0, "#f4c56c"), (1, HONEY)),
                 stroke=INK, width=3, radius=8),
            rect(x + 8, y + 6, w - 16, 8, fill="#ffffff55", radius=4),
            text("You escaped!", cx, y + 8, size=32, color=INK, align="center", bold=True)]


def _score_plate(x, y, w, h):
    """The brass plate around the final score (`total_txt` sits on its dark face)."""
    out = [rect(x - 10, y - 8 + 4, w + 20, h + 16, fill="#00000040", radius=18),
           rect(x - 10, y - 8, w + 20, h + 16, fill=linear(0, y - 8, 0, y + h + 8, (0, BRASS_LIGHT),
                                                             (0.5, BRASS), (1, BRASS_DARK)),
                stroke=INK, width=2.5, radius=18),
           rect(x, y, w, h, fill=linear(0, y, 0, y + h, (0, "#1f150f"), (1, PLATE)), stroke=INK,
                width=2, radius=12)]
    for sx in (x - 3, x + w + 3):
        for sy in (y + 4, y + h - 4):
            out += [ellipse(sx, sy, 3.2, fill=BRASS_DARK, stroke=INK, width=1)]
    return out


def final_page():
    """The final page under its score, its buttons and the curtain: the room dimmed, a warm
    glow, the card with its ribbon and the score plate."""
    return still(_veil(0.5), *_rays(396, 210), ellipse(396, 220, 300, 230,
                                                          fill=radial(396, 220, 300, (0, "#ffe9b455"), (1, "#ffe9b400"))),
                 *_card(196, 40, 400, 390), *_banner(396, 18, 300),
                 text("Final score", 396, 124, size=18, color=INK_SOFT, align="center", bold=True),
                 *_score_plate(286, 156, 220, 64))


# Stars fly out from the score plate, confetti drifts down beside the card: each piece one
# instance, tweened between a few keys, so the burst stays small.
_STARS = [(-150, -40, 1.0), (150, -40, 1.0), (-190, 20, 0.7), (190, 20, 0.7), (-120, 62, 0.6),
          (120, 62, 0.6), (-112, -84, 0.55), (112, -84, 0.55)]
_CONFETTI = [TERRACOTTA, MOSS, HONEY, "#6b8fa8", CREAM, "#c26aa0"]
_KEYS = (0, 6, 14, BURST_FRAMES - 1)  # burst frames with a key; tweened in between


def _star_piece():
    return still(star(0, 0, 16, 7, fill="#ffd45a"))


def _confetti_piece(colour):
    return still(rect(-7, -3.5, 14, 7, fill=colour, stroke=INK, width=1, radius=1.5))


def _burst_layer(name, symbol_name, at, wait):
    """A piece's layer: nothing until the burst, keys placed by `at(t)`, nothing after."""
    keys = [{"frame": 1}] if wait else []
    for i, k in enumerate(_KEYS):
        x, y, scale, rotation, alpha = at(k / (BURST_FRAMES - 1))
        keys.append(inst(wait + 1 + k, symbol_name, None, round(x, 2), round(y, 2),
                         tween=i < len(_KEYS) - 1, scaleX=round(scale, 3), scaleY=round(scale, 3),
                         rotation=round(rotation, 1), alpha=round(alpha, 3)))
    keys.append({"frame": wait + BURST_FRAMES + 1})
    return layer(name, *keys)


def _fade(t):
    return 1 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.45)


def celebration(wait):
    """The burst, played once as the final page appears: empty for the `wait` frames of the
    curtain's opening, then about 0.9 s of stars and confetti, then empty."""
    layers = []
    for i, (dx, dy, size) in enumerate(_STARS):
        def at(t, dx=dx, dy=dy, size=size):
            reach = 1 - (1 - t) ** 3
            return 396 + dx * reach, 188 + dy * reach, size * (0.3 + 0.7 * reach), 90 * t, _fade(t)
        layers.append(_burst_layer("star%d" % i, "ChromeSparkle", at, wait))
    for i in range(18):
        side = -1 if i % 2 else 1
        x0 = 396 + side * (150 + (i * 37) % 80)
        y0 = 30 + (i * 23) % 60
        def at(t, x0=x0, y0=y0, i=i):
            return (x0 + 14 * math.sin(t * 5 + i), y0 + 300 * t * (0.7 + 0.075 * (i % 5)), 1,
                    (i * 47 + 540 * t) % 360, _fade(t))
        layers.append(_burst_layer("confetti%d" % i, "ChromeConfetti%d" % (i % len(_CONFETTI)),
                                   at, wait))
    return symbol(layers, frames=wait + BURST_FRAMES + 1, plays_once=True)


def symbols(curtain_frames):
    """The pages' symbols; the burst waits `curtain_frames`, the curtain's opening."""
    out = {"ChromePlayPage": play_page(), "ChromeFinalPage": final_page(),
           "ChromeFinalCelebration": celebration(curtain_frames), "ChromeSparkle": _star_piece()}
    out.update({"ChromeConfetti%d" % k: _confetti_piece(c) for k, c in enumerate(_CONFETTI)})
    return out

"""What hides a clue until the action that sets its gate, for every room: a lock ignores its
answer until then, so its clue must not be legible before. Dirt that a sponge or a duster
wipes off is opaque and blotched, never a wash the clue shows through."""
import math

from kit import rect, path
from _drawing import shade


def grime(x, y, w, h, color, left=1.0, seed=0):
    """Dirt over a clue: an opaque coat with blotches of irregular outline, none alike, that
    hides what is under it until it is wiped away (`left` of it remains)."""
    if left <= 0:
        return []
    out = [rect(x, y, w, h, fill=color, alpha=round(left, 3), radius=3)]
    for i in range(9):
        k = (i * 7 + seed * 5) % 13
        r = 10 + k * 1.6  # the blotches stay on the surface they dirty
        cx = x + r + (w - 2 * r) * ((i * 0.37 + seed * 0.11) % 1)
        cy = y + r * 0.6 + (h - 1.2 * r) * ((i * 0.61 + k * 0.05) % 1)
        pts = " L ".join("%g %g" % (round(cx + r * (0.7 + 0.3 * ((j * 5 + k) % 4) / 3) * math.cos(a), 2),
                                     round(cy + r * 0.6 * (0.7 + 0.3 * ((j * 3 + k) % 4) / 3) * math.sin(a), 2))
                         for j, a in enumerate([t * math.pi / 4 for t in range(8)]))
        tone = shade(color, -0.12 if i % 3 else 0.18)
        out.append(path("M " + pts + " Z", fill=tone, alpha=round(left * 0.9, 3)))
    return out

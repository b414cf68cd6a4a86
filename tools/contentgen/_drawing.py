"""Drawing helpers that every level's art is made of, whatever its palette: the room area of
the stage, colours shaded lighter or darker, eased animation steps, arcs and wedges, and tap
areas a finger can hit."""
import math

from kit import polygon, hit, eased

# The room area: the stage left of the inventory panel (x 675), below the top bar (y 48).
ROOM_W = 675
STAGE_H = 480
CLOSE_CX = 337           # centre of a close-up: the room area between the top bar and Down
CLOSE_CY = 205


def shade(color, f):
    """The colour lightened (f > 0) or darkened (f < 0) by fraction f."""
    c = color.lstrip("#")
    alpha = c[6:8]
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    if f >= 0:
        r, g, b = (round(v + (255 - v) * f) for v in (r, g, b))
    else:
        r, g, b = (round(v * (1 + f)) for v in (r, g, b))
    return "#%02x%02x%02x%s" % (r, g, b, alpha)


def steps(n):
    """Eased progress values for an animation of n frames, ending at 1."""
    return [eased(i, n) for i in range(1, n + 1)]


def lerp(a, b, t):
    return a + (b - a) * t


# The smallest tap area, in stage pixels: at least 44 by 44 CSS pixels on the common phone
# held landscape (915 by 412 CSS pixels), where the stage is stretched 1.14 across and 0.86
# down. Across, 39 would do; the spots keep the 44 they always had.
MIN_TAP_W = 44
MIN_TAP_H = 52


def hit_box(x, y, w, h):
    """A tap area of at least MIN_TAP_W by MIN_TAP_H pixels, centred on the given box."""
    if w < MIN_TAP_W:
        x -= (MIN_TAP_W - w) / 2
        w = MIN_TAP_W
    if h < MIN_TAP_H:
        y -= (MIN_TAP_H - h) / 2
        h = MIN_TAP_H
    return hit(x, y, w, h)


def placed_hit(box, x, y, s, reach=(0, 0)):
    """The tap area of an object drawn at (x, y) scaled by s, over its zone box (x, y, w, h in
    the object's own frame), reaching `reach` (up, down) stage pixels further."""
    zx, zy, zw, zh = box
    up, down = reach
    return hit_box(x + zx * s, y + zy * s - up, zw * s, zh * s + up + down)


def arc_points(cx, cy, r, a0, a1, n=16):
    """Points along a circle from angle a0 to a1 (radians), for wedges and crescents."""
    return [(round(cx + r * math.cos(a0 + (a1 - a0) * i / n), 2), round(cy + r * math.sin(a0 + (a1 - a0) * i / n), 2))
            for i in range(n + 1)]


def wedge(cx, cy, r, a0, a1, **style):
    return polygon([(cx, cy)] + arc_points(cx, cy, r, a0, a1), **style)

"""The fittings every room's doors, drawers and boxes wear: knobs and keyholes (a lock that
takes a key shows where it goes), drawn in the caller's frame, lit from the upper left."""
from kit import ellipse, polygon
from _drawing import shade
from _materials import BRASS


def knob(cx, cy, r=5, color=BRASS):
    """A round knob with its glint."""
    return [ellipse(cx, cy, r, fill=color, stroke=shade(color, -0.45), width=1.5),
            ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=shade(color, 0.5))]


def keyhole(cx, cy, s=1.0, color="#1c120b"):
    """A keyhole cut in its plate: the round bit and the slot below it."""
    return [ellipse(cx, cy, 5 * s, fill=color),
            polygon([(cx - 3 * s, cy + 2 * s), (cx + 3 * s, cy + 2 * s), (cx + 4.5 * s, cy + 13 * s),
                     (cx - 4.5 * s, cy + 13 * s)], fill=color)]


def escutcheon(cx, cy, s=1.0, color=BRASS, ink="#33261c"):
    """A keyhole in a brass escutcheon, for a door that shows no other lock."""
    return [ellipse(cx, cy + 4 * s, 7 * s, 11 * s, fill=color, stroke=ink, width=1.5)] + keyhole(cx, cy - 1 * s, 0.5 * s)

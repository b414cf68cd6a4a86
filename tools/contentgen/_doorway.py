"""A door that swings on its side hinge, seen as a player sees it: the leaf turns toward the
room, its free edge sweeping toward the hinge and growing as it comes nearer, and every
panel, pane and fitting on it turns with it to the last frame. What lies beyond a doorway is
a clip of its own, shown only through the opening (masked by it)."""
import math

from kit import polygon

SWING = 78        # degrees the leaf turns when fully open
NEARER = 0.12     # how much taller the free edge looks, as a share of the leaf, once it has turned


class Leaf:
    """The leaf of a door hinged on its left edge at x, in the opening (x, y, w, h), turned by
    progress p from shut (0) to open (1)."""

    def __init__(self, x, y, w, h, p):
        a = math.radians(SWING * p)
        self.x, self.y, self.w, self.h = x, y, w, h
        self.turn = math.cos(a)          # the leaf's width as seen, a share of its own
        self.grow = h * NEARER * math.sin(a)

    def at(self, u, v):
        """The stage point of (u, v) on the leaf: u across from the hinge (0) to the free edge
        (1), v down from its top (0) to its foot (1). The eye is a little above the middle,
        so the free edge grows more at its foot than at its top."""
        top = self.y - 0.4 * self.grow * u
        foot = self.y + self.h + 0.6 * self.grow * u
        return round(self.x + self.w * self.turn * u, 2), round(top + (foot - top) * v, 2)

    def quad(self, u0, v0, u1, v1, **style):
        """The leaf's rectangle from (u0, v0) to (u1, v1) (a panel, a pane), as it lies on the leaf."""
        return polygon([self.at(u0, v0), self.at(u1, v0), self.at(u1, v1), self.at(u0, v1)], **style)

    def edge(self, depth, **style):
        """The leaf's free edge, its thickness coming into sight as it turns toward the room."""
        seen = depth * math.sqrt(max(0.0, 1 - self.turn ** 2))
        (x0, y0), (x1, y1) = self.at(1, 0), self.at(1, 1)
        return polygon([(x0, y0), (x0 + seen, y0 + 1), (x1 + seen, y1 - 1), (x1, y1)], **style)

    def squeeze(self):
        """How wide a round fitting looks across: it narrows as the leaf turns, never to a line."""
        return max(0.35, self.turn)

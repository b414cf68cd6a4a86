"""Containers that open, for every room: a box's top seen a little from above, its lid
swinging back on the hinges along its back edge to show its underside (a lining within a
rim), and the open mouth (the walls' rim round an inside with depth, where the reward sits
with its foot hidden by the front wall until it is taken). Drawn in the box's own frame."""
import math

from kit import polygon, rect, line, linear
from _drawing import shade, lerp

HINGE = "#9aa4ad"


class BoxTop:
    """The top of a box from x0 to x0 + w: its front edge at front_y, its back edge (the lid's
    hinge line) `depth` higher and `inset` narrower each side, the way a top is seen from
    above. The lid reaches `reach` from front edge to hinge before it is foreshortened, and
    swings back by `swing` degrees (past upright, resting)."""

    def __init__(self, x0, w, front_y, depth=28, inset=10, reach=48, swing=100, ink="#33261c"):
        self.x0, self.w, self.front, self.depth, self.inset = x0, w, front_y, depth, inset
        self.back = front_y - depth
        self.reach, self.swing, self.ink = reach, swing, ink

    def lid(self, color, p, lining):
        """The lid at opening progress p: closed it is the box's top, open it leans back and
        shows its lining. Returns its parts and the y of its top edge."""
        x0, w, inset_top, back, ink = self.x0, self.w, self.inset, self.back, self.ink
        a = math.radians(self.swing * p)
        # the front edge's place relative to the hinge: foreshortened depth plus height
        dy = self.depth * math.cos(a) - self.reach * math.sin(a)
        near = max(0.0, math.cos(a))  # how far forward the front edge still is (wider when nearer)
        fx0, fx1 = x0 - 4 + (inset_top + 4) * (1 - near), x0 + w + 4 - (inset_top + 4) * (1 - near)
        fy = back + dy
        hx0, hx1 = x0 + inset_top - 4, x0 + w - inset_top + 4
        lid = [polygon([(fx0, fy), (fx1, fy), (hx1, back), (hx0, back)], stroke=ink, width=2,
                       fill=shade(color, 0.12) if dy >= 0 else shade(color, -0.18))]
        if dy < -12:  # the inside faces the player: its lining within the rim, the front lip's edge
            t = min(1.0, (-dy - 12) / 30)
            rim = 9
            f = min(0.45, rim / -dy)  # the rim's share of the lid's height, front and back

            def toward(a, b, share):
                return lerp(a[0], b[0], share), lerp(a[1], b[1], share)
            front_l, front_r = (fx0 + rim, fy), (fx1 - rim, fy)
            back_l, back_r = (hx0 + rim, back), (hx1 - rim, back)
            inside = [toward(front_l, back_l, f), toward(front_r, back_r, f), toward(back_r, front_r, f * 0.6),
                      toward(back_l, front_l, f * 0.6)]
            lid += [polygon(inside, fill=lining, stroke=shade(color, -0.35), width=1.5, alpha=round(0.4 + 0.6 * t, 3)),
                    rect(fx0, fy - 7, fx1 - fx0, 8, fill=shade(color, 0.1), stroke=ink, width=1.5, radius=2)]
        # the two hinges along the back edge
        lid += [rect(x, back - 4, 16, 8, fill=HINGE, stroke=ink, width=1.2, radius=2) for x in (x0 + 40, x0 + w - 56)]
        return lid, min(fy, back)

    def sliding_lid(self, color, p, slats=0):
        """A lid that slides back in grooves along the box's top: it draws back and up past the
        hinge line as the mouth opens before it; with `slats`, a roll-top of that many slats.
        Returns its parts and the y of its top edge."""
        x0, w, inset, ink = self.x0, self.w, self.inset, self.ink
        s = self.depth * 1.1 * p
        k = s / self.depth  # the further back, the narrower it looks
        front, back = self.front - s, self.back - s
        fx0, fx1 = x0 - 2 + inset * k, x0 + w + 2 - inset * k
        bx0, bx1 = x0 + inset * (1 + k) - 2, x0 + w - inset * (1 + k) + 2
        lid = [polygon([(fx0, front), (fx1, front), (bx1, back), (bx0, back)], fill=shade(color, 0.12), stroke=ink,
                       width=2),
               rect(fx0, front - 1, fx1 - fx0, 6, fill=shade(color, -0.2), stroke=ink, width=1.2, radius=1),  # its lip
               rect((fx0 + fx1) / 2 - 14, front - 9, 28, 6, fill=shade(color, -0.35), radius=3)]  # the finger pull
        for i in range(1, slats):
            t = i / slats
            lid.append(line(lerp(fx0, bx0, t), lerp(front, back, t), lerp(fx1, bx1, t), lerp(front, back, t),
                            stroke=shade(color, -0.3), width=1.2))
        return lid, back

    def set_aside_lid(self, color, p):
        """A loose lid, lifted off and stood against the wall behind the box, its face to the
        player. Returns its parts and the y of its top edge."""
        x0, w, ink = self.x0, self.w, self.ink
        lift = min(1.0, p * 2)
        rest = max(0.0, p * 2 - 1)
        h = lerp(self.depth, self.reach * 1.3, rest)  # from the top seen flat to the face seen upright
        y1 = self.front - 40 * lift * (1 - rest) - (self.front - self.back) * rest
        y0 = y1 - h
        dx = 0.16 * w * rest
        out = [polygon([(x0 + dx, y1), (x0 + w + dx, y1), (x0 + w + dx - self.inset * rest, y0),
                        (x0 + dx + self.inset * rest, y0)], fill=shade(color, 0.05), stroke=ink, width=2)]
        out += [polygon([(x0 + dx + 4, lerp(y1, y0, t) - 1), (x0 + w + dx - 4, lerp(y1, y0, t) - 1),
                         (x0 + w + dx - 4, lerp(y1, y0, t) + 1), (x0 + dx + 4, lerp(y1, y0, t) + 1)],
                        fill=shade(color, -0.3)) for t in (0.33, 0.66)]  # the seams between its boards
        return out, y0

    def mouth(self, color, lining):
        """The open top: its walls' rim round the dark inside, the far wall's lining in sight."""
        xl, xr, front, back, inset = self.x0, self.x0 + self.w, self.front, self.back, self.inset
        rim = [(xl, front), (xr, front), (xr - inset, back), (xl + inset, back)]
        hole = [(xl + 9, front - 3), (xr - 9, front - 3), (xr - inset - 7, back + 4), (xl + inset + 7, back + 4)]
        return [polygon(rim, fill=shade(color, 0.2), stroke=self.ink, width=2),
                polygon(hole, fill=linear(0, back, 0, front, (0, "#5a4230"), (1, "#22160e"))),
                polygon(hole[2:] + [(hole[3][0] + 3, back + 12), (hole[2][0] - 3, back + 12)], fill=lining,
                        alpha=0.55)]

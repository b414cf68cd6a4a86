"""The materials of every room: wood with grain and bevels, metal with a sheen and screws,
glass with a highlight, leather and felt with stitching, paper with a fold, wicker woven on
its stakes.

Every surface is lit from the upper left (the one light of every room, see _light), so a
face is lighter at its top left, its bevel bright along the top and left edges and dark
along the bottom and right. Each helper draws in the caller's frame and returns a list of
shapes; a room passes its own colours, and its outline where it is not the common one.
"""
import math

from _drawing import shade
from kit import rect, ellipse, polygon, line, path, linear, radial

# The metals look the same in every room, and so does the outline unless a room passes its own.
INK = "#3a2618"
BRASS, BRASS_LIGHT, BRASS_DARK = "#d4a73c", "#f0cf6e", "#9c7420"
STEEL, STEEL_LIGHT = "#8d98a3", "#b9c3cc"


def _lit(x, y, w, h, color, spread=0.18):
    """A fill lit from the upper left: lighter there, darker at the lower right."""
    return linear(x, y, x + w * 0.35, y + h, (0, shade(color, spread)), (1, shade(color, -spread)))


def bevel(x, y, w, h, color, edge=4, radius=0):
    """Light top and left edges, dark bottom and right edges, inside a face."""
    if w < 12 or h < 12:
        return []
    e = min(edge, w / 4, h / 4)
    r = min(radius, e / 2)
    return [rect(x + 2, y + 2, w - 4, e, fill=shade(color, 0.35), alpha=0.8, radius=r),
            rect(x + 2, y + 2, e, h - 4, fill=shade(color, 0.2), alpha=0.6, radius=r),
            rect(x + 2, y + h - e - 2, w - 4, e, fill=shade(color, -0.3), alpha=0.8, radius=r),
            rect(x + w - e - 2, y + 2, e, h - 4, fill=shade(color, -0.2), alpha=0.6, radius=r)]


def grain(x, y, w, h, color, vertical=False, seed=0, density=14):
    """Wood grain: soft wavy lines along the board, with a knot now and then."""
    out = []
    if min(w, h) < 6:
        return out
    across, along = (w, h) if vertical else (h, w)
    n = max(2, int(across / density))
    dark = shade(color, -0.28)
    for i in range(n):
        k = (i * 7 + seed * 3) % 11
        c = (i + 0.5 + (k - 5) * 0.04) * across / n
        wob = 1.5 + k % 4
        a0, a1 = along * (0.02 + (k % 3) * 0.04), along * (0.98 - (k % 2) * 0.05)
        m1, m2 = a0 + (a1 - a0) * 0.33, a0 + (a1 - a0) * 0.66
        if vertical:
            d = "M %g %g C %g %g %g %g %g %g" % (x + c, y + a0, x + c + wob, y + m1, x + c - wob, y + m2, x + c,
                                                 y + a1)
        else:
            d = "M %g %g C %g %g %g %g %g %g" % (x + a0, y + c, x + m1, y + c - wob, x + m2, y + c + wob, x + a1,
                                                 y + c)
        out.append(path(d, stroke=dark, width=1.2, alpha=0.45))
    if along > 60 and across > 24:
        kx, ky = (x + w * 0.62, y + h * 0.38) if not vertical else (x + w * 0.4, y + h * 0.64)
        out.append(ellipse(kx, ky, 5 if not vertical else 3, 3 if not vertical else 5, stroke=dark, width=1.2,
                           alpha=0.5))
    return out


def wood(x, y, w, h, color, radius=4, vertical=False, seed=0, outline=INK, width=2.5):
    """A wooden board or block: lit face, grain, bevelled edges, dark outline."""
    radius = min(radius, max(0, min(w, h) / 2))
    return [rect(x, y, w, h, fill=_lit(x, y, w, h, color), radius=radius)] + \
        grain(x + 3, y + 3, w - 6, h - 6, color, vertical, seed) + bevel(x, y, w, h, color, 4, radius) + \
        [rect(x, y, w, h, stroke=outline, width=width, radius=radius)]


def screw(cx, cy, r=4, color=STEEL_LIGHT, turn=0.6):
    """A slotted screw head with a glint."""
    dx, dy = math.cos(turn) * r * 0.75, math.sin(turn) * r * 0.75
    return [ellipse(cx, cy, r, fill=radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, (0, "#ffffff"), (0.4, color),
                                           (1, shade(color, -0.4))), stroke=INK, width=1.2),
            line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=shade(color, -0.6), width=max(1, r * 0.35))]


def screws(x, y, w, h, inset=8, r=4, color=STEEL_LIGHT):
    return [s for cx, cy in ((x + inset, y + inset), (x + w - inset, y + inset), (x + inset, y + h - inset),
                             (x + w - inset, y + h - inset)) for s in screw(cx, cy, r, color, turn=0.4 + cx * 0.01)]


def sheen(x, y, w, h, radius=0):
    """The diagonal light streak across a polished metal face; on a square face it runs out to
    the face's edge (4 pixels past the streak's box), never beyond it."""
    foot = max(x - 4, x - w * 0.04) if radius == 0 else x
    return [polygon([(x + w * 0.18, y), (x + w * 0.34, y), (x + w * 0.12, y + h), (foot, y + h)],
                    fill="#ffffff", alpha=0.16),
            polygon([(x + w * 0.4, y), (x + w * 0.45, y), (x + w * 0.23, y + h), (x + w * 0.18, y + h)],
                    fill="#ffffff", alpha=0.12)]


def metal(x, y, w, h, color=STEEL, radius=4, with_screws=True, outline=INK, width=2.5):
    """A metal plate or case: brushed gradient, sheen streaks, bevel, screws at its corners."""
    radius = min(radius, max(0, min(w, h) / 2))
    fill = linear(x, y, x + w, y + h, (0, shade(color, 0.3)), (0.45, color), (0.55, shade(color, -0.08)),
                  (1, shade(color, -0.35)))
    out = [rect(x, y, w, h, fill=fill, radius=radius)] + sheen(x + 4, y + 4, w - 8, h - 8) + \
        bevel(x, y, w, h, color, 3, radius) + [rect(x, y, w, h, stroke=outline, width=width, radius=radius)]
    if with_screws and w > 40 and h > 40:
        out += screws(x, y, w, h, inset=max(7, min(w, h) * 0.07), r=max(3, min(w, h) * 0.025))
    return out


def brass_corner(x, y, s, flip_x=False, flip_y=False):
    """An L-shaped brass corner guard with a rivet."""
    fx, fy = (-1 if flip_x else 1), (-1 if flip_y else 1)
    pts = [(x, y), (x + fx * s, y), (x + fx * s, y + fy * s * 0.35), (x + fx * s * 0.35, y + fy * s * 0.35),
           (x + fx * s * 0.35, y + fy * s), (x, y + fy * s)]
    return [polygon(pts, fill=linear(x, y, x + fx * s, y + fy * s, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                    width=1.5)] + screw(x + fx * s * 0.18, y + fy * s * 0.18, max(1.5, s * 0.09), BRASS_LIGHT)


def glass(x, y, w, h, tint="#cfe6f0", radius=3, alpha=0.35):
    """A pane of glass: a faint tint with two white highlight bars across its upper left."""
    return [rect(x, y, w, h, fill=tint, alpha=alpha, radius=radius, stroke=shade(tint, -0.5), width=1.5),
            polygon([(x + w * 0.08, y + h * 0.55), (x + w * 0.5, y + h * 0.05), (x + w * 0.62, y + h * 0.05),
                     (x + w * 0.12, y + h * 0.72)], fill="#ffffff", alpha=0.45),
            polygon([(x + w * 0.2, y + h * 0.8), (x + w * 0.78, y + h * 0.12), (x + w * 0.83, y + h * 0.12),
                     (x + w * 0.25, y + h * 0.86)], fill="#ffffff", alpha=0.3)]


def stitching(x, y, w, h, color="#f0dcb0", dash=7, gap=5, radius=0):
    """A dashed seam around a leather or felt panel."""
    out = []
    for (x0, y0, x1, y1) in ((x, y, x + w, y), (x + w, y, x + w, y + h), (x + w, y + h, x, y + h), (x, y + h, x, y)):
        length = math.hypot(x1 - x0, y1 - y0)
        n = int(length // (dash + gap))
        for i in range(n):
            t0, t1 = (i * (dash + gap) + gap / 2) / length, (i * (dash + gap) + gap / 2 + dash) / length
            out.append(line(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0, x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1,
                            stroke=color, width=1.5, alpha=0.8))
    return out


def leather(x, y, w, h, color, radius=10):
    """Leather: a soft gradient, a gloss at the top, a stitched seam."""
    return [rect(x, y, w, h, fill=_lit(x, y, w, h, color, 0.22), stroke=INK, width=2.5, radius=radius),
            rect(x + w * 0.06, y + 4, w * 0.88, h * 0.16, fill="#ffffff", alpha=0.12, radius=radius / 2)] + \
        stitching(x + 7, y + 7, w - 14, h - 14)


def felt(x, y, w, h, color, radius=6):
    """Felt or baize: a matt face with a faint woven speckle."""
    out = [rect(x, y, w, h, fill=radial(x + w * 0.35, y + h * 0.3, max(w, h) * 0.8, (0, shade(color, 0.12)),
                                        (1, shade(color, -0.2))), stroke=INK, width=2, radius=radius)]
    for i in range(int(w * h / 900)):
        px, py = x + 6 + (i * 37) % max(1, int(w - 12)), y + 6 + (i * 23) % max(1, int(h - 12))
        out.append(rect(px, py, 2, 1, fill=shade(color, -0.3 if i % 2 else 0.25), alpha=0.5))
    return out


def paper(x, y, w, h, color="#f4ead2", fold=18):
    """A sheet of paper with its lower right corner folded over."""
    f = min(fold, w / 4, h / 4)
    return [polygon([(x, y), (x + w, y), (x + w, y + h - f), (x + w - f, y + h), (x, y + h)],
                    fill=linear(x, y, x + w, y + h, (0, shade(color, 0.3)), (1, shade(color, -0.06))), stroke=INK,
                    width=2.5),
            polygon([(x + w, y + h - f), (x + w - f, y + h - f), (x + w - f, y + h)], fill=shade(color, -0.18),
                    stroke=INK, width=1.5)]


def wicker(x, y, w, h, color, taper=16, row=12):
    """A woven basket's body from its rim at y down to its foot, `taper` narrower each side at
    the foot: rows of cane passing in front of and behind the upright stakes (each row's bumps
    a half-step from the last), a rolled rim along the top and the shade under its belly."""
    def side(t):  # the left and right edges at height t (0 the rim, 1 the foot)
        return x + taper * t * t, x + w - taper * t * t
    outline = [side(t)[0] for t in (0, 0.5, 1)]
    shape = "M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" % (
        x, y, outline[0], y + h * 0.55, outline[1], y + h * 0.9, outline[2], y + h,
        x + w - taper, y + h, x + w - taper * 0.25, y + h * 0.9, x + w, y + h * 0.55, x + w, y)
    out = [path(shape, fill=_lit(x, y, w, h, color, 0.2), stroke=INK, width=2.5)]
    dark, light = shade(color, -0.35), shade(color, 0.3)
    stakes = max(4, int(w / 22))
    for i in range(int((h - 10) / row)):  # each row one stroke of bumps, and its highlights another
        cy = y + 10 + (i + 0.5) * row
        x0, x1 = side((cy - y) / h)
        x0, x1 = x0 + 3, x1 - 3
        pitch = (x1 - x0) / stakes
        bumps, shine = [], []
        for j in range(stakes):
            bx = x0 + (j + (0.5 if i % 2 else 0)) * pitch
            bw = min(pitch, x1 - bx)
            if bw < 4:
                continue
            mid, lift = cy - row * 0.5, row * 0.42  # a strand's lens between two stakes
            bumps.append("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                bx, mid, bx + bw * 0.15, mid - lift, bx + bw * 0.85, mid - lift, bx + bw, mid,
                bx + bw * 0.85, mid + lift, bx + bw * 0.15, mid + lift, bx, mid))
            shine.append("M %g %g Q %g %g %g %g" % (bx + bw * 0.2, mid - lift * 0.45, bx + bw * 0.5, mid - lift * 0.8,
                                                   bx + bw * 0.78, mid - lift * 0.45))
        out += [path(" ".join(bumps), fill=shade(color, 0.08), stroke=dark, width=1.3),
                path(" ".join(shine), stroke=light, width=1.2, alpha=0.7)]
    out.append(path(shape, fill=linear(x, y, x, y + h, (0, "#00000000"), (0.55, "#00000000"), (1, "#00000048"))))
    out += [rect(x - 3, y - 2, w + 6, 12, fill=linear(0, y - 2, 0, y + 10, (0, light), (1, dark)), stroke=INK,
                 width=2, radius=6)]
    out.append(path(" ".join("M %g %g L %g %g" % (x + 4 + k * 14, y - 1, x + 12 + k * 14, y + 9)
                             for k in range(int(w / 14))), stroke=dark, width=1.2))  # the rim's twist
    return out


def hinge(x, y, h, color=BRASS):
    """A door hinge: a knuckle with two pins."""
    return [rect(x - 3, y, 6, h, fill=linear(x - 3, 0, x + 3, 0, (0, shade(color, 0.4)), (1, shade(color, -0.35))),
                 stroke=INK, width=1.2, radius=2),
            line(x - 3, y + h / 2, x + 3, y + h / 2, stroke=shade(color, -0.5), width=1)]

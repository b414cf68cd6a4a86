"""What each of Level 1's lock containers looks like: its silhouette and material, its door,
lid or drawer, and the fittings that make it one object and no other (a safe's wheel and
hinges, a trunk's domed lid and straps, a briefcase's handle and stitching...).

All drawn in the container's own frame (0, 0)-(w, h), lit from the upper left. _level1_locks
puts the lock plate on top and moves the door by the opening's progress.
"""
import math

from _level1_draw import *  # noqa: F401,F403
from _materials import wood, metal, glass, leather, felt, screws, hinge, brass_corner, grain, bevel

# spot -> how the case is made: its material, and where it differs from a plain box
CASES = {
    7: dict(material="metal", title="wall safe"),
    8: dict(material="wood", title="desk drawer"),
    10: dict(material="felt", title="dice box"),
    14: dict(material="painted", title="violet cabinet", crown=True, feet=True),
    16: dict(material="wood", title="travel trunk", dome=True),
    17: dict(material="metal", title="red switch box", hazard=True),
    18: dict(material="painted", title="green switch panel", glass=True),
    20: dict(material="wood", title="astronomical clock", arch=True, feet=True),
    24: dict(material="lacquer", title="music box", feet=True),
    26: dict(material="painted", title="shape box"),
    27: dict(material="leather", title="briefcase"),
    31: dict(material="painted", title="colour cabinet", pediment=True, feet=True, pane=True, color="#5f7f6a"),
    33: dict(material="enamel", title="blue switch box", vents=True),
    34: dict(material="metal", title="yellow switch box", hazard=True, glass=True),
    35: dict(material="wood", title="tile game box"),
}


def face(n, x, y, w, h, color, radius=6, seed=0):
    """A surface of the case in its material."""
    m = CASES[n]["material"]
    if m == "metal":
        return metal(x, y, w, h, color, radius=radius, with_screws=False)
    if m == "felt":
        return felt(x, y, w, h, color, radius=radius)
    if m == "leather":
        return leather(x, y, w, h, color, radius=radius + 6)
    if m == "enamel":  # glossy painted steel: a bright gloss along the top, rounded edges
        return [rect(x, y, w, h, fill=linear(x, y, x + w * 0.3, y + h, (0, shade(color, 0.35)), (0.5, color),
                                              (1, shade(color, -0.3))), stroke=INK, width=2.5, radius=radius + 6),
                rect(x + w * 0.08, y + 4, w * 0.84, h * 0.08, fill="#ffffff", alpha=0.35, radius=h * 0.04),
                ellipse(x + w * 0.16, y + h * 0.3, w * 0.03, h * 0.12, fill="#ffffff", alpha=0.2)]
    if m == "lacquer":
        return [rect(x, y, w, h, fill=linear(x, y, x, y + h, (0, shade(color, 0.3)), (0.5, color),
                                              (1, shade(color, -0.35))), stroke=INK, width=2.5, radius=radius),
                rect(x + 5, y + 5, w - 10, h - 10, stroke=BRASS, width=2, radius=max(1, radius - 3)),
                rect(x + w * 0.06, y + 3, w * 0.5, h * 0.12, fill="#ffffff", alpha=0.22, radius=radius / 2)]
    if m == "painted":
        return [rect(x, y, w, h, fill=linear(x, y, x + w * 0.4, y + h, (0, shade(color, 0.18)),
                                              (1, shade(color, -0.18))), radius=radius)] + \
            grain(x + 3, y + 3, w - 6, h - 6, color, vertical=h > w, seed=seed, density=22) + \
            bevel(x, y, w, h, color, 4, radius) + [rect(x, y, w, h, stroke=INK, width=2.5, radius=radius)]
    return wood(x, y, w, h, color, radius=radius, vertical=h > w * 1.2, seed=seed + n)


def body(n, w, h, color):
    """The case behind its door: silhouette, material, and the feet, crown or dome it stands
    with."""
    c = CASES[n]
    out = []
    if c.get("feet"):
        for fx in (w * 0.1, w * 0.9 - 14):
            out += [rect(fx, h - 4, 14, 14, fill=shade(color, -0.35), stroke=INK, width=2, radius=3)]
    if c.get("arch"):  # a clock case: the arched hood above the body holds the sun and moon dial
        r = w * 0.42
        yb, top, k = r * 0.9, -r * 0.1, 0.5523
        out.append(path("M 0 %g L 0 %g C 0 %g %g %g %g %g C %g %g %g %g %g %g L %g %g Z" % (
            h, yb, yb - k * r, w / 2 - k * w / 2, top, w / 2, top, w / 2 + k * w / 2, top, w, yb - k * r, w, yb, w, h),
            fill=linear(0, 0, w * 0.4, h, (0, shade(color, 0.2)), (1, shade(color, -0.2))), stroke=INK, width=2.5))
        out += grain(4, r * 0.9, w - 8, h - r * 0.9 - 4, color, vertical=True, seed=n)
    else:
        out += face(n, 0, 0, w, h, color, radius=8, seed=1)
    if c.get("pediment"):  # a triangular gable over the cabinet, with a turned finial
        gable = linear(0, -h * 0.16, 0, 2, (0, shade(color, 0.2)), (1, shade(color, -0.2)))
        out += [polygon([(-6, 2), (w + 6, 2), (w / 2, -h * 0.16)], fill=gable, stroke=INK, width=2.5),
                polygon([(w * 0.2, -2), (w * 0.8, -2), (w / 2, -h * 0.11)], fill=shade(color, -0.25)),
                ellipse(w / 2, -h * 0.16 - 5, 6, fill=BRASS, stroke=INK, width=1.5)]
    if c.get("crown"):  # a cornice across the cabinet's top
        out += [polygon([(-8, 0), (w + 8, 0), (w + 2, -12), (-2, -12)], fill=shade(color, 0.1), stroke=INK,
                        width=2.5),
                rect(-10, -18, w + 20, 7, fill=shade(color, -0.15), stroke=INK, width=2, radius=2)]
    if c["material"] in ("metal", "enamel"):
        out += screws(0, 0, w, h, inset=9 if c["material"] == "enamel" else 7, r=3.5)
    return out


def cavity_inside(n, x, y, w, h, color):
    """The inside, seen once the door, lid or drawer moves: dark, with a lining or a shelf."""
    lining = {10: "#1f5a3a", 24: "#7a1f3a", 27: "#5a3a2a", 35: "#243a3a"}.get(n)
    out = [rect(x, y, w, h, fill=linear(0, y, 0, y + h, (0, "#120a06"), (1, "#3a2618")), stroke=INK, width=2,
                radius=4)]
    if lining:
        out.append(rect(x + 4, y + 4, w - 8, h - 8, fill=linear(0, y, 0, y + h, (0, shade(lining, -0.5)),
                                                                (1, lining)), radius=3))
    else:  # a shelf at the back, and the case's shadow along the top
        out += [rect(x + 4, y + h * 0.72, w - 8, 5, fill=shade(color, -0.5)),
                rect(x + 2, y + 2, w - 4, h * 0.18, fill="#000000", alpha=0.35, radius=3)]
    return out


def door(n, x, y, w, h, color):
    """The door or drawer front, in the case's material; glass for the switch panels."""
    if CASES[n].get("glass"):  # a glass cover in its frame, the switches dim behind it
        return face(n, x, y, w, h, shade(color, -0.1), radius=4) + \
            [rect(x + 10, y + 10, w - 20, h - 20, fill="#0c1410", radius=3)] + \
            [rect(x + 16 + i * (w - 32) / 6, y + 18, (w - 32) / 6 - 6, h - 36, fill=shade(color, -0.45), radius=3)
             for i in range(6)] + glass(x + 10, y + 10, w - 20, h - 20, alpha=0.3)
    out = face(n, x, y, w, h, shade(color, 0.12), radius=5, seed=2)
    if CASES[n].get("pane") and w > 40:  # frosted glass in the door's upper half, a raised panel below
        return out + [rect(x + w * 0.14, y + h * 0.08, w * 0.72, h * 0.42, fill="#1c2a24", stroke=INK, width=2,
                           radius=4)] + glass(x + w * 0.14, y + h * 0.08, w * 0.72, h * 0.42, tint="#dfeee6",
                                                alpha=0.45) + \
            [rect(x + w * 0.14, y + h * 0.58, w * 0.72, h * 0.32, stroke=shade(color, -0.35), width=2, radius=4)]
    if CASES[n]["material"] in ("wood", "painted") and w > 40 and h > 40:  # a raised panel
        out += [rect(x + w * 0.12, y + h * 0.12, w * 0.76, h * 0.76, stroke=shade(color, -0.35), width=2,
                     radius=4),
                rect(x + w * 0.12 + 2, y + h * 0.12 + 2, w * 0.76 - 4, 3, fill="#ffffff", alpha=0.2)]
    if CASES[n]["material"] == "metal":
        out += screws(x, y, w, h, inset=6, r=3)
    return out


def lid(n, w, band, color):
    """The closed lid of a box: domed for the trunk, flat with a lip for the others."""
    if CASES[n].get("dome"):
        out = [path("M 0 %g L 0 %g C 0 %g %g %g %g %g C %g %g %g %g %g %g L %g %g Z" % (
            band, band * 0.4, -band * 0.25, w * 0.2, -band * 0.45, w / 2, -band * 0.45, w * 0.8, -band * 0.45, w,
            -band * 0.25, w, band * 0.4, w, band), fill=linear(0, -band * 0.45, 0, band, (0, shade(color, 0.3)),
                                                                (1, shade(color, -0.1))), stroke=INK, width=3)]
        for i in range(1, 4):
            yy = band * (0.9 - 0.3 * i)
            out.append(path("M 4 %g C %g %g %g %g %g %g" % (yy, w * 0.3, yy - band * 0.2, w * 0.7, yy - band * 0.2,
                                                         w - 4, yy), stroke=shade(color, -0.3), width=1.5,
                            alpha=0.7))
        return out
    return face(n, -4, 0, w + 8, band, shade(color, 0.15), radius=6, seed=3) + \
        [line(0, band, w, band, stroke=INK, width=2.5), rect(2, band - 4, w - 4, 3, fill="#000000", alpha=0.25)]


def lid_open(n, w, band, color, up):
    """The lid swung back: its underside above the box, lined inside."""
    lining = {10: "#2f7a4a", 24: "#9a2f4a", 27: "#7a5a3a"}.get(n, shade(color, 0.35))
    return [polygon([(0, 2), (w, 2), (w * 0.95, -up), (w * 0.05, -up)], fill=shade(color, -0.3), stroke=INK,
                    width=2.5),
            polygon([(w * 0.08, 0), (w * 0.92, 0), (w * 0.89, -up * 0.82), (w * 0.11, -up * 0.82)],
                    fill=linear(0, -up, 0, 0, (0, shade(lining, 0.2)), (1, shade(lining, -0.3)))),
            rect(w * 0.05, 0, w * 0.9, max(4, band * 0.35), fill="#1c130c", stroke=INK, width=2)]


def fittings(n, w, h, shown):
    """What makes the case this object: drawn over it while `shown` (the closed look, or
    always for fittings on the case itself)."""
    c = CASES[n]
    out = []
    if n == 7:  # the safe's handle wheel, and heavy hinges on the left
        if shown:
            cx, cy = w * 0.5, h * 0.8  # below the dial plate
            out += [ellipse(cx, cy, 18, fill=STEEL_LIGHT, stroke=INK, width=3)]
            for i in range(3):
                a = math.pi * i / 3
                out.append(line(cx - 22 * math.cos(a), cy - 22 * math.sin(a), cx + 22 * math.cos(a),
                                cy + 22 * math.sin(a), stroke=INK, width=5))
            out += [ellipse(cx, cy, 7, fill=STEEL, stroke=INK, width=2)]
        out += hinge(w * 0.08, h * 0.2, h * 0.16, STEEL) + hinge(w * 0.08, h * 0.64, h * 0.16, STEEL)
    elif n == 8:  # two brass drawer pulls
        if shown:
            for fx in (0.22, 0.78):
                out += [path("M %g %g C %g %g %g %g %g %g" % (w * fx - 14, h * 0.62, w * fx - 10, h * 0.75, w * fx + 10,
                                                             h * 0.75, w * fx + 14, h * 0.62), stroke=BRASS_DARK,
                             width=5),
                        ellipse(w * fx - 14, h * 0.62, 4, fill=BRASS, stroke=INK, width=1.2),
                        ellipse(w * fx + 14, h * 0.62, 4, fill=BRASS, stroke=INK, width=1.2)]
    elif n == 10:  # brass corners; a big white die inlaid in the lid
        out += brass_corner(0, h, 22, flip_y=True) + brass_corner(w, h, 22, flip_x=True, flip_y=True)
        if shown:
            d = h * 0.2
            out += [rect(w * 0.5 - d / 2, h * 0.04, d, d, fill="#ffffff", stroke=INK, width=2, radius=5),
                    ellipse(w * 0.5, h * 0.04 + d / 2, 3.5, fill="#c0392b")]
    elif n == 16:  # leather straps with buckles, brass corners
        for fx in (0.14, 0.8):
            out += [rect(w * fx, -h * 0.1 if shown else 0, 18, h * (1.1 if shown else 1), fill="#5a3010", stroke=INK,
                         width=2),
                    rect(w * fx + 3, h * 0.5, 12, 14, stroke=BRASS, width=2.5, radius=2)]
        out += brass_corner(0, h, 24, flip_y=True) + brass_corner(w, h, 24, flip_x=True, flip_y=True)
    elif n in (17, 34):  # a hazard stripe along the bottom, a lightning sign at the top
        out += _hazard(4, h - 20, w - 8, 14)
        if shown:
            out += _lightning(w * 0.5, h * 0.14)
    elif n == 18:  # a brass maker's plate on the cover
        out += [rect(w * 0.6, h * 0.12, w * 0.24, h * 0.1, fill=BRASS, stroke=INK, width=1.5, radius=3),
                line(w * 0.63, h * 0.17, w * 0.81, h * 0.17, stroke=BRASS_DARK, width=2)]
    elif n == 33:  # vent slots down the side, and a round meter on top
        out += [rect(w * 0.9, h * (0.2 + 0.1 * i), w * 0.05, 4, fill="#0c1420", radius=2) for i in range(6)]
        out += [ellipse(w * 0.5, h * 0.02, w * 0.11, fill=STEEL_LIGHT, stroke=INK, width=2.5),
                ellipse(w * 0.5, h * 0.02, w * 0.085, fill="#fffaf0", stroke=INK, width=1),
                line(w * 0.5, h * 0.02 + 3, w * 0.5 + w * 0.05, h * 0.02 - w * 0.05, stroke="#c8383a", width=2)]
    elif n == 20:  # the sun and moon dial in the hood: it turns with the sky, not with the hour
        r = w * 0.3
        cx, cy = w / 2, w * 0.42 * 0.9
        out += [ellipse(cx, cy, r, fill=linear(0, cy - r, 0, cy + r, (0, "#2a3f7a"), (1, "#7aa6d8")),
                        stroke=BRASS, width=4),
                ellipse(cx - r * 0.45, cy - r * 0.1, r * 0.26, fill="#f6d35a", stroke=INK, width=1.5),
                ellipse(cx + r * 0.38, cy - r * 0.12, r * 0.26, fill="#f4ead2", stroke=INK, width=1.2),
                ellipse(cx + r * 0.5, cy - r * 0.2, r * 0.22, fill="#3a5590")]
        out += [ellipse(cx + dx * r, cy + dy * r, 1.6, fill="#ffffff") for dx, dy in ((0.1, -0.6), (0.6, 0.3),
                                                                                       (-0.2, 0.55))]
    elif n == 24:  # the winding key at the side, a gold trim band
        out += [rect(w, h * 0.5, 10, 8, fill=BRASS, stroke=INK, width=1.5),
                ellipse(w + 18, h * 0.42, 8, 11, fill=BRASS_LIGHT, stroke=INK, width=2),
                ellipse(w + 18, h * 0.7, 8, 11, fill=BRASS, stroke=INK, width=2),
                ellipse(w + 14, h * 0.55, 5, fill=BRASS_DARK, stroke=INK, width=1.5)]
        if shown:  # a treble clef inlaid in the lid
            out += [ellipse(w * 0.5, h * 0.17, 9, 7, stroke=BRASS_LIGHT, width=3),
                    line(w * 0.5 + 6, h * 0.19, w * 0.5 + 6, h * 0.02, stroke=BRASS_LIGHT, width=3)]
    elif n == 26:  # a shape sorter's lid: four holes cut in it
        if shown:
            from _level1_values import shape_glyph
            out += [shape_glyph(v, w * (0.2 + 0.2 * (v - 1)), h * 0.15, 11, "#3a2210") for v in range(1, 5)]
    elif n == 27:  # the handle on top, two brass latches
        out += [path("M %g 0 C %g %g %g %g %g 0" % (w * 0.36, w * 0.36, -h * 0.28, w * 0.64, -h * 0.28, w * 0.64),
                     stroke=INK, width=12),
                path("M %g 0 C %g %g %g %g %g 0" % (w * 0.36, w * 0.36, -h * 0.28, w * 0.64, -h * 0.28, w * 0.64),
                     stroke="#4a3020", width=7)]
        out += [s for fx in (0.12, 0.78) for s in metal(w * fx, h * 0.2, w * 0.1, h * 0.14, BRASS, radius=3,
                                                         with_screws=False)]
    elif n == 31:  # a small brass palette in the gable: the cabinet of colours, no colour given away
        if shown:
            px, py, k = w * 0.5, -h * 0.065, 0.55
            out += [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                px - 24 * k, py, px - 24 * k, py - 20 * k, px + 24 * k, py - 20 * k, px + 24 * k, py, px + 24 * k,
                py + 16 * k, px - 6 * k, py + 6 * k, px - 24 * k, py), fill=BRASS, stroke=INK, width=1.5)]
            out += [ellipse(px + dx * k, py + dy * k, 3 * k, fill=BRASS_DARK) for dx, dy in ((-12, -5), (0, -9),
                                                                                           (12, -5))]
    elif n == 35:  # a chequered inlay on the game box's top
        for i in range(8):
            out.append(rect(w * 0.1 + i * w * 0.1, h * 0.03, w * 0.1, h * 0.06,
                            fill="#e8d8b0" if i % 2 else shade(WALNUT, -0.3)))
    return out


def _hazard(x, y, w, h):
    out = [rect(x, y, w, h, fill="#f2c12e", stroke=INK, width=1.5)]
    k = int(w // 14)
    for i in range(k):
        x0 = x + i * 14
        out.append(polygon([(x0, y + h), (x0 + 7, y), (x0 + 12, y), (x0 + 5, y + h)], fill="#2a2a2a"))
    return out


def _lightning(x, y):
    return [polygon([(x - 14, y - 12), (x + 14, y - 12), (x, y + 14)], fill="#f2d22e", stroke=INK, width=2),
            polygon([(x + 2, y - 8), (x - 4, y + 1), (x + 1, y + 1), (x - 3, y + 9), (x + 5, y - 2), (x, y - 2)],
                    fill=INK)]


def slide_cover(n, x, y, w, h, color):
    """The fixed part of a sliding case, over the pocket the door slides into."""
    return face(n, x, y, w, h, color, radius=4, seed=4) + screws(x, y, w, h, inset=8, r=3)

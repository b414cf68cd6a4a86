"""The one light every room is lit by: it falls from the upper left (the room's window or
lamp), so whatever stands casts a soft contact shadow at its foot, a little to the right;
whatever hangs casts one below and to the right of it; the wall darkens where it meets the
floor; and daylight through an opening is a glow with no rim. Soft edges are stacked
translucent shapes, so no edge of a shadow or a glow is ever seen."""
from kit import ellipse, rect, polygon, linear, radial

SHADE = "#1a0f08"          # the colour of every shadow, whatever the room's palette
SOFT_STEPS = (1.3, 1.0, 0.72, 0.45)  # the shadow's rings, widest first


def contact_shadow(cx, foot_y, half_w, depth=None, strength=0.34):
    """Under something standing with its foot at foot_y: darkest at the foot, fading out."""
    depth = depth if depth is not None else max(2.5, half_w * 0.14)
    a = round(strength / len(SOFT_STEPS), 3)
    return [ellipse(round(cx + half_w * 0.08, 2), round(foot_y, 2), round(half_w * k, 2), round(depth * k, 2),
                    fill=SHADE, alpha=a) for k in SOFT_STEPS]


def hang_shadow(x, y, w, h, radius=6, strength=0.24):
    """Behind something hung on a wall: its outline cast down and to the right."""
    off = max(2.0, min(w, h) * 0.035)
    a = round(strength / 3, 3)
    return [rect(round(x + off * (1 + i * 0.6) - i, 2), round(y + off * (1.3 + i * 0.8) - i, 2), w + 2 * i, h + 2 * i,
                 fill=SHADE, alpha=a, radius=radius + i) for i in range(3)]


def wall_foot(x0, x1, floor_y, depth=26, strength="40"):
    """The shade along the wall just above the floor, where the light reaches least."""
    return [rect(x0, floor_y - depth, x1 - x0, depth,
                 fill=linear(0, floor_y - depth, 0, floor_y, (0, SHADE + "00"), (1, SHADE + strength)))]


def glow(cx, cy, r, color="#fff6d8", strength=1.0):
    """A soft light round (cx, cy): brightest at its heart, gone at r, so it shows no rim."""
    a = max(0, min(255, round(200 * strength)))
    return [ellipse(cx, cy, r, fill=radial(cx, cy, r, (0, color + "%02x" % a), (0.55, color + "%02x" % (a // 3)),
                                           (1, color + "00")))]


def floor_spill(x, sill_y, w, reach, p, color="#fff3c8"):
    """Daylight through an opening of width w, lying on the floor in front of its sill at
    sill_y: it widens away from the opening and fades, stronger the wider it opens (p)."""
    out = []
    for i, k in enumerate((1.0, 0.7, 0.4)):
        spread = w * 0.25 * k
        out.append(polygon([(x + w * 0.1 * (1 - k), sill_y), (x + w - w * 0.1 * (1 - k), sill_y),
                            (x + w + spread, sill_y + reach * k), (x - spread * 0.4, sill_y + reach * k)],
                           fill=linear(0, sill_y, 0, sill_y + reach * k, (0, color + "%02x" % round(70 * p)),
                                       (1, color + "00"))))
    return out

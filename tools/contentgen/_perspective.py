"""One perspective for every room's floor: the eye stands at the middle of the stage, a
little above the furniture, so every floor's seams run to the same vanishing point and its
rows grow deeper toward the player."""
from kit import polygon, line

VANISH = (400, 150)   # where the floor's seams meet, in stage coordinates


def _along(x, y, floor_y):
    """Where the seam that leaves the wall's foot at x is at depth y."""
    vx, vy = VANISH
    return vx + (x - vx) * (y - vy) / (floor_y - vy)


def rows(floor_y, bottom, first=14, growth=1.35):
    """The y of each row's front edge, from the wall's foot down, deeper each row."""
    out, y, d = [floor_y], floor_y, first
    while y < bottom:
        y = min(bottom, y + d)
        out.append(round(y, 2))
        d *= growth
    return out


def tiles(x0, x1, floor_y, bottom, width, dark, alpha=0.55):
    """A chequered floor: every other tile of `width` at the wall's foot, in `dark`."""
    ys = rows(floor_y, bottom)
    out = []
    for j, (ya, yb) in enumerate(zip(ys, ys[1:])):
        for i, x in enumerate(range(int(x0), int(x1), int(width))):
            if (i + j) % 2 == 0:
                out.append(polygon([(_along(x, ya, floor_y), ya), (_along(x + width, ya, floor_y), ya),
                                    (_along(x + width, yb, floor_y), yb), (_along(x, yb, floor_y), yb)],
                                   fill=dark, alpha=alpha))
    return out


def seams(x0, x1, floor_y, bottom, width, color, stroke=1.5):
    """Floorboards' seams at `width` apart along the wall's foot, running toward the eye."""
    return [line(round(x, 2), floor_y, round(_along(x, bottom, floor_y), 2), bottom, stroke=color, width=stroke)
            for x in range(int(x0), int(x1) + 1, int(width))]

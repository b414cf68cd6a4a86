"""Level 1's fourteen dial locks and the tile board: their containers, lock faces and openings.

A lock spot's close-up has four labels: "a1" the closed container (tap the lock plate, the
`clickmc`), "a2" the lock face filling the close-up (dials `c1`.. or tokens `m1`..), "a3" the
container opening over eight eased frames, "a4" the open container with the reward item.
The room shows the same container small, closed or open.
"""
from _level1_draw import *  # noqa: F401,F403
from _frames import Inst, build
from _layout import centred, plate_windows
import _forms as forms
from _parts import shapes_at, fit
from _level1_items import item_symbol_name
from _level1_values import dial_name, value_name
from _level1_backdrops import backdrop, standing
import _level1_cases as cases
from kit import overshoot
from _level_facts import level_facts

OPEN_FRAMES = 12

# The locks' facts (dial sets, answers, rewards, names) are in the level's facts file; here is
# how each container looks. spot: object size (w, h), body colour, opening
LOOKS = {
    7: dict(size=(200, 190), body=STEEL_DARK, door="swing"),
    8: dict(size=(230, 120), body=WALNUT, door="drawer"),
    10: dict(size=(220, 130), body="#2a6a45", door="lift"),
    14: dict(size=(170, 230), body="#5c3470", door="swing"),
    16: dict(size=(250, 150), body="#7a5020", door="lift"),
    17: dict(size=(170, 170), body="#8c2426", door="swing"),
    18: dict(size=(240, 170), body="#2b6b2b", door="slide"),
    20: dict(size=(180, 230), body="#6e4a18", door="swing"),
    24: dict(size=(220, 140), body="#1f4f85", door="lift"),
    26: dict(size=(200, 140), body="#a85a10", door="lift"),
    27: dict(size=(250, 170), body="#3a3a3a", door="lift"),
    31: dict(size=(190, 210), body="#4a3270", door="swing"),
    33: dict(size=(200, 170), body="#1f4f95", door="swing"),
    34: dict(size=(200, 150), body="#8a6a10", door="slide"),
    35: dict(size=(220, 140), body="#245e5e", door="drawer"),  # the tile board
}
FACTS = level_facts(1)
LOCKS = {n: dict(LOOKS[n], sets=FACTS.faces(n), answer=FACTS.answer(n), reward=FACTS.reward(n)[0],
                 name=FACTS.name(n)) for n in FACTS.locks("dials")}
BOARD_SPOT = FACTS.locks("board")[0]
BOARD_START = FACTS.lock(BOARD_SPOT)["start"]
BOARD_GOAL = FACTS.lock(BOARD_SPOT)["goal"]
BOARD = dict(LOOKS[BOARD_SPOT], reward=FACTS.reward(BOARD_SPOT)[0], name=FACTS.name(BOARD_SPOT))


def spec(n):
    return BOARD if n == BOARD_SPOT else LOCKS[n]


# -- the container, drawn in its own frame (0, 0)-(w, h), opening by p from 0 to 1 --------------

def dial_grid(k):
    """Dials per row of a lock with k dials: the same grid on the plate in the room, on the
    closed container and on the lock face."""
    return {15: 8, 12: 6, 9: 5, 8: 4}.get(k, k)


def _dial_count(n):
    return len(BOARD_START) if n == BOARD_SPOT else len(LOCKS[n]["sets"])


def _plate_cells(x, y, w, h, n):
    """Centre and size of each dial's window on a lock plate, dial 1 first, row by row."""
    count = _dial_count(n)
    per_row = 3 if n == BOARD_SPOT else dial_grid(count)  # the board's plate shows its 3 by 3 tiles
    return [(left + cw / 2, top + ch / 2, cw, ch) for left, top, cw, ch in plate_windows(count, per_row, x, y, w, h)]


def _plate(x, y, w, h, n):
    """The lock plate on the container: brass-rimmed, in the theme colour, a window per dial."""
    theme = THEME[n]
    out = [rect(x - 3, y - 3, w + 6, h + 6, fill=linear(x, y, x, y + h, (0, BRASS_LIGHT), (1, BRASS_DARK)),
                stroke=INK, width=2, radius=8),
           rect(x, y, w, h, fill=theme, stroke=INK, width=1.5, radius=6),
           rect(x + 4, y + 4, w - 8, h - 8, fill=shade(theme, -0.35), radius=4)]
    for cx, cy, cw, ch in _plate_cells(x, y, w, h, n):
        out.append(rect(cx - cw * 0.4, cy - ch * 0.4, cw * 0.8, ch * 0.8, fill=CREAM, radius=2))
    return out


def _plate_values(n, solved):
    """What the plate's windows show: the dials' first values, or the solution once solved."""
    if n == BOARD_SPOT:
        return ["L1Token_%d" % v for v in (BOARD_GOAL if solved else BOARD_START)]
    return [value_name(s, v if solved else 1) for s, v in zip(LOCKS[n]["sets"], LOCKS[n]["answer"])]


def _plate_previews(n, x, y, scale, solved, box=None):
    """The dials' values in the plate's windows, so the closed lock shows what kind of answer
    it takes (digits, dice, notes, switches...) and the solved one its solution."""
    px, py, pw, ph = box or plate_box(n)
    out = []
    size = 76 if n == BOARD_SPOT else 68
    for symbol, (cx, cy, cw, ch) in zip(_plate_values(n, solved), _plate_cells(px, py, pw, ph, n)):
        out.append(Inst(symbol, None, x + cx * scale, y + cy * scale, scale=min(cw, ch) * 0.8 / size * scale))
    return out


def plate_box(n):
    w, h = spec(n)["size"]
    door = spec(n)["door"]
    if door == "lift":
        return (w * 0.3, h * 0.42, w * 0.4, h * 0.3)
    if door == "drawer":
        return (w * 0.3, h * 0.45, w * 0.4, h * 0.28)
    if door == "slide":  # on the fixed cover beside the sliding glass
        return (w * 0.52, h * 0.3, w * 0.4, h * 0.4)
    return (w * 0.25, h * 0.35, w * 0.5, h * 0.3)


def cavity(n):
    w, h = spec(n)["size"]
    if spec(n)["door"] == "slide":
        return (w * 0.06, h * 0.1, w * 0.4, h * 0.8)
    return (w * 0.08, h * 0.1, w * 0.84, h * 0.8)


def _drawer_front(n, p):
    """Where the drawer's front is at p: it comes out towards the viewer and drops a little."""
    cx, cy, cw, ch = cavity(n)
    grow = 1 + 0.12 * p
    dw, dh = cw * grow, ch * grow
    return cx - (dw - cw) / 2, cy + ch * 0.42 * p, dw, dh, grow


def container(n, p):
    s = spec(n)
    w, h = s["size"]
    body = cases.CASES[n].get("color", s["body"])
    cx, cy, cw, ch = cavity(n)
    px, py, pw, ph = plate_box(n)
    out = [rect(8, h - 6, w, 16, fill="#00000040", radius=8)]  # its shadow, down and to the right
    out += cases.body(n, w, h, body)
    door = s["door"]
    if door != "lift":  # the inside, seen once the door or drawer moves
        out += cases.cavity_inside(n, cx, cy, cw, ch, body)
    if door == "swing":
        dw = cw * max(0.06, 1 - 0.86 * p)
        out += cases.door(n, cx, cy, dw, ch, body)
        if p > 0.05:  # the door's inner edge shows as it turns
            out.append(rect(cx + dw, cy - 4 * min(p, 1), 10 * min(p, 1), ch + 8 * min(p, 1), fill=shade(body, -0.35),
                            stroke=INK, width=1.5))
        if p < 0.3:
            k = 1 - p / 0.3
            out += _plate(cx + (px - cx) * (dw / cw), py, pw * (dw / cw) * k + 1, ph, n) if k > 0.2 else []
        out += [rect(cx + 4, cy + ch * 0.2, 6, 16, fill=BRASS_DARK), rect(cx + 4, cy + ch * 0.7, 6, 16,
                                                                         fill=BRASS_DARK)]
    elif door == "slide":  # the glass slides right, into the pocket under the fixed cover
        shift = cw * 0.9 * p
        out += cases.door(n, cx + shift, cy, cw, ch, body)
        out += [rect(cx - 2, cy - 5, cw + 4, 5, fill=STEEL_DARK), rect(cx - 2, cy + ch, cw + 4, 5, fill=STEEL_DARK)]
        out += cases.slide_cover(n, cx + cw, cy - 8, w * 0.96 - cx - cw, ch + 16, body)
        out += _plate(px, py, pw, ph, n)
    elif door == "lift":
        band = h * 0.3
        if p > 0.02:  # the lid swings back: its underside rises above the box, the inside shows
            out += cases.lid_open(n, w, band, body, band * 1.5 * p)
        else:
            out += cases.lid(n, w, band, body)
        out += _plate(px, py, pw, ph, n)
        out += [rect(-4, band * 0.3, 8, 14, fill=BRASS, stroke=INK, width=1), rect(w - 4, band * 0.3, 8, 14,
                                                                                   fill=BRASS, stroke=INK, width=1)]
    else:  # drawer
        dx, dy, dw, dh, grow = _drawer_front(n, p)
        if p > 0.02:
            out.append(polygon([(cx, cy), (cx + cw, cy), (dx + dw, dy), (dx, dy)], fill=shade(body, -0.45),
                               stroke=INK, width=1.5))
        out += cases.door(n, dx, dy, dw, dh, body)
        out += _plate(dx + (px - cx) * grow, dy + (py - cy) * grow, pw * grow, ph * grow, n)
    out += cases.fittings(n, w, h, p < 0.02 or door in ("drawer", "slide"))
    return out


def _previews(n, p, x, y, scale):
    """The plate's values wherever the plate shows at p: on the closed lock; on a lid box's,
    a sliding case's cover and a drawer's front (moving with it) once open, as the solution."""
    door = spec(n)["door"]
    solved = p > 0
    if door == "drawer" and solved:
        dx, dy, _, _, grow = _drawer_front(n, p)
        cx, cy, _, _ = cavity(n)
        px, py, pw, ph = plate_box(n)
        box = (dx + (px - cx) * grow, dy + (py - cy) * grow, pw * grow, ph * grow)
        return _plate_previews(n, x, y, scale, True, box)
    if p == 0 or door in ("lift", "slide"):
        return _plate_previews(n, x, y, scale, solved)
    return []


def _container_parts(n, p, x, y, scale, reward_visible, reward_name=None):
    """A frame's parts: the container at (x, y) scaled, with the reward item inside once open."""
    parts = [[dict(s) for s in shapes_at(container(n, p), x, y, scale)]]
    previews = _previews(n, p, x, y, scale)
    parts += previews + [None] * (_dial_count(n) - len(previews))
    if reward_visible:
        cx, cy, cw, ch = cavity(n)
        if spec(n)["door"] == "drawer":  # in the gap above the pulled-out front
            ch = ch * 0.42
        elif spec(n)["door"] == "lift":  # peeking out of the open top
            cy, ch = -cw * 0.08, cw * 0.2
        parts.append(Inst(item_symbol_name(spec(n)["reward"]), reward_name, x + (cx + cw / 2) * scale,
                          y + (cy + ch / 2) * scale, scale=min(1.4, max(0.55, scale * 0.9))))
    return parts


# -- room and close-up clips ----------------------------------------------------------------

STANDS_ON = {7: "wall", 8: "floor", 10: "table", 14: "floor", 16: "floor", 17: "wall", 18: "wall", 20: "wall",
             24: "table", 26: "table", 27: "table", 31: "floor", 33: "wall", 34: "wall", 35: "table"}


def _opening(n):
    """The opening's progress, frame by frame: eased, running a little past open and
    settling back, as a lid or door does on its hinge."""
    return [overshoot(t, 0.06) for t in steps(OPEN_FRAMES)]


_fits = {}


def close_fit(n):
    """(x, y, scale, box) of the container in its close-up, every state inside the free area."""
    if n not in _fits:
        w, h = spec(n)["size"]
        frames = [_container_parts(n, p, 0, 0, 1, p > 0.84) for p in [0] + _opening(n)]
        _fits[n] = fit(frames, CLOSE_AREA, (CLOSE_CX - w * 0.6, CLOSE_CY + 10 - h * 0.6), min(430 / w, 290 / h))
    return _fits[n]


def room_clip(n, x, y, scale):
    """`m<n>_2`: "a1" the container closed, "a2" open with the reward item's picture."""
    reward = spec(n)["reward"]
    frames = [_container_parts(n, 0, x, y, scale, False),
              _container_parts(n, 1, x, y, scale, True, "obj%d_0" % reward)]
    return build(frames, labels={"a1": 1, "a2": 2})


def room_hit(n, x, y, scale):
    w, h = spec(n)["size"]
    return hit_box(x, y, w * scale, h * scale)


# The lock face's card: its outer edge on the free area's, the dials in its inner pane.
FACE_CARD = (80, 64, 516, 286)
DIAL_AREA = (104, 110, 572, 334)
DIAL_SIZE = {"switch": (48, 72), "hour": (64, 64), "minute": (64, 64), "compass": (64, 64)}


def _face_card(n, title, theme):
    x, y, w, h = FACE_CARD
    return tag_frame(x, y, w, h, theme, radius=16) + \
        [rect(x + 16, y + 16, w - 32, h - 32, fill=shade(theme, 0.8), radius=10),
         text(title.upper(), CLOSE_CX, y + 22, size=15, color=shade(theme, -0.5), align="center", bold=True)]


def _lock_face(n):
    """Frame "a2": the lock plate filling the close-up, with the dials `c1`.. in rows, every
    dial and its number inside the card's pane."""
    theme = THEME[n]
    sets = LOCKS[n]["sets"]
    k = len(sets)
    switches = sets[0].startswith("switch")
    per_row = dial_grid(k)
    rows = (k + per_row - 1) // per_row
    dw, dh = DIAL_SIZE.get("switch" if switches else sets[0], (56, 66))
    numbered = switches or k > 3
    label_h = 20 if numbered else 0
    x0, y0, x1, y1 = DIAL_AREA
    largest = 2.1 if (dw, dh) == (64, 64) else 1.5  # the round dials read best large
    sc = min(largest, ((x1 - x0) / per_row - 10) / dw, ((y1 - y0) / rows - label_h - 10) / dh)
    pitch = dw * sc + max(10, min(28, (x1 - x0) / per_row - dw * sc))
    row_h = (y1 - y0) / rows
    parts = backdrop("wall", 400) + [_face_card(n, spec(n)["name"], theme)]
    numbers = []
    for i, (x, _, r) in enumerate(centred(k, per_row, CLOSE_CX, 0, pitch, row_h)):
        y = y0 + r * row_h + (row_h - label_h) / 2
        parts.append(Inst(dial_name(sets[i]), "c%d" % (i + 1), x, y, scale=sc))
        numbers.append(text(str(i + 1), x, y + dh * sc / 2 + 4, size=12, color=shade(theme, -0.5),
                            align="center", bold=True))
    if numbered:
        parts.append(numbers)
    return parts


BOARD_CARD = (146, 62, 382, 290)
TILE_SCALE, TILE_PITCH = 0.92, 76


def _board_face():
    theme = THEME[35]
    x, y, w, h = BOARD_CARD
    parts = backdrop("table", 330) + [
        tag_frame(x, y, w, h, theme, radius=16) +
        [rect(x + 16, y + 16, w - 32, h - 32, fill=shade(theme, 0.8), radius=10),
         text("SWAP NEIGHBOURING TILES", CLOSE_CX, y + 22, size=13, color=shade(theme, -0.5), align="center",
              bold=True)]]
    top = y + 45 + 38 * TILE_SCALE
    for i in range(9):
        r, c = divmod(i, 3)
        parts.append(Inst("L1Token", "m%d" % (i + 1), CLOSE_CX + (c - 1) * TILE_PITCH, top + r * TILE_PITCH,
                          scale=TILE_SCALE))
    return parts


def close_clip(n):
    """`m<n>_1` of a lock spot: labels "a1" closed, "a2" lock face, "a3" opening, "a4" open."""
    x, y, s, box = close_fit(n)
    reward = spec(n)["reward"]
    back = standing(STANDS_ON[n], box[3])
    px, py, pw, ph = plate_box(n)
    closed = back + _container_parts(n, 0, x, y, s, False) + [
        Inst(hit_zone(max(pw * s, 120), max(ph * s, 90)), "clickmc", x + px * s - max(0, 120 - pw * s) / 2,
             y + py * s - max(0, 90 - ph * s) / 2)]
    face = _board_face() if n == BOARD_SPOT else _lock_face(n)
    # the reward shows once the opening has uncovered it
    opening = [back + _container_parts(n, p, x, y, s, p > 0.84) for p in _opening(n)]
    opened = back + _container_parts(n, 1, x, y, s, True, "obj%d_0" % reward)
    return forms.lock(closed, face, opening, opened)


TOKEN_COLOURS = ["#e8b020", "#5a7fd8", "#e05050", "#4caf50", "#9b59b6", "#ff8c42"]


def token_face(v, size=76):
    """Tile picture v of the board: a coloured tile with a white glyph (sun, moon, star, heart, leaf, drop)."""
    import math
    h = size / 2
    c = TOKEN_COLOURS[v - 1]
    out = [rect(-h + 3, -h + 4, size, size, fill="#00000050", radius=10),
           rect(-h, -h, size, size, fill=linear(0, -h, 0, h, (0, shade(c, 0.3)), (1, shade(c, -0.15))), stroke=INK,
                width=2.5, radius=10)]
    w = "#fffdf5"
    r = size * 0.24
    if v == 1:
        out.append(ellipse(0, 0, r * 0.7, fill=w, stroke=INK, width=1.5))
        for i in range(8):
            a = math.pi * i / 4
            out.append(line(math.cos(a) * r * 0.95, math.sin(a) * r * 0.95, math.cos(a) * r * 1.35,
                            math.sin(a) * r * 1.35, stroke=w, width=3))
    elif v == 2:
        outer = arc_points(0, 0, r, -math.pi * 0.4, math.pi * 1.4)
        inner = arc_points(r * 0.45, -r * 0.2, r * 0.8, math.pi * 1.15, -math.pi * 0.35)
        out.append(polygon(outer + inner, fill=w, stroke=INK, width=1.5))
    elif v == 3:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r * 1.2 if i % 2 == 0 else r * 0.5
            pts.append((math.cos(a) * rr, math.sin(a) * rr))
        out.append(polygon(pts, fill=w, stroke=INK, width=1.5))
    elif v == 4:
        out.append(path("M 0 %s C %s %s %s %s 0 %s C %s %s %s %s 0 %s Z" % (
            r * 1.1, -r * 1.6, -r * 0.1, -r * 0.6, -r * 1.3, -r * 0.35, r * 0.6, -r * 1.3, r * 1.6, -r * 0.1,
            r * 1.1), fill=w, stroke=INK, width=1.5))
    elif v == 5:
        out.append(path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            -r, r, -r * 1.2, -r * 0.4, r * 0.2, -r * 1.2, r, -r, r * 1.1, 0, 0, r * 1.2, -r, r), fill=w, stroke=INK,
            width=1.5))
        out.append(line(-r, r, r * 0.4, -r * 0.4, stroke=INK, width=1.5))
    else:
        pts = [(0, -1.3), (0.3, -0.6), (0.95, 0), (0.95, 0.4), (0.95, 1.0), (0.5, 1.2), (0, 1.2), (-0.5, 1.2),
               (-0.95, 1.0), (-0.95, 0.4), (-0.95, 0), (-0.3, -0.6), (0, -1.3)]
        d = "M %g %g" % (0, -1.3 * r) + "".join(
            " C " + " ".join("%g %g" % (x * r, y * r) for x, y in pts[i:i + 3]) for i in range(1, 13, 3)) + " Z"
        out.append(path(d, fill=w, stroke=INK, width=1.5))
    return out


def symbols():
    from kit import still
    out = {"L1Token_%d" % v: still(hit(-38, -38, 76, 76), *token_face(v)) for v in range(1, 7)}
    out["L1Token"] = build([[Inst("L1Token_%d" % v)] for v in range(1, 7)])
    for n in list(LOCKS) + [BOARD_SPOT]:
        out["L1Close%d" % n] = close_clip(n)
    return out

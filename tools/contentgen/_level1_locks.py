"""Level 1's fourteen dial locks and the tile board: their containers, lock faces and openings.

A lock spot's close-up has four labels: "a1" the closed container (tap the lock plate, the
`clickmc`), "a2" the lock face filling the close-up (dials `c1`.. or tokens `m1`..), "a3" the
container opening over eight eased frames, "a4" the open container with the reward item.
The room shows the same container small, closed or open.
"""
from _level1_draw import *  # noqa: F401,F403
from _level1_build import Inst, build, hit_zone
from _level1_parts import shapes_at
from _level1_items import item_symbol_name
from _level1_values import dial_name, value_name
from _level_facts import level_facts

OPEN_FRAMES = 8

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

def _plate_cells(x, y, w, h, n):
    """Centre and size of each dial's window on a lock plate, dial 1 first, row by row."""
    count = len(BOARD_START) if n == BOARD_SPOT else len(LOCKS[n]["sets"])
    per_row = 3 if n == BOARD_SPOT else min(count, 8)  # the board's plate shows its 3 by 3 tiles
    rows = (count + per_row - 1) // per_row
    cw, ch = (w - 12) / per_row, (h - 12) / rows
    return [(x + 6 + cw * (i % per_row) + cw / 2, y + 6 + ch * (i // per_row) + ch / 2, cw, ch) for i in range(count)]


def _plate(x, y, w, h, n):
    """The lock plate on the container: theme colour, with a window per dial."""
    theme = THEME[n]
    out = [rect(x, y, w, h, fill=theme, stroke=INK, width=2.5, radius=6),
           rect(x + 4, y + 4, w - 8, h - 8, fill=shade(theme, -0.35), radius=4)]
    for cx, cy, cw, ch in _plate_cells(x, y, w, h, n):
        out.append(rect(cx - cw * 0.4, cy - ch * 0.4, cw * 0.8, ch * 0.8, fill=CREAM, radius=2))
    return out


def _plate_previews(n, x, y, scale):
    """The dials' first values in the plate's windows, so the closed lock shows what kind of
    answer it takes (digits, dice, notes, switches...) before it is opened."""
    px, py, pw, ph = plate_box(n)
    out = []
    for i, (cx, cy, cw, ch) in enumerate(_plate_cells(px, py, pw, ph, n)):
        symbol = "L1Token_%d" % BOARD_START[i] if n == BOARD_SPOT else value_name(LOCKS[n]["sets"][i], 1)
        size = 76 if n == BOARD_SPOT else 68
        out.append(Inst(symbol, None, x + cx * scale, y + cy * scale, scale=min(cw, ch) * 0.8 / size * scale))
    return out


def _emblem(n, w, h, p):
    """What makes each container its own object: a safe's wheel, a trunk's straps..."""
    import math
    if n == 7:
        out = [ellipse(w * 0.72, h * 0.72, 16, fill=STEEL_LIGHT, stroke=INK, width=3)]
        for i in range(3):
            a = math.pi * i / 3
            out.append(line(w * 0.72 - 20 * math.cos(a), h * 0.72 - 20 * math.sin(a), w * 0.72 + 20 * math.cos(a),
                            h * 0.72 + 20 * math.sin(a), stroke=INK, width=4))
        return out
    if n in (8, 35):
        return []
    if n == 10:
        return [rect(w * 0.44, h * 0.05, 28, 28, fill="#ffffff", stroke=INK, width=2, radius=5)] + \
            [ellipse(w * 0.44 + x, h * 0.05 + y, 3, fill=INK) for x, y in ((8, 8), (14, 14), (20, 20))] \
            if p < 0.02 else []
    if n == 16:
        return [rect(w * 0.12, 0, 16, h, fill="#5a3010", stroke=INK, width=2),
                rect(w * 0.82, 0, 16, h, fill="#5a3010", stroke=INK, width=2)] + \
            [rect(x, y, 18, 18, fill=BRASS, stroke=INK, width=1.5) for x in (0, w - 18) for y in (h - 18,)]
    if n in (17, 18, 33, 34):
        x, y = w * 0.5, h * 0.16
        return [polygon([(x - 14, y - 12), (x + 14, y - 12), (x, y + 14)], fill="#f2d22e", stroke=INK, width=2),
                polygon([(x + 2, y - 8), (x - 4, y + 1), (x + 1, y + 1), (x - 3, y + 9), (x + 5, y - 2), (x, y - 2)],
                        fill=INK)]
    if n == 20:
        return [ellipse(w * 0.5, h * 0.2, 26, fill="#fffaf0", stroke=BRASS, width=4),
                line(w * 0.5, h * 0.2, w * 0.5, h * 0.2 - 18, stroke=INK, width=3),
                line(w * 0.5, h * 0.2, w * 0.5 + 12, h * 0.2 + 6, stroke=INK, width=3)]
    if n == 24:
        return [ellipse(w + 10, h * 0.6, 8, fill=BRASS, stroke=INK, width=2),
                rect(w + 6, h * 0.6 - 30, 8, 30, fill=BRASS, stroke=INK, width=2)] + \
            ([ellipse(w * 0.45, h * 0.2, 9, 7, fill=CREAM), line(w * 0.45 + 8, h * 0.2, w * 0.45 + 8, h * 0.2 - 26,
                                                               stroke=CREAM, width=4)] if p < 0.02 else [])
    if n == 26:
        from _level1_values import shape_glyph
        return [shape_glyph(v, w * (0.2 + 0.2 * (v - 1)), h * 0.15, 12, CREAM) for v in range(1, 5)] if p < 0.02 else []
    if n == 27:
        return [path("M %g 0 C %g %g %g %g %g 0" % (w * 0.36, w * 0.36, -h * 0.25, w * 0.64, -h * 0.25, w * 0.64),
                     stroke=INK, width=9),
                rect(w * 0.15, h * 0.22, 22, 14, fill=BRASS, stroke=INK, width=2),
                rect(w * 0.85 - 22, h * 0.22, 22, 14, fill=BRASS, stroke=INK, width=2)]
    if n == 31:
        from _level1_values import COLOURS
        return [ellipse(w * (0.3 + 0.13 * i), h * 0.2, 9, fill=c, stroke=INK, width=2)
                for i, c in enumerate(COLOURS[:4])]
    return knob(w * 0.8, h * 0.55, 8)


def plate_box(n):
    w, h = spec(n)["size"]
    door = spec(n)["door"]
    if door == "lift":
        return (w * 0.3, h * 0.42, w * 0.4, h * 0.3)
    if door == "drawer":
        return (w * 0.3, h * 0.45, w * 0.4, h * 0.28)
    return (w * 0.25, h * 0.35, w * 0.5, h * 0.3)


def cavity(n):
    w, h = spec(n)["size"]
    return (w * 0.08, h * 0.1, w * 0.84, h * 0.8)


def container(n, p):
    s = spec(n)
    w, h = s["size"]
    body = s["body"]
    cx, cy, cw, ch = cavity(n)
    px, py, pw, ph = plate_box(n)
    out = [rect(6, 8, w, h, fill="#00000050", radius=8)]
    out += box(0, 0, w, h, body, radius=8, width=3)
    door = s["door"]
    if door != "lift":  # the inside, seen once the door or drawer moves
        out.append(rect(cx, cy, cw, ch, fill=linear(0, cy, 0, cy + ch, (0, "#120a06"), (1, "#3a2618")), stroke=INK,
                        width=2, radius=4))
    if door == "swing":
        dw = cw * (1 - 0.86 * p)
        out += panel(cx, cy, dw, ch, shade(body, 0.12), radius=4)
        if p > 0.05:  # the door's inner edge shows as it turns
            out.append(rect(cx + dw, cy - 4 * p, 10 * p, ch + 8 * p, fill=shade(body, -0.35), stroke=INK, width=1.5))
        if p < 0.3:
            k = 1 - p / 0.3
            out += _plate(cx + (px - cx) * (dw / cw), py, pw * (dw / cw) * k + 1, ph, n) if k > 0.2 else []
        out += [rect(cx + 4, cy + ch * 0.2, 6, 16, fill=BRASS_DARK), rect(cx + 4, cy + ch * 0.7, 6, 16,
                                                                         fill=BRASS_DARK)]
    elif door == "slide":
        shift = cw * 0.7 * p
        out += panel(cx + shift, cy, cw, ch, shade(body, 0.12), radius=4)
        out += _plate(px + shift, py, pw, ph, n)
        out += [rect(cx, cy - 5, cw + shift, 5, fill=STEEL_DARK), rect(cx, cy + ch, cw + shift, 5, fill=STEEL_DARK)]
    elif door == "lift":
        band = h * 0.3
        if p > 0.02:  # the lid swings back: its underside rises above the box, the inside shows
            up = band * 1.5 * p
            out.append(polygon([(0, 2), (w, 2), (w * 0.95, -up), (w * 0.05, -up)], fill=shade(body, -0.3),
                               stroke=INK, width=2.5))
            out.append(polygon([(w * 0.1, 0), (w * 0.9, 0), (w * 0.87, -up * 0.8), (w * 0.13, -up * 0.8)],
                               fill=shade(body, 0.3)))
            out.append(rect(w * 0.05, 0, w * 0.9, band * 0.5 * p + 2, fill="#1c130c", stroke=INK, width=2))
        else:
            out += box(0, 0, w, band, shade(body, 0.15), radius=6, width=3)
            out.append(line(4, band, w - 4, band, stroke=INK, width=2))
        out += _plate(px, py, pw, ph, n)
        out += [rect(-4, band * 0.3, 8, 14, fill=BRASS), rect(w - 4, band * 0.3, 8, 14, fill=BRASS)]
    else:  # drawer: the front comes out towards the viewer and drops a little
        grow = 1 + 0.12 * p
        dw, dh = cw * grow, ch * grow
        dx, dy = cx - (dw - cw) / 2, cy + ch * 0.45 * p
        if p > 0.02:
            out.append(polygon([(cx, cy), (cx + cw, cy), (dx + dw, dy), (dx, dy)], fill=shade(body, -0.45),
                               stroke=INK, width=1.5))
        out += panel(dx, dy, dw, dh, shade(body, 0.12), radius=4)
        out += _plate(dx + (px - cx) * grow, dy + (py - cy) * grow, pw * grow, ph * grow, n)
    if door in ("lift", "drawer") or p < 0.3:
        out += _emblem(n, w, h, p if door in ("lift", "drawer") else 0)
    return out


def _container_parts(n, p, x, y, scale, reward_visible, reward_name=None):
    """A frame's parts: the container at (x, y) scaled, with the reward item inside once open."""
    parts = [[dict(s) for s in shapes_at(container(n, p), x, y, scale)]]
    if p == 0 or spec(n)["door"] == "lift":
        parts += _plate_previews(n, x, y, scale)
    if reward_visible:
        cx, cy, cw, ch = cavity(n)
        if spec(n)["door"] == "drawer":  # in the gap above the pulled-out front
            ch = ch * 0.45
        elif spec(n)["door"] == "slide":  # in the part the panel has uncovered
            cw = cw * 0.7
        elif spec(n)["door"] == "lift":  # peeking out of the open top
            cy, ch = -cw * 0.08, cw * 0.2
        parts.append(Inst(item_symbol_name(spec(n)["reward"]), reward_name, x + (cx + cw / 2) * scale,
                          y + (cy + ch / 2) * scale, scale=min(1.4, max(0.55, scale * 0.9))))
    return parts




# -- room and close-up clips ----------------------------------------------------------------

def close_scale(n):
    w, h = spec(n)["size"]
    return min(430 / w, 290 / h)


def close_origin(n):
    w, h = spec(n)["size"]
    s = close_scale(n)
    return CLOSE_CX - w * s / 2, CLOSE_CY + 10 - h * s / 2


def room_clip(n, x, y, scale):
    """`m<n>_2`: "a1" the container closed, "a2" open with the reward item's picture."""
    reward = spec(n)["reward"]
    frames = [_container_parts(n, 0, x, y, scale, False),
              _container_parts(n, 1, x, y, scale, True, "obj%d_0" % reward)]
    return build(frames, labels={"a1": 1, "a2": 2})


def room_hit(n, x, y, scale):
    w, h = spec(n)["size"]
    return hit_box(x, y, w * scale, h * scale)


def _lock_face(n):
    """Frame "a2": the lock plate filling the close-up, with the dials `c1`.. in rows."""
    theme = THEME[n]
    sets = LOCKS[n]["sets"]
    k = len(sets)
    switches = sets[0].startswith("switch")
    per_row = {15: 8, 12: 6, 9: 5, 8: 4}.get(k, k)
    rows = (k + per_row - 1) // per_row
    sc = 0.95 if k > 12 else (1.1 if switches else (1.5 if k <= 3 else 1.35 if k <= 4 else 1.1))
    pitch = (62 if switches else 66) * sc + 6
    row_h = (84 if switches else 90) * sc + 28
    top = CLOSE_CY + 14 - rows * row_h / 2
    parts = [backdrop(shade(spec(n)["body"], -0.6)),
             tag_frame(72, 60, 530, 290, theme, radius=16) +
             [rect(90, 78, 494, 254, fill=shade(theme, 0.8), radius=10),
              text(spec(n)["name"].upper(), CLOSE_CX, 84, size=15, color=shade(theme, -0.5), align="center",
                   bold=True)]]
    numbers = []
    for i in range(k):
        r, c = divmod(i, per_row)
        in_row = min(per_row, k - r * per_row)
        x = CLOSE_CX + (c - (in_row - 1) / 2) * pitch
        y = top + r * row_h + row_h / 2 + 6
        parts.append(Inst(dial_name(sets[i]), "c%d" % (i + 1), x, y, scale=sc))
        numbers.append(text(str(i + 1), x, y + 39 * sc + 2, size=12, color=shade(theme, -0.5),
                            align="center", bold=True))
    if switches or k > 3:
        parts.append(numbers)
    return parts


def _board_face():
    theme = THEME[35]
    parts = [backdrop(shade(BOARD["body"], -0.6)),
             tag_frame(142, 60, 390, 296, theme, radius=16) +
             [rect(160, 78, 354, 260, fill=shade(theme, 0.8), radius=10),
              text("SWAP NEIGHBOURING TILES", CLOSE_CX, 82, size=13, color=shade(theme, -0.5), align="center",
                   bold=True)]]
    for i in range(9):
        r, c = divmod(i, 3)
        parts.append(Inst("L1Token", "m%d" % (i + 1), CLOSE_CX + (c - 1) * 84, CLOSE_CY + 18 + (r - 1) * 82))
    return parts


def close_clip(n):
    """`m<n>_1` of a lock spot: labels "a1" closed, "a2" lock face, "a3" opening, "a4" open."""
    x, y = close_origin(n)
    s = close_scale(n)
    reward = spec(n)["reward"]
    back = backdrop()
    px, py, pw, ph = plate_box(n)
    closed = [back] + _container_parts(n, 0, x, y, s, False) + [
        Inst(hit_zone(max(pw * s, 120), max(ph * s, 90)), "clickmc", x + px * s - max(0, 120 - pw * s) / 2,
             y + py * s - max(0, 90 - ph * s) / 2)]
    face = _board_face() if n == BOARD_SPOT else _lock_face(n)
    # the reward shows once the opening has uncovered it
    opening = [[back] + _container_parts(n, p, x, y, s, p > 0.84) for p in steps(OPEN_FRAMES)]
    opened = [back] + _container_parts(n, 1, x, y, s, True, "obj%d_0" % reward)
    frames = [closed, face] + opening + [opened]
    return build(frames, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 3 + OPEN_FRAMES})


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

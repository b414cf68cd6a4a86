"""Level 3's 24 zoom spots in the forms their scripts drive: the spot clips `m<n>` (room look
on "a1", close-up `m<n>_1` on "a2", the changed look on "a3", spot 23's intermediate look on
"a4"), their close-ups and lock faces. Every spot clip stands at (0, 0) in its view clip and
draws in view coordinates; a close-up covers the room area when the spot comes to the front.

Answers, boards, rewards and forms come from the facts file; the clue spots draw their lock's
answer with the lock's own pictures.
"""
from _level3_draw import *  # noqa: F401,F403
from _frames import Inst, build
import _forms as forms
from _parts import place
from _level3_items import item_symbol_name
from _level3_values import dial_name, key_button_name, value
from _level_facts import level_facts
import _level3_objects as o

facts = level_facts(3)

# spot: drawing, room (x, y, scale), close-up scale, close-up centre shift, zone in the
# object's frame, backdrop
PLACES = {
    1: (o.crystal_lamp, (215, 232, 0.42), 1.15, (0, 10), (-70, -130, 140, 240), "table"),
    2: (o.gem_lantern, (130, 150, 0.5), 1.25, (0, 8), (-76, -120, 152, 216), "wall"),
    3: (o.weight_box, (470, 252, 0.33), 1.3, (0, 10), (-110, -70, 220, 150), "table"),
    4: (o.star_lamp_box, (540, 140, 0.42), 1.3, (0, 0), (-100, -100, 200, 200), "wall"),
    5: (o.star_drawer, (340, 262, 0.3), 1.5, (0, 10), (-90, -60, 180, 120), "table"),
    6: (o.key_console, (330, 135, 0.42), 1.4, (0, 22), (-130, -80, 260, 150), "shelf"),
    7: (o.slide_viewer, (440, 256, 0.28), 1.15, (10, 18), (-120, -70, 240, 140), "table"),
    8: (o.desk_surface, (250, 272, 0.4), 1.2, (0, 40), (-40, -30, 80, 60), "table"),
    9: (o.map_cabinet, (130, 262, 0.5), 1.05, (0, 0), (-80, -130, 160, 260), "floor"),
    10: (o.star_chest, (560, 368, 0.36), 1.3, (0, 20), (-124, -80, 248, 160), "floor"),
    11: (o.planet_rail, (545, 112, 0.36), 1.4, (0, 0), (-150, -60, 300, 120), "wall"),
    12: (o.compass_box, (120, 130, 0.45), 1.2, (0, 6), (-90, -125, 180, 225), "wall"),
    13: (o.drum_safe, (130, 330, 0.42), 1.2, (0, 0), (-100, -98, 200, 214), "floor"),
    14: (o.moon_plaque, (605, 118, 0.36), 1.2, (0, 0), (-110, -110, 220, 220), "wall"),
    15: (o.chart_tube, (545, 300, 0.38), 1.3, (-10, 0), (-150, -40, 300, 80), "wall"),
    16: (o.scroll_roller, (330, 106, 0.4), 1.2, (-12, 16), (-196, -124, 410, 74), "wall"),
    17: (o.gem_case, (300, 122, 0.4), 1.35, (0, 20), (-124, -90, 248, 170), "wall"),
    18: (o.orrery_cabinet, (440, 316, 0.5), 1.0, (0, 15), (-130, -150, 260, 270), "floor"),
    19: (o.constellation_chart, (440, 118, 0.4), 1.25, (0, 0), (-118, -108, 236, 216), "wall"),
    20: (None, (560, 186, 0.5), 2.2, (0, 0), (-30, -24, 60, 48), "shelf"),
    21: (o.trinket_box, (628, 184, 0.3), 1.4, (0, 20), (-94, -80, 188, 150), "shelf"),
    22: (o.compass_case, (290, 318, 0.3), 1.0, (0, -30), (-110, -110, 220, 220), "table"),
    23: (o.astro_clock, (600, 318, 0.5), 0.78, (0, 25), (-80, -200, 160, 350), "floor"),
    24: (None, (150, 250, 0.62), 0.75, (0, 0), (0, -60, 80, 140), "wall"),
}

REWARD_SCALE = 1.25  # a reward's pick-up in a close-up, 75 pixels a side

# Where a solved lock shows its answer on the open object: (x, y, scale, per row, pitch).
SOLUTION = {4: (0, -64, 0.36, 9, 18), 6: (0, 50, 0.3, 7, 24), 12: (0, -96, 0.3, 4, 20),
            13: (0, -60, 0.34, 3, 22), 14: (0, -86, 0.3, 2, 24), 17: (0, 66, 0.3, 3, 22)}


def _frame(n):
    _, _, cs, (dx, dy), _, _ = PLACES[n]
    return CLOSE_CX + dx, CLOSE_CY + dy, cs


def close_parts(n, parts, bg=True):
    x, y, cs = _frame(n)
    return ([backdrop(PLACES[n][5])] if bg else []) + place(parts, x, y, cs)


def room_parts(n, parts):
    _, (x, y, s), _, _, _, _ = PLACES[n]
    return place(parts, x, y, s)


def close_zone(n, name, box=None):
    x, y, cs = _frame(n)
    return LIBRARY.zone_at(name, box or PLACES[n][4], x, y, cs)


def room_hit(n):
    _, (x, y, s), _, _, zone, _ = PLACES[n]
    return [placed_hit(zone, x, y, s)]


def reward_insts(n, named, cs_local=None):
    """The reward pictures at the object's inside, in its own frame."""
    items = facts.reward(n)
    x0, y0 = o.INSIDE.get(n, (0, 0))
    cs = PLACES[n][2]
    out = []
    for i, k in enumerate(items):
        x = x0 + (2 * i - (len(items) - 1)) * 46 if len(items) > 1 else x0
        out.append(Inst(item_symbol_name(k), "obj%d_0" % k if named else None, x, y0, scale=REWARD_SCALE / cs))
    return out


def answer_of(n):
    lk = facts.lock(n)
    if lk["kind"] == "order":
        return lk["sequence"][:lk["required"]]
    return lk["answer"]


def faces_of(n):
    lk = facts.lock(n)
    return "key" if lk["kind"] == "order" else lk["faces"]


def solution(n):
    """The answer shown small on the open lock."""
    if n not in SOLUTION:
        return []
    x0, y0, s, per_row, pitch = SOLUTION[n]
    ans = answer_of(n)
    if n == 4:
        return [value(faces_of(n), v, x0 - 24 + 24 * (i % 3), y0 - 10 + 24 * (i // 3) - 10, s)
                for i, v in enumerate(ans)]
    k = min(per_row, len(ans))
    return [value(faces_of(n), v, x0 + (i - (k - 1) / 2) * pitch, y0, s) for i, v in enumerate(ans)]


# -- clue pictures, drawn from the lock they open ------------------------------------------------

def extras(n, p):
    """The pictures an object shows at a stage: its lamps, planets or discs, or (done) the
    clue it reveals, drawn from the lock that clue opens."""
    if n == 4 and p == 0:  # the panel's nine dark lamps on its front
        return [value("starLamp", 1, x * 0.8, y * 0.8, 0.72) for x, y in o.LAMP_GRID]
    if n == 11:  # the planets behind the glass: as they start, and in their order once open
        lock = facts.lock(11)
        cells = lock["start"] if p == 0 else lock["goal"]
        return [value("planet", v, (i - 1) * 80, -16, 0.62) for i, v in enumerate(cells)]
    if n == 18 and p > 0:  # both discs in their sockets
        return [Inst(item_symbol_name(part["item"]), None, *at) for part, at in
                zip(facts.spot_rows[18]["placed"], o.SOCKETS)]
    if p < 1:
        return []
    if n == 2:  # the lit lantern: the gem lock's gems, one per pane
        lock = facts.lock_of_gate(facts.spot_rows[2]["flag"])
        return [value("gem", v, x, y, 0.7) for v, (x, y) in zip(answer_of(lock), o.LANTERN_PANES)]
    if n == 7:  # the slide on the viewer's screen: the drum lock's numbers
        lock = facts.lock_of_gate(facts.spot_rows[7]["flag"])
        ans = answer_of(lock)
        return [value("drum", v, (i - (len(ans) - 1) / 2) * 62, 0, 0.95) for i, v in enumerate(ans)]
    if n == 16:  # the unrolled chart: the keys in the order they are played
        lock = facts.lock_of_gate(facts.spot_rows[16]["flag"])
        return [value("key", v, x, y, 0.62) for v, (x, y) in zip(answer_of(lock), o.SCROLL_CLUE)]
    if n == 22:  # the needle in: the compass lock's arrows in a row under the dial
        lock = facts.lock_of_gate(facts.spot_rows[22]["flag"])
        ans = answer_of(lock)
        return [value("arrow", v, (i - (len(ans) - 1) / 2) * 56, 142, 0.8) for i, v in enumerate(ans)]
    return []


def strip_under(n):
    """The brass strip the compass shows its arrows on."""
    return [brass_plate(-124, 112, 248, 60, 8)] if n == 22 else []


def chart_clue(close=True):
    """The constellation: lit stars joined by lines, read close up. From the room every star
    shows unlit, since the star lamp takes the pattern only once the chart has been looked at."""
    lock = facts.lock_of_gate(facts.spot_rows[19]["flag"])
    ans = answer_of(lock) if close else [1] * len(o.LAMP_GRID)
    pts = [(x * 1.1, y * 1.1) for x, y in o.LAMP_GRID]
    lit = [pt for pt, v in zip(pts, ans) if v == 2]
    lines = [[line(a[0], a[1], b[0], b[1], stroke=BRASS_LIGHT, width=3, alpha=0.7) for a, b in zip(lit, lit[1:])]]
    return lines + [value("starLamp", v, x, y, 0.85) for v, (x, y) in zip(ans, pts)]


def obj(n, p, q=0.0):
    draw = PLACES[n][0]
    shapes = draw(p, q) if n == 23 else draw(p)
    return [shapes] + ([strip_under(n)[0]] if n == 22 and p >= 1 else []) + extras(n, p)


# -- the forms -------------------------------------------------------------------------------

def spot_clip(n, looks, close_symbol, labels=None):
    """`m<n>`: frame 1 the room look, frame 2 the close-up, frames 3 and 4 the later looks."""
    frames = [looks[0] + [room_hit(n)], [Inst(close_symbol, "m%d_1" % n)]]
    for look in looks[1:]:
        frames.append(look + [room_hit(n)])
    labels = labels or {"a%d" % (i + 1): i + 1 for i in range(len(frames))}
    return build(frames, labels=labels)


def one_shot(n):
    """"a1" rest (the item is dropped on `hitMc`), "a2" eight frames of change, "a3" final."""
    first = close_parts(n, obj(n, 0)) + [close_zone(n, "hitMc")]
    anim = [close_parts(n, obj(n, p)) for p in steps(ANIM)]
    last = close_parts(n, obj(n, 1) + reward_insts(n, True))
    close = forms.one_shot(first, anim, last)
    looks = [room_parts(n, obj(n, 0)), room_parts(n, obj(n, 1) + reward_insts(n, True))]
    return close, looks


def item_in_view(n):
    k = facts.reward(n)[0]
    if n == 20:
        close = [backdrop("shelf")] + [Inst(item_symbol_name(k), "obj%d_0" % k, CLOSE_CX, 280, scale=2.2,
                                            rotation=-15)]
        look = [[], Inst(item_symbol_name(k), None, 560, 186, scale=0.55, rotation=-15)]
    else:
        x, y, cs = _frame(n)
        close = close_parts(n, obj(n, 0)) + [Inst(item_symbol_name(k), "obj%d_0" % k, x - 20, y + 30, scale=1.6)]
        look = [[], Inst(item_symbol_name(k), None, 250, 272, scale=0.45)]
    return forms.look(close), [look, [[], None]]


def look_to_learn(n):
    close = forms.look(close_parts(n, obj(n, 0) + chart_clue()))
    return close, [room_parts(n, obj(n, 0) + chart_clue(close=False))]


def _face_panel(n, w, h, color, title=None):
    x0, y0 = CLOSE_CX - w / 2, CLOSE_CY + 10 - h / 2
    return [backdrop(PLACES[n][5]),
            bevel(x0, y0, w, h, color, 18, 3) +
            [rect(x0 + 14, y0 + 44, w - 28, h - 58, fill="#00000040", radius=10)] +
            label_plate(CLOSE_CX, y0 + 10, (title or facts.spot_rows[n]["name"]).upper(), size=13)]


FACE_STYLE = {4: "#27304f", 6: WOOD, 11: WOOD_DARK, 12: WOOD, 13: BRASS_DARK, 14: "#26325e", 17: "#5a2a4a"}


def lock_face(n):
    """"a2": the lock plate filling the close-up with its elements `c1`..: click-cycle
    elements cycle through their set's pictures, the order keys press in."""
    lk = facts.lock(n)
    if lk["kind"] == "order":
        names = [key_button_name(b) for b in (1, 2, 3)]
        places = [(CLOSE_CX - 90 + 90 * i, CLOSE_CY + 26) for i in range(3)]
        scale = 1.2
    else:
        names = [dial_name(lk["faces"])] * len(lk["answer"])
        if n == 4:
            places = [(CLOSE_CX + x * 1.1, CLOSE_CY + 30 + y * 1.1) for x, y in o.LAMP_GRID]
            scale = 0.95
        else:
            k = len(names)
            pitch = 96 if k <= 3 else 84
            places = [(CLOSE_CX + (i - (k - 1) / 2) * pitch, CLOSE_CY + 30) for i in range(k)]
            scale = 1.25
    w = max(320, (max(x for x, _ in places) - min(x for x, _ in places)) + 80 * scale + 70)
    h = max(y for _, y in places) - min(y for _, y in places) + 80 * scale + 90
    parts = _face_panel(n, w, h, FACE_STYLE[n])
    for i, (name, (x, y)) in enumerate(zip(names, places), 1):
        parts.append(Inst(name, "c%d" % i, x, y, scale=scale))
    return parts


# -- token boards ----------------------------------------------------------------------------

BOARD_CELLS = {
    11: [(-100, 0), (0, 0), (100, 0)],
    3: [(-76 + 76 * (i % 3), -76 + 76 * (i // 3)) for i in range(9)],
    18: [(-150, -44), (-150, 44), (10, -44), (-70, -44), (-70, 44), (90, 44), (90, -44)],
}
BOARD_SCALE = {11: 1.25, 3: 1.0, 18: 1.12}
BOARD_CENTRE = {11: (CLOSE_CX, CLOSE_CY + 30), 3: (CLOSE_CX - 56, CLOSE_CY + 20), 18: (CLOSE_CX - 56, CLOSE_CY + 30)}
MOVE_HINT = {"exchange": "DRAG A PIECE ONTO ITS NEIGHBOUR TO SWAP", "emptyCell": "DRAG A WEIGHT INTO AN EMPTY PLACE"}
# The goal plate beside a board, in the board's own pictures: its centre and the scale of its cells.
GOAL_PLATE = {3: (CLOSE_CX + 194, CLOSE_CY + 30, 0.46, 0.46), 18: (CLOSE_CX + 194, CLOSE_CY + 30, 0.46, 0.8)}


def _grooves(n, cx, cy):
    """The channels between cells that may exchange, so the moves can be seen."""
    cells = BOARD_CELLS[n]
    out = []
    for i, near in enumerate(facts.lock(n)["neighbours"]):
        for j in near:
            if j - 1 > i:
                (ax, ay), (bx, by) = cells[i], cells[j - 1]
                out += [line(cx + ax, cy + ay, cx + bx, cy + by, stroke="#0c0a12", width=26),
                        line(cx + ax, cy + ay, cx + bx, cy + by, stroke=BRASS_DARK, width=4)]
    return out


def place_numbers(n, cx, cy):
    """Each place's number engraved just above its top-left corner, 1 onwards in the
    order the goal is read, so "places 7, 8, 9" can be found on the board. The orrery's
    goal is read along its plate, so its places go unnumbered."""
    if n == 18:
        return []
    half = 30 * BOARD_SCALE[n]
    return [text(str(i), cx + x - half, cy + y - half - 15, size=12, color=BRASS_LIGHT, bold=True)
            for i, (x, y) in enumerate(BOARD_CELLS[n], 1)]


def board_face(n, tokens_named=True, symbols=None):
    """The board with its tokens `m1`..: named on the puzzle face; on the opening and open
    faces, the goal shown as plain pictures."""
    lk = facts.lock(n)
    cx, cy = BOARD_CENTRE[n]
    cells = BOARD_CELLS[n]
    xs, ys = [x for x, _ in cells], [y for _, y in cells]
    w, h = max(xs) - min(xs) + 130, max(ys) - min(ys) + 150
    parts = [backdrop(PLACES[n][5])]
    x0, y0 = cx + min(xs) - 65, cy + min(ys) - 95
    parts.append(bevel(x0, y0, w, h, FACE_STYLE.get(n, WOOD_DARK), 18, 3) +
                 [rect(x0 + 14, y0 + 44, w - 28, h - 58, fill="#00000050", radius=10)] +
                 label_plate(x0 + w / 2, y0 + 10, facts.spot_rows[n]["name"].upper(), size=13) +
                 _grooves(n, cx, cy))
    parts.append(place_numbers(n, cx, cy))
    # How a token moves, engraved under the cells for a first-time player.
    parts.append([text(MOVE_HINT[lk["board"]], x0 + w / 2, cy + max(ys) + 30 * BOARD_SCALE[n] + 6, size=12,
                       color=BRASS_LIGHT, align="center", bold=True)])
    syms = symbols or lk["start"]
    for i, (x, y) in enumerate(cells):
        if tokens_named:
            parts.append(Inst(dial_name(lk["faces"]), "m%d" % (i + 1), cx + x, cy + y, scale=BOARD_SCALE[n]))
        else:
            parts.append(value(lk["faces"], syms[i], cx + x, cy + y, BOARD_SCALE[n]))
    if n in GOAL_PLATE:  # the goal engraved on a plate beside the board, clear of the Right arrow's place
        gx, gy, scale, down = GOAL_PLATE[n]
        mid = (min(xs) + max(xs)) / 2
        parts.append(brass_plate(gx - 80, gy - 84, 160, 170, 10) +
                     [text("SET THUS", gx, gy - 76, size=14, color=INK, align="center", bold=True),
                      rect(gx - 70, gy - 50, 140, 124, fill="#1d2446", stroke=INK, width=2, radius=6)])
        for i, (x, y) in enumerate(cells):
            parts.append(value(lk["faces"], lk["goal"][i], gx + (x - mid) * scale, gy + 12 + y * down, scale))
    return parts


def lock_spot(n):
    """"a1" closed (`clickmc`), "a2" the lock face, "a3" eight frames of opening, "a4" open."""
    lk = facts.lock(n)
    first = close_parts(n, obj(n, 0)) + [close_zone(n, "clickmc")]
    face = board_face(n) if lk["kind"] == "board" else lock_face(n)
    opening = [close_parts(n, obj(n, p) + solution(n)) for p in steps(ANIM)]
    last = close_parts(n, obj(n, 1) + solution(n) + reward_insts(n, True))
    close = forms.lock(first, face, opening, last)
    looks = [room_parts(n, obj(n, 0)), room_parts(n, obj(n, 1) + solution(n) + reward_insts(n, True))]
    return close, looks


def _placed(n, box):
    """Spot 18's discs `s_4`, `s_8` in their sockets (shown by the script from the flags)."""
    x, y, cs = box
    out = []
    for part, (sx, sy) in zip(facts.spot_rows[n].get("placed", []), o.SOCKETS):
        k = part["item"]
        out.append(Inst(item_symbol_name(k), "s_%d" % k, x + sx * cs, y + sy * cs, scale=cs * 1.0))
    return out


def _shrunk(parts, k):
    """Parts drawn on the stage, shrunk by k about the close-up's centre."""
    return place(parts, CLOSE_CX * (1 - k), (CLOSE_CY + 20) * (1 - k), k)


# The open container of a sliding board, seen close: its drawing and (x, y, scale).
OPEN_BODY = {3: (o.weight_box_open, (CLOSE_CX, CLOSE_CY + 10, 1.0)),
             18: (o.orrery_cabinet_open, (CLOSE_CX, CLOSE_CY + 15, 1.0))}
# Where the sunk board shows its solved pieces in the open container, in the container's
# frame: the board's centre, its cell spacing and picture scale, and the plate behind them.
SOLVED_AT = {3: ((0, -104), 1.0, 0.8, (-132, -2, 264, 10)), 18: ((15, -26), 0.5, 0.5, (-82, -66, 164, 80))}


def solved_board(n):
    """The solved board's pieces in their places at the back of the open container (empty
    places left out), on a ledge or plate: the lock shows its solution."""
    lk = facts.lock(n)
    (bx, by), spacing, scale, (px, py, pw, ph) = SOLVED_AT[n]
    empty = {lk.get("emptyFrame", 5), lk.get("highlightFrame", 4)} if lk["board"] == "emptyCell" else set()
    out = [brass_plate(px, py, pw, ph, 4) if ph > 20 else
           [rect(px, py, pw, ph, fill=linear(0, py, 0, py + ph, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                 width=1.5, radius=3)]]
    if ph > 20:
        out.append([rect(px + 8, py + 8, pw - 16, ph - 16, fill="#1d2446", stroke=INK, width=1.5, radius=4)])
    cells = BOARD_CELLS[n]
    mx = sum(x for x, _ in cells) / len(cells)
    for (x, y), v in zip(cells, lk["goal"]):
        if v not in empty:
            out.append(value(lk["faces"], v, bx + (x - mx) * spacing, by + y * spacing, scale))
    return out


def open_rewards(n):
    """The rewards `obj<k>_0` on the compartment's floor, side by side."""
    items = facts.reward(n)
    return [Inst(item_symbol_name(k), "obj%d_0" % k, (2 * i - (len(items) - 1)) * 50, 46, scale=REWARD_SCALE)
            for i, k in enumerate(items)]


def six_label(n):
    """"a1" closed (`clickmc`), "a2" the first face (`hitMc`: the handle, or the two discs),
    "a3" its animation, "a4" the board, "a5" the opening, "a6" open with the rewards."""
    lk = facts.lock(n)
    x, y, cs = _frame(n)
    if n == 18:
        big = (CLOSE_CX, 110, 1.5)  # the cabinet's front with its sockets, closer
        first = close_parts(n, obj(n, 0)) + _placed(n, (x, y, cs)) + [close_zone(n, "clickmc")]
        face = [backdrop("wall")] + place([o.orrery_cabinet(0, dome=False)], *big) + _placed(n, big) + \
            [Inst(hit_zone(290, 130), "hitMc", CLOSE_CX - 145, big[1] + 46 * big[2] - 65)]
        anim = [close_parts(n, obj(n, p)) for p in steps(ANIM)]  # back out: the planets turn
    else:
        big = (CLOSE_CX, CLOSE_CY + 10, 1.0)
        first = close_parts(n, obj(n, 0)) + [close_zone(n, "clickmc")]
        face = [backdrop("table")] + place([o.weight_box_front(0)], *big) + \
            [Inst(hit_zone(200, 110), "hitMc", CLOSE_CX - 100, CLOSE_CY - 30)]
        anim = []
        behind = board_face(n, tokens_named=False)  # the board the front comes away from
        for p in steps(ANIM):
            k = 1 - 0.85 * ease(p)  # pulled by its handle, the front comes away towards the player
            handle = Inst(item_symbol_name(facts.spot_rows[n]["item"]), None, 0, 10 - 14 * p, scale=2.2)
            front = place([o.weight_box_front(p), handle], big[0], big[1], 1.0)
            anim.append([backdrop("table")] + behind[1:] + _shrunk(front, k))
    board = board_face(n)
    draw, at = OPEN_BODY[n]
    body = [backdrop(PLACES[n][5])] + place([draw()], *at)
    opening = []
    for p in steps(ANIM):  # the solved board sinks into the container, its compartment behind
        parts = board_face(n, tokens_named=False, symbols=lk["goal"])
        opening.append(body + _shrunk(parts[1:], 1 - 0.9 * ease(p)))
    last = body + place(solved_board(n) + open_rewards(n), *at)
    close = forms.board_lock(first, face, anim, board, opening, last)
    looks = [room_parts(n, obj(n, 0)), room_parts(n, obj(n, 1) + reward_insts(n, True))]
    return close, looks


def two_stage(n):
    """Spot 23: "a1" (`hitMc`, the pendulum), "a2", "a3" (`hitMc`, the key), "a4", "a5"."""
    close = forms.chain(close_parts(n, obj(n, 0, 0)) + [close_zone(n, "hitMc", (-50, -36, 100, 150))],
                        [close_parts(n, obj(n, p, 0)) for p in steps(ANIM)],
                        close_parts(n, obj(n, 1, 0)) + [close_zone(n, "hitMc", (-60, 96, 120, 60))],
                        [close_parts(n, obj(n, 1, q)) for q in steps(ANIM)],
                        close_parts(n, obj(n, 1, 1) + reward_insts(n, True)))
    looks = [room_parts(n, obj(n, 0, 0)), room_parts(n, obj(n, 1, 1) + reward_insts(n, True)),
             room_parts(n, obj(n, 1, 0))]
    return close, looks


# -- the exit door -------------------------------------------------------------------------

def _door_close(p):
    """The lock plate large: the key turns in it."""
    parts = [backdrop("wall")] + place([o.exit_door_frame(), o.exit_door_leaf(0)], CLOSE_CX, CLOSE_CY + 6, 0.75)
    if p is not None:
        import math
        a = -math.pi / 2 * ease(p)
        kx, ky = CLOSE_CX + 49 * 0.75, CLOSE_CY + 6 + 18 * 0.75
        parts.append(Inst(item_symbol_name(facts.spot_rows[24]["item"]), None, kx + 14, ky, scale=0.9,
                          rotation=round(math.degrees(a), 2)))
    return parts


def exit_spot():
    n = 24
    first = _door_close(None) + [close_zone(n, "hitMc")]
    close = forms.one_shot(first, [_door_close(p) for p in steps(ANIM)], _door_close(1))
    rx, ry, rs = PLACES[n][1]
    door = forms.door(place([o.exit_door_leaf(0)], rx, ry, rs),
                      [place([o.exit_door_leaf(p)], rx, ry, rs) for p in steps(ANIM)],
                      place([o.exit_door_leaf(1)], rx, ry, rs))
    frame = place([o.exit_door_frame()], rx, ry, rs)
    room = build([frame + place([o.exit_door_leaf(0)], rx, ry, rs), frame + [Inst("L3ExitDoor", "door")]],
                 labels={"a1": 1, "a2": 2})
    spot = build([[Inst("L3Room24", "m24_2"), room_hit(n)],
                  [None, None, Inst("L3Close24", "m24_1")]], labels={"a1": 1, "a2": 2})
    return {"L3Close24": close, "L3ExitDoor": door, "L3Room24": room, "L3Spot24": spot}


def symbols():
    out = {}
    out.update(exit_spot())
    for n, row in facts.spot_rows.items():
        form = row["form"]
        if n == 24:
            continue
        if form in ("itemOneShot", "sharedItemOneShot"):
            close, looks = one_shot(n)
        elif form == "itemInView":
            close, looks = item_in_view(n)
        elif form == "lookToLearn":
            close, looks = look_to_learn(n)
        elif form == "lock":
            close, looks = lock_spot(n)
        elif form == "sixLabelLock":
            close, looks = six_label(n)
        elif form == "twoStageChain":
            close, looks = two_stage(n)
        else:
            raise SystemExit("level 3 spot %d: no art for the form %s" % (n, form))
        out["L3Close%d" % n] = close
        out["L3Spot%d" % n] = spot_clip(n, looks, "L3Close%d" % n)
    return out

"""Level 1's 36 zoom spots: the spot clips `m<n>`, their room-view clips `m<n>_2` and their
close-up clips `m<n>_1`, in the forms the hotspot scripts drive.

Every spot clip stands at (0, 0) in its view clip and draws in view coordinates, so its
close-up (frame "a2") covers the room area when the spot is brought to the front.
"""
from _level1_draw import *  # noqa: F401,F403
from _frames import Inst, build
import _forms as forms
from _parts import place, fit
from _level1_items import item_symbol_name
from _level1_backdrops import backdrop, standing
from _materials import wood
import _level1_locks as locks
import _level1_objects as o
from _level_facts import level_facts

FACTS = level_facts(1)
reward_of = FACTS.first_reward

ANIM = 24  # frames of every opening, sliding or reveal: each of its motions gets eight or more
# The wire is cut, then the lid opens. The exit's key turn and the fortune machine keep eight
# frames: the door's hand-off to the end of the level and the machine's replays are timed on them.
ANIM_OF = {29: 36, 5: 8, 25: 8}
EXIT_DOOR_FRAMES = 8
EVEN = {25, 29}  # objects whose stages ease themselves: their progress runs evenly

# Which view holds each spot is in the level's facts; here is where and how large it is drawn.
# spot: (room x, room y, room scale, close-up scale, drop/tap zone in the object's frame)
PLACES = {
    1: (290, 245, 0.36, 1.35, (-80, -120, 160, 240)),
    2: (438, 145, 0.28, 1.5, (-110, -70, 220, 150)),
    3: (560, 235, 0.26, 1.5, (-110, -80, 220, 160)),
    4: (555, 133, 0.36, 1.5, (-110, -90, 220, 180)),
    5: (0, 0, 1, 1.25, (-120, -120, 240, 240)),
    6: (310, 112, 0.42, 1.35, (-140, -100, 280, 200)),
    9: (560, 293, 0.25, 1.0, None),
    11: (370, 118, 0.32, 1.25, (-80, -130, 160, 260)),
    12: (410, 245, 0.26, 1.15, (-90, -60, 190, 160)),
    13: (240, 328, 0.3, 1.3, (-90, -40, 180, 150)),
    15: (140, 228, 0.4, 1.4, (-74, -50, 148, 110)),
    19: (490, 240, 0.3, 1.15, (-40, -130, 80, 240)),
    21: (130, 245, 0.25, 1.3, (-150, -90, 300, 190)),
    22: (50, 343, 0.3, 1.4, (-60, -40, 120, 120)),
    23: (335, 120, 0.55, 1.35, (-120, -120, 240, 240)),
    25: (485, 306, 0.4, 1.05, (-100, -140, 200, 290)),
    28: (300, 252, 0.22, 1.3, None),
    29: (170, 353, 0.26, 1.4, (-140, -90, 280, 180)),
    30: (375, 160, 0.48, 0.85, (-200, -230, 400, 360)),
    32: (300, 300, 0.3, 1.2, (-90, -124, 180, 244)),
    36: (170, 250, 0.42, 1.25, (-200, -60, 400, 170)),
}

# Lock spots: (room x, room y, room scale)
LOCK_PLACES = {
    7: (400, 200, 0.45), 8: (502, 335, 0.48), 10: (280, 220, 0.38), 14: (525, 250, 0.5),
    16: (310, 298, 0.44), 17: (225, 80, 0.4), 18: (540, 86, 0.4), 20: (440, 56, 0.42),
    24: (180, 214, 0.4), 26: (540, 262, 0.38), 27: (335, 298, 0.4), 31: (540, 272, 0.45),
    33: (56, 80, 0.4), 34: (150, 86, 0.4), 35: (440, 262, 0.36),
}

# Close-ups whose object stands off centre, to leave room for the clue it shows.
CLOSE_SHIFT = {1: (150, 0), 19: (-175, 20), 12: (0, 40), 30: (0, 36)}

# Where each close-up's object stands: the backdrop behind it (see _level1_backdrops).
STANDS_ON = {1: "table", 2: "table", 3: "wall", 4: "table", 5: "wall", 6: "wall", 9: "table", 11: "wall",
             12: "table", 13: "floor", 15: "wall", 19: "table", 21: "table", 22: "wall", 23: "wall",
             25: "floor", 28: "table", 29: "floor", 30: "floor", 32: "floor", 36: "floor"}

# A spot with a clue beside its object keeps the object to its side of the close-up.
AREA_OF = {1: (400, 52, 608, 362), 19: (68, 52, 262, 362)}

ONE_SHOTS = {1: o.obj_1, 2: o.obj_2, 3: o.obj_3, 4: o.obj_4, 11: o.obj_11, 12: o.obj_12, 13: o.obj_13,
             19: o.obj_19, 21: o.obj_21, 22: o.obj_22, 23: o.obj_23, 25: o.obj_25, 29: o.obj_29, 30: o.obj_30,
             32: o.obj_32, 36: o.obj_36}
CLUES = {1: o.clue_1, 19: o.clue_19}


def spots_of_view(v):
    return FACTS.spots_of_view(v) if v else []


def _name_reward(parts, k):
    """The reward's picture in a rest frame becomes the named pick-up `obj<k>_0`."""
    for part in parts:
        if isinstance(part, Inst) and part.symbol_name == item_symbol_name(k):
            part.name = "obj%d_0" % k
    return parts


def _anim(n):
    return ANIM_OF.get(n, ANIM)


def _progress(n):
    """The object's progress, frame by frame through its animation."""
    k = _anim(n)
    return [i / k for i in range(1, k + 1)] if n in EVEN else steps(k)


def _frames_of(n, obj):
    """Every state the object passes through in its close-up, for fitting it."""
    if n == 15:
        return [obj(p, 0) for p in [0] + steps(ANIM)] + [obj(1, q) for q in steps(ANIM)]
    return [obj(p) for p in [0] + _progress(n)]


_placements = {}


def placement(n, obj):
    """(x, y, scale) of spot n's object in its close-up: as large as its close-up scale, and
    with every frame inside its free area."""
    if n not in _placements:
        _, _, _, cs, _ = PLACES[n]
        dx, dy = CLOSE_SHIFT.get(n, (0, 0))
        _placements[n] = fit(_frames_of(n, obj), AREA_OF.get(n, CLOSE_AREA), (CLOSE_CX + dx, CLOSE_CY + 10 + dy), cs)
    return _placements[n]


def _close(n, obj, p, *more):
    clue = CLUES.get(n)
    x, y, s, box = placement(n, obj)
    # the mouse hole is cut into the skirting: the band y 30..80 of its frame
    back = backdrop("wall", y + 30 * s, 50 * s) if n == 22 else standing(STANDS_ON[n], box[3])
    parts = back + place(obj(p, *more) if more else obj(p), x, y, s)
    return parts + (clue(p) if clue else [])


def _zone(n, name, obj):
    x, y, s, _ = placement(n, obj)
    return LIBRARY.zone_at(name, PLACES[n][4], x, y, s)


def _room(n, obj, p, *more):
    rx, ry, rs, _, _ = PLACES[n]
    return place(obj(p, *more) if more else obj(p), rx, ry, rs)


def _room_hit(n):
    rx, ry, rs, _, zone = PLACES[n]
    return [placed_hit(zone or (-60, -60, 120, 120), rx, ry, rs)]


def one_shot(n, tap=False):
    """Close-up "a1" rest (drop zone, or tap zone), "a2" animation, "a3" final rest."""
    obj = ONE_SHOTS.get(n) or o.obj_6
    reward = reward_of(n)
    first = _close(n, obj, 0) + [_zone(n, "clickmc" if tap else "hitMc", obj)]
    anim = [_close(n, obj, p) for p in _progress(n)]
    last = _close(n, obj, 1)
    if reward:
        _name_reward(last, reward)
    close = forms.one_shot(first, anim, last)
    room_a2 = _room(n, obj, 1)
    if reward:
        _name_reward(room_a2, reward)
    room = build([_room(n, obj, 0), room_a2], labels={"a1": 1, "a2": 2})
    return close, room


def two_stage_15():
    """"a1" books (tap), "a2" books swing aside, "a3" niche (gem goes in), "a4" it lights, "a5"."""
    obj = o.obj_15
    close = forms.chain(_close(15, obj, 0, 0) + [_zone(15, "clickmc", obj)],
                        [_close(15, obj, p, 0) for p in steps(ANIM)],
                        _close(15, obj, 1, 0) + [_zone(15, "hitMc", obj)],
                        [_close(15, obj, 1, q) for q in steps(ANIM)],
                        _close(15, obj, 1, 1))
    room = build([_room(15, obj, 0, 0), _room(15, obj, 1, 1)], labels={"a1": 1, "a2": 2})
    return close, room


def item_in_view(n):
    """Close-up with "a1" only: the item lying large on the top of the chest, ready to take."""
    reward = reward_of(n)
    frame = backdrop("table", 150) + [
             [ellipse(CLOSE_CX + 8, CLOSE_CY + 82, 150, 22, fill="#00000038")],
             Inst(item_symbol_name(reward), "obj%d_0" % reward, CLOSE_CX, CLOSE_CY + 20, scale=2.4)]
    return forms.look(frame)


def pencil_cup():
    """Spot 28: the pencil cup, the pencil standing in it ready to take ("a1" only); the room
    shows the cup with the pencil ("a1") and without it once taken ("a2")."""
    x, y, s, box = placement(28, o.obj_28)
    close = build([standing("table", box[3]) + _name_reward(place(o.obj_28(0), x, y, s), reward_of(28))],
                  labels={"a1": 1})
    room = build([_room(28, o.obj_28, 0), _room(28, o.obj_28, 1)], labels={"a1": 1, "a2": 2})
    return close, room


def exit_door_symbol():
    """The door `door` in the opened exit spot: "a1" shut, "a2" swinging open, "a3" and "a4" open."""
    def door(p):
        w = 134 * (1 - 0.8 * p)
        return [[rect(72, 118, 134, 248, fill=linear(0, 118, 0, 366, (0, "#fff8d8"), (1, "#f0c060")), stroke=INK,
                      width=3),
                 rect(74, 120, 130, 244, fill=radial(139, 230, 150, (0, "#ffffffd0"), (1, "#ffffff00")),
                      alpha=round(p, 3))],  # daylight through the opening door
                wood(72, 118, w, 248, "#7a4424", radius=3, vertical=True, seed=12) +
                [rect(72 + w, 114, 14 * p + 1, 256, fill="#4a2410", stroke=INK, width=1.5)] +
                (knob(72 + w - 16, 250, 6) if p < 0.6 else [])]
    return forms.door(door(0), [door(p) for p in steps(EXIT_DOOR_FRAMES)], door(1))


def _door_closed():
    return [rect(60, 106, 158, 262, fill=WALNUT_DARK, stroke=INK, width=3, radius=4)] + \
        wood(72, 118, 134, 248, "#7a4424", radius=3, vertical=True, seed=12) + \
        [rect(86, 134, 106, 90, stroke=shade("#7a4424", -0.35), width=3, radius=4),
         rect(86, 240, 106, 110, stroke=shade("#7a4424", -0.35), width=3, radius=4),
         rect(180, 232, 18, 44, fill=BRASS, stroke=INK, width=2, radius=4)] + knob(189, 244, 6) + keyhole(189, 258, 0.6)


def exit_spot():
    close_first = _close(5, o.obj_5, 0) + [_zone(5, "hitMc", o.obj_5)]
    close = forms.one_shot(close_first, [_close(5, o.obj_5, p) for p in _progress(5)], _close(5, o.obj_5, 1))
    frame_a2 = [[rect(60, 106, 158, 262, fill=WALNUT_DARK, stroke=INK, width=3, radius=4)],
                Inst("L1ExitDoor", "door")]
    room = build([[_door_closed()], frame_a2], labels={"a1": 1, "a2": 2})
    return close, room


def spot_clip(n, room_symbol, close_symbol, room_hit, room_name=True, room_shapes=None):
    """`m<n>`: "a1" the room look (with its tap area), "a2" the close-up clip."""
    a1 = [room_shapes] if room_shapes else [Inst(room_symbol, "m%d_2" % n if room_name else None)]
    a1.append(room_hit)
    a2 = [None, None, Inst(close_symbol, "m%d_1" % n)]
    return build([a1, a2], labels={"a1": 1, "a2": 2})


def symbols():
    out = {"L1ExitDoor": exit_door_symbol()}
    for n in sorted(list(PLACES) + list(LOCK_PLACES)):
        close_name, room_name = "L1Close%d" % n, "L1Room%d" % n
        if n in LOCK_PLACES:
            x, y, s = LOCK_PLACES[n]
            out[room_name] = locks.room_clip(n, x, y, s)
            out["L1Spot%d" % n] = spot_clip(n, room_name, close_name, [locks.room_hit(n, x, y, s)])
            continue  # the close-up comes from the locks module
        form = FACTS.spot(n)["form"]
        if form == "exitLock":
            out[close_name], out[room_name] = exit_spot()
            out["L1Spot%d" % n] = spot_clip(n, room_name, close_name, [hit_box(72, 118, 134, 248)])
        elif n == 15:
            out[close_name], out[room_name] = two_stage_15()
            out["L1Spot15"] = spot_clip(15, room_name, close_name, _room_hit(15))
        elif n == 9:
            out[close_name] = item_in_view(9)  # the postcard on the chest of drawers
            room = build([place([Inst(item_symbol_name(reward_of(9)), None, 0, 0, scale=1.0)], 560, 293, 0.7),
                          []],
                         labels={"a1": 1, "a2": 2})
            out[room_name] = room
            out["L1Spot9"] = spot_clip(9, room_name, close_name, [hit_box(535, 278, 50, 30)])
        elif n == 28:
            out[close_name], out[room_name] = pencil_cup()
            out["L1Spot28"] = spot_clip(28, room_name, close_name, _room_hit(28))
        else:
            out[close_name], out[room_name] = one_shot(n, tap=form == "tapOneShot")
            out["L1Spot%d" % n] = spot_clip(n, room_name, close_name, _room_hit(n))
    out.update(locks.symbols())
    return out

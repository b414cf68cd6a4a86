"""Level 2's 29 zoom spots and the lantern `m30`: the spot clips `m<n>` with their room looks
("a1", and "a3" once changed), their close-ups `m<n>_1` in the forms the hotspot scripts
drive, and the two doors' room-view clips `m19_2` and `m29_2`.

Every spot clip stands at (0, 0) in its view clip and draws in view coordinates, so its
close-up ("a2") covers the room area when the spot is brought to the front.
"""
from _level2_draw import *  # noqa: F401,F403
from _frames import Inst, build
from _layout import centred
import _forms as forms
from _parts import place
from _level2_items import item_symbol_name, door_knob
from _level_facts import level_facts
import _level2_objects as o
from _level2_objects import fade
from _level2_room import ROOMS
from _light import floor_spill, wall_foot, contact_shadow, hang_shadow

facts = level_facts(2)

ANIM = 8  # eased frames of every opening, slide, growth and reveal
CLOSE_Y = 234  # the object's centre: its 180-unit height spans y 108 to 360 at 1.4

# spot: (room x, room y, room scale, close-up scale, close-up backdrop: a surface of
# _level2_draw.backdrop, or "room" for the spot's own view enlarged round it)
PLACES = {
    1: (140, 128, 0.5, 1.2, "room"), 2: (200, 258, 0.3, 1.35, "counter"), 3: (548, 138, 0.5, 1.45, "wall"),
    4: (522, 250, 0.42, 1.4, "counter"), 5: (190, 326, 0.32, 1.4, "counter"), 6: (340, 331, 0.34, 1.2, "room"),
    7: (330, 142, 0.6, 1.35, "room"), 8: (452, 150, 0.36, 1.4, "wall"), 9: (612, 396, 0.34, 1.4, "counter"),
    10: (320, 292, 0.4, 1.4, "room"), 11: (130, 322, 0.5, 1.2, "room"), 12: (320, 92, 0.42, 1.4, "wall"),
    13: (398, 346, 0.32, 1.15, "room"), 14: (262, 186, 0.3, 1.4, "counter"), 15: (374, 186, 0.3, 1.3, "counter"),
    16: (252, 232, 0.24, 1.3, "counter"), 17: (124, 118, 0.45, 1.4, "wall"), 18: (636, 126, 0.28, 1.2, "wall"),
    20: (362, 258, 0.3, 1.4, "greenhouse"), 21: (612, 398, 0.32, 1.4, "greenhouse"),
    22: (296, 352, 0.42, 1.1, "greenhouse"), 23: (560, 330, 0.36, 1.2, "greenhouse"),
    24: (508, 112, 0.4, 1.22, "greenhouse"), 25: (468, 246, 0.42, 1.3, "counter"),
    26: (58, 404, 0.34, 1.4, "greenhouse"), 27: (568, 160, 0.34, 1.4, "greenhouse"),
    28: (406, 334, 0.36, 1.2, "greenhouse"),
}
# top-left of each glazed door in its view; the inner door's frame ends clear of the Right arrow
DOORS = {19: (454, 108), 29: (112, 108)}


# How each object meets the light, in its own frame: what stands casts a contact shadow at its
# foot (centre x, foot y, half width), what hangs on the wall casts its outline behind it
# (x, y, w, h, corner radius).
STANDS = {2: (0, 80, 104), 4: (0, 90, 124), 9: (0, 90, 124), 11: (0, 90, 124), 14: (0, 90, 124), 15: (0, 100, 124),
          16: (0, 80, 76), 20: (0, 90, 124), 21: (0, 90, 124), 22: (0, 90, 76), 23: (0, 90, 124), 25: (0, 90, 124),
          26: (0, 90, 124), 28: (0, 100, 30), 13: (0, 76, 112)}
HANGS = {1: (-120, -90, 240, 180, 6), 3: (-60, -88, 120, 176, 10), 8: (-120, -86, 240, 172, 6),
         17: (-112, -92, 224, 184, 90), 18: (-120, -90, 240, 180, 6), 27: (-120, -80, 240, 160, 10)}


def _shadow(n):
    """Spot n's shadow in its object's frame (it stays put while the object opens)."""
    if n in STANDS:
        return contact_shadow(*STANDS[n])
    return hang_shadow(*HANGS[n]) if n in HANGS else []


def _close_shadow(n):
    """The shadow under spot n's object in its close-up: a still laid over the backdrop."""
    name = "L2Backdrop_shadow%d" % n
    LIBRARY.register(name, build([place([_shadow(n)], CLOSE_CX, CLOSE_Y, PLACES[n][3])]))
    return Inst(name)


def room_shadows(v):
    """The shadows the spots of view v cast on its wall and furniture, for the view's room
    art: they are light, not part of what a finger taps."""
    return [sh for n in facts.spots_of_view(v) if n in PLACES for sh in _room(n, [_shadow(n)])[0]]


def _object(n, p, reward_visible=True, reward_name=None):
    return o.with_plate(n, _bare_object(n, p, reward_visible, reward_name), p)


def _bare_object(n, p, reward_visible=True, reward_name=None):
    kind = o.KINDS.get(n, (None,))[0]
    if n == 3:
        return o.clock(p, reward_visible, reward_name)
    if n == 11:
        body, door = o.oven(p)
        k = facts.first_reward(11)
        reward = Inst(item_symbol_name(k), reward_name, 0, 40, scale=1.2) if reward_visible else None
        return [body, reward, door]
    if kind == "shelf":
        return o.shelf(p, reward_visible, reward_name)
    if kind == "bundle":
        return o.bundle(p, reward_visible, reward_name)
    if kind == "cage":
        return o.cage(p, reward_visible, reward_name)
    if kind == "feeder":
        return o.feeder(p, reward_visible, reward_name)
    if kind == "panel":
        return [o.sprinkler(p)] + ([Inst(item_symbol_name(21), reward_name, 0, -4, scale=1.3)] if reward_visible else [])
    if n == 8:
        return o.slate(p)
    if n == 17:
        return o.mirror(p)
    if n == 22:
        return o.flower_pot(p)
    if n == 25:
        return o.planter(p)
    return o.container(n, p, reward_visible, reward_name)


def _backdrop(n):
    """Where spot n's close-up stands: a surface, or ("room") the very wall and floor of its
    view around it, enlarged as much as the object is."""
    rx, ry, rs, cs, where = PLACES[n]
    if where != "room":
        return backdrop(where)
    k = cs / rs
    view = next(v for v in facts.view_rows if n in facts.spots_of_view(v))
    return place([ROOMS[view]()], CLOSE_CX - rx * k, CLOSE_Y - ry * k, k)[0] + \
        [rect(0, 0, ROOM_W, STAGE_H, fill=radial(CLOSE_CX, CLOSE_CY, 460, (0, "#ffffff00"), (1, "#00000070")))]


def _close(n, parts):
    return [_backdrop(n), _close_shadow(n)] + place(parts, CLOSE_CX, CLOSE_Y, PLACES[n][3])


def _zone(n, name, box=(-120, -90, 240, 180)):
    return LIBRARY.zone_at(name, box, CLOSE_CX, CLOSE_Y, PLACES[n][3])


def _room(n, parts):
    rx, ry, rs = PLACES[n][:3]
    return place(parts, rx, ry, rs)


# Spots partly under a neighbour stacked above them reach further the other way (up, down),
# so a finger still has a whole tap area of their own: the day-and-night box above the paint
# tin.
ZONE_REACH = {14: (10, 0)}


def _room_hit(n):
    rx, ry, rs = PLACES[n][:3]
    return [placed_hit((-120, -90, 240, 180), rx, ry, rs, ZONE_REACH.get(n, (0, 0)))]


def _flat(parts):
    """The shapes of parts (instances kept as they are), as separate layers."""
    return [p for p in parts if p is not None]


def spot_clip(n, a1_parts, close_symbol, a3_parts=None):
    """`m<n>`: "a1" the room look with its tap area, "a2" the close-up, "a3" the changed look."""
    hit_part = _room_hit(n)
    frames = [_flat(a1_parts) + [hit_part], [Inst(close_symbol, "m%d_1" % n)]]
    labels = {"a1": 1, "a2": 2}
    if a3_parts is not None:
        frames.append(_flat(a3_parts) + [hit_part])
        labels["a3"] = 3
    return build(frames, labels=labels)


def one_shot(n, tap=False):
    """Close-up "a1" rest (drop or tap zone), "a2" the change, "a3" the final rest."""
    k = facts.first_reward(n)
    # Some rewards are in sight from the start: the tin on the shelf, the trowel in the bundle,
    # the hook in the cage, the sponge under the robin.
    seen = o.KINDS.get(n, (None,))[0] in ("shelf", "bundle", "cage", "feeder")
    first = _close(n, _object(n, 0, seen)) + [_zone(n, "clickmc" if tap else "hitMc")]
    anim = [_close(n, _object(n, p, seen or p > 0.6)) for p in steps(ANIM)]
    last = _close(n, _object(n, 1, True, "obj%d_0" % k if k else None))
    close = forms.one_shot(first, anim, last)
    room_done = _room(n, _object(n, 1, True, "obj%d_0" % k if k else None))
    return close, spot_clip(n, _room(n, _object(n, 0, seen)), "L2Close%d" % n, room_done)


def chained_7():
    """"a1" the blind down (the crank goes in), "a2" it rolls up, "a3", "a4" the sun lights the
    panes, "a5" the clue."""
    def at(up, sun):
        return _close(7, o.blind(up, sun))
    close = forms.chain(at(0, 0) + [_zone(7, "hitMc")], [at(p, 0) for p in steps(ANIM)], at(1, 0),
                        [at(1, q) for q in steps(ANIM)], at(1, 1))
    return close, spot_clip(7, _room(7, o.blind(0, 0)), "L2Close7", _room(7, o.blind(1, 1)))


# The lock faces: each lock's object seen close, its front filling the close-up in its own
# colour and material, the elements set in a recessed plate on it.
FACE = (90, 58, 494, 292)          # the front, clear of the arrows and Down
FACE_PLATE = (106, 96, 462, 236)   # the recess the elements sit in
METAL_FRONTS = {18, 26, 27}        # the fuse box, the tool chest and the sprinkler panel
ENAMEL_FRONTS = {11}               # the oven


def _face_front(n, plate_box=FACE_PLATE):
    color = o.KINDS[n][1]
    x, y, w, h = FACE
    if n in METAL_FRONTS or n in ENAMEL_FRONTS:
        front = metal(x, y, w, h, color, radius=14, with_screws=n in METAL_FRONTS, outline=INK, width=3)
    else:
        front = wood(x, y, w, h, color, radius=14, seed=n, outline=INK, width=3)
    px, py, pw, ph = plate_box
    recess = shade(color, -0.42)
    # the recess: its top and left lips in shade (the light comes from the upper left), its
    # bottom and right lips catching the light
    plate = [rect(px, py, pw, ph, fill=linear(px, py, px, py + ph, (0, shade(recess, -0.25)), (0.12, recess),
                                              (1, shade(recess, 0.08))), stroke=INK, width=2, radius=10),
             rect(px + 3, py + ph - 5, pw - 6, 3, fill=shade(color, 0.3), alpha=0.7, radius=1.5),
             rect(px + pw - 5, py + 4, 3, ph - 8, fill=shade(color, 0.2), alpha=0.5, radius=1.5)]
    plate += [sh for cx, cy in ((px + 12, py + 12), (px + pw - 12, py + 12), (px + 12, py + ph - 12),
                                (px + pw - 12, py + ph - 12)) for sh in screw(cx, cy, 4.5)]
    name = facts.spot_rows[n]["name"].upper()
    # the object's name stamped on its front above the plate
    label = [text(name, CLOSE_CX + 1, y + 12, size=18, color=shade(color, 0.45), align="center", bold=True),
             text(name, CLOSE_CX, y + 11, size=18, color=shade(color, -0.6), align="center", bold=True)]
    shapes = contact_shadow(CLOSE_CX, y + h + 2, w * 0.36, 7) + front + plate + label
    name = "L2Face%d" % n  # one still, shown on the lock face and fading out over the opening
    LIBRARY.register(name, build([[shapes]]))
    return name


def _dial_layout(n):
    """(scale, cell centres) of lock n's elements on its face: as large as the recess allows,
    with a finger's margin round the end tiles."""
    k = len(facts.faces(n))
    sc = 1.45 if k <= 3 else 1.25 if k <= 4 else 1.05 if k <= 6 else 0.8 if k <= 8 else 0.95
    return sc, centred(k, 7 if k > 8 else k, CLOSE_CX, CLOSE_CY + 8, 62 * sc + 4, 70 * sc + 26)


def _fitted_plate(n):
    """The recess round lock n's elements and their numbers, 22 pixels clear of them."""
    sc, cells = _dial_layout(n)
    xs, ys = [c[0] for c in cells], [c[1] for c in cells]
    x0, x1 = min(xs) - 28 * sc - 22, max(xs) + 28 * sc + 22
    y0, y1 = min(ys) - 33 * sc - 22, max(ys) + 34 * sc + 3 + 16 + 18
    return x0, y0, x1 - x0, y1 - y0


def lock_face(n):
    lk = facts.lock(n)
    ink = shade(o.KINDS[n][1], 0.8)  # the numbers, light on the dark recess
    if lk["kind"] == "order":
        parts = [_backdrop(n), Inst(_face_front(n))]
        parts.append([text("PRESS THE BUTTONS IN THE RIGHT ORDER", CLOSE_CX, 290, size=14, color=ink, align="center",
                           bold=True)])
        for i, colour in enumerate(lk["buttons"]):
            parts.append(Inst("L2Button_%s" % colour, "c%d" % (i + 1), CLOSE_CX + (i - 1) * 130, CLOSE_CY + 6,
                              scale=1.3))
        return parts
    parts = [_backdrop(n), Inst(_face_front(n, _fitted_plate(n)))]
    sets = facts.faces(n)
    sc, cells = _dial_layout(n)
    numbers = []
    for i, (x, y, _) in enumerate(cells):
        parts.append(Inst(element_name(sets[i]), "c%d" % (i + 1), x, y, scale=sc))
        numbers.append(text(str(i + 1), x, y + 34 * sc + 3, size=13, color=ink, align="center", bold=True))
    parts.append(numbers)
    return parts


def _face_ghost(n, a):
    """Lock n's face as it was solved, at opacity a: its front and the answer in its elements."""
    if a <= 0:
        return []
    lk = facts.lock(n)
    order = lk["kind"] == "order"
    front = _face_front(n) if order else _face_front(n, _fitted_plate(n))
    parts = [Inst(front, None, 0, 0, alpha=round(a, 3))]
    if order:
        return parts + [Inst("L2ButtonUp_%s" % colour, None, CLOSE_CX + (i - 1) * 130, CLOSE_CY + 6, scale=1.3,
                             alpha=round(a, 3)) for i, colour in enumerate(lk["buttons"])]
    sc, cells = _dial_layout(n)
    sets = facts.faces(n)
    return parts + [value(sets[i], lk["answer"][i], x, y, sc, alpha=a) for i, (x, y, _) in enumerate(cells)]


def lock(n):
    """`m<n>_1` of a lock: "a1" closed (tap the plate), "a2" the lock face, "a3" the opening,
    "a4" open with the reward and the solution."""
    k = facts.first_reward(n)
    px, py, pw, ph = o.plate_box(n) if facts.lock(n)["kind"] == "cycle" else (-80, -60, 160, 120)
    closed = _close(n, _object(n, 0, False)) + [_zone(n, "clickmc", (px - 10, py - 10, pw + 20, ph + 20))]
    # the solved face fades out over the first frames of the opening, the code in its windows
    opening = [_close(n, _object(n, p, p > 0.7)) + _face_ghost(n, 1 - o.fade(p, 0, 0.45)) for p in steps(ANIM)]
    opened = _close(n, _object(n, 1, True, "obj%d_0" % k))
    close = forms.lock(closed, lock_face(n), opening, opened)
    return close, spot_clip(n, _room(n, _object(n, 0, False)), "L2Close%d" % n,
                            _room(n, _object(n, 1, True, "obj%d_0" % k)))


# -- the doors -----------------------------------------------------------------------------------

def _door_frame(x, y, color):
    return [rect(x - 12, y - 12, 154, 262, fill=color, stroke=INK, width=3, radius=4),
            rect(x - 4, y - 4, 138, 254, fill="#1f2a22")]


DOOR_COLOUR = {19: "#f4f4ee", 29: "#5f8a5a"}


def _beyond(n, through, p):
    """The space behind door n, seen only through its opening, and the daylight that comes
    in as it opens: a soft glow in the opening and a spill on the floor before the sill."""
    x, y = DOORS[n]
    opening = [x, y, o.DOOR_W, o.DOOR_H]
    LIBRARY.register("L2Beyond_" + through, build([[o.beyond(through)]]))
    cx, cy, r = o.DOOR_W / 2, o.DOOR_H * 0.45, o.DOOR_H * 0.7  # the light fills the opening, no further
    LIBRARY.register("L2DoorDaylight", build([[[rect(0, 0, o.DOOR_W, o.DOOR_H, fill=radial(
        cx, cy, r, (0, "#fff6d8e6"), (0.55, "#fff6d84c"), (1, "#fff6d800")))]]]))
    light = Inst("L2DoorDaylight", None, x, y, mask=opening, alpha=round(p, 3)) if p > 0 else None
    spill = floor_spill(x, y + o.DOOR_H + 4, o.DOOR_W, 60, p) if p > 0 else []
    return [Inst("L2Beyond_" + through, None, x, y, mask=opening), light, spill]


def _door_leaf(n, p, knob_fitted=True):
    """Door n's leaf at swing p, with its knob (and the exit door's keyhole) on it."""
    x, y = DOORS[n]
    leaf, door = o.glass_door(p, DOOR_COLOUR[n])
    door = place([door], x, y, 1)[0]
    kx, ky = leaf.at(0.86, 0.56)
    s = leaf.squeeze()
    if n == 19:
        fitting = place([door_knob(0.5)], x + kx, y + ky, s)[0] if knob_fitted else \
            [ellipse(x + kx, y + ky, 5 * s, 5, fill="#1a1a1a", stroke=INK, width=1)]  # no knob yet
    else:
        fitting = place([knob(0, 0, 6) + [rect(-6, 10, 12, 18, fill="#1a1a1a", radius=3)]], x + kx, y + ky, s)[0]
    return door + fitting


def door_symbol(n, through):
    """`door1` / `door`: "a1" shut, "a2" swinging open, "a3" and "a4" open."""
    def at(p):
        return _beyond(n, through, p) + [_door_leaf(n, p)]
    return forms.door(at(0), [at(p) for p in steps(ANIM)], at(1))


def _door_frame(x, y, color):
    return wall_foot(x - 30, x + 172, y + 262, 18) + [
        rect(x - 12, y - 12, 154, 262, fill=color, stroke=INK, width=3, radius=4),
        rect(x - 4, y - 4, 138, 254, fill=shade(color, -0.45)),
        rect(x - 12, y - 12, 154, 6, fill=shade(color, 0.25), radius=3)]  # the lit head of the frame


def door_room_clip(n, through):
    """`m<n>_2`: "a1" the door shut, "a2" the door that opens by itself."""
    x, y = DOORS[n]
    frame_color = PINE if n == 19 else "#8a6a4a"
    shut = _door_frame(x, y, frame_color) + _door_leaf(n, 0, knob_fitted=n != 19)
    name = "door1" if n == 19 else "door"
    return build([[shut], [_door_frame(x, y, frame_color), Inst("L2Door%d" % n, name)]], labels={"a1": 1, "a2": 2})


def _door_seen_close(n, color):
    """The door round its lock, seen close and filling the close-up: the frame's jamb and the
    wall beside it, the leaf's stile and rails, the foot of its upper pane with what lies
    beyond shining through."""
    wall = backdrop("wall" if n == 19 else "greenhouse")
    jamb = PINE if n == 19 else "#8a6a4a"
    lit = linear(0, 0, ROOM_W, STAGE_H, (0, shade(color, 0.12)), (1, shade(color, -0.18)))
    shapes = [rect(96, 0, 40, STAGE_H, fill=jamb, stroke=INK, width=3),  # the jamb on the hinge side
              rect(136, 0, 30, STAGE_H, fill=shade(jamb, -0.45)),  # the gap in its shade
              rect(166, 0, 430, STAGE_H, fill=lit, stroke=INK, width=3)]
    shapes += glass(196, 0, 370, 150, tint="#d8f0e4" if n == 19 else "#cfe8f6", alpha=0.85)
    shapes += [rect(196, -4, 370, 154, stroke=shade(color, -0.3), width=4),  # the pane's beading
               rect(196, 176, 370, 10, fill=shade(color, -0.12)),  # the lock rail's moulding
               rect(166, 0, 430, STAGE_H, fill=radial(120, 40, 520, (0, "#ffffff00"), (1, "#00000040")))]
    name = "L2Backdrop_door%d" % n  # the backdrop of the door's close-up, filling the room area
    LIBRARY.register(name, build([[wall, shapes]]))
    return Inst(name)


def door_close_up(n):
    """The lock of a door, close: "a1" waits for its item, "a2" it goes in and turns, "a3"."""
    theme = "#f4f4ee" if n == 19 else "#5f8a5a"
    item = facts.spot_rows[n]["item"]

    leaf = _door_seen_close(n, theme)

    def at(p):
        out = [leaf,
               [rect(392, 212, 60, 120, fill="#00000030", radius=10),  # the plate's shadow, down and right
                rect(390, 210, 60, 120, fill=linear(390, 210, 450, 330, (0, shade(BRASS, 0.3)), (1, shade(BRASS, -0.2))),
                     stroke=INK, width=2, radius=10)] + screw(420, 222, 3.5) + screw(420, 318, 3.5) +
               [ellipse(420, 250, 14, fill="#1a1a1a"), rect(414, 256, 12, 30 if n == 29 else 0, fill="#1a1a1a")]]
        if p > 0:
            turn = fade(p, 0.5)
            if n == 19:
                out.append(place([door_knob(1.4)], 420 + 60 * (1 - fade(p, 0, 0.5)), 236, 1.0)[0] +
                           [line(404, 226, 404 + 32 * turn, 214, stroke="#ffffff", width=3, alpha=0.6 * turn)])
            else:
                # the key comes in from the left, its bit into the keyhole, and turns
                out.append(Inst(item_symbol_name(item), None, 376 - 40 * (1 - fade(p, 0, 0.5)), 256, scale=1.6,
                                rotation=-90 + 90 * turn))
        return out
    return forms.one_shot(at(0) + [Inst(hit_zone(180, 200), "hitMc", 330, 160)], [at(p) for p in steps(ANIM)], at(1))


def door_spot(n, through):
    x, y = DOORS[n]
    return build([[Inst("L2Room%d" % n, "m%d_2" % n), [hit_box(x, y, 130, 250)]],
                  [None, None, Inst("L2Close%d" % n, "m%d_1" % n)]], labels={"a1": 1, "a2": 2})


# -- the lantern, a view object --------------------------------------------------------------------

LANTERN = (350, 138, 0.78)  # its chain hangs from a hook below the top bar


def lantern_symbol():
    """`m30`: "a1" dark (the bulb is dropped on `hitMc`), "a2" it lights, "a3", "a4" lit."""
    x, y, s = LANTERN
    return forms.door(place(o.lantern(0), x, y, s) + [Inst(hit_zone(80, 90), "hitMc", x - 40, y - 90)],
                      [place(o.lantern(p), x, y, s) for p in steps(ANIM)], place(o.lantern(1), x, y, s))


def symbols():
    out = {"L2Spot30": lantern_symbol()}
    for n, row in facts.spot_rows.items():
        form = row["form"]
        if form == "viewObject":
            continue
        if form in ("innerDoor", "exitLock"):
            through = "greenhouse" if n == 19 else "garden"
            out["L2Door%d" % n] = door_symbol(n, through)
            out["L2Room%d" % n] = door_room_clip(n, through)
            out["L2Close%d" % n] = door_close_up(n)
            out["L2Spot%d" % n] = door_spot(n, through)
        elif form == "lock":
            out["L2Close%d" % n], out["L2Spot%d" % n] = lock(n)
        elif form == "chainedAnimation":
            out["L2Close%d" % n], out["L2Spot%d" % n] = chained_7()
        else:
            out["L2Close%d" % n], out["L2Spot%d" % n] = one_shot(n, tap=form == "tapOneShot")
    return out

"""Level 2's objects, each drawn once in its own frame (about 240 by 180 around (0, 0)) at an
opening progress p from 0 to 1, and placed small in the room and large in its close-up.

Containers open their own way (a cupboard door swings, a lid lifts, a drawer slides, a tin's
lid comes off); the clue objects show their lock's pictures, in the lock's colour, once
their change has happened.
"""
from _level2_draw import *  # noqa: F401,F403
from _frames import Inst
from _parts import place
from _layout import centred, plate_windows
from _level_facts import level_facts
from _level2_items import item_symbol_name, item_foot
from _light import glow, contact_shadow
from _containers import BoxTop
from _materials import wicker, brass_corner, hinge
from _covers import grime

facts = level_facts(2)

# spot: (kind, body colour)
KINDS = {
    1: ("cupboard", "#b5472f"), 2: ("tin", "#3a6f9a"), 3: ("clock", PINE_DARK), 4: ("box", "#d9a441"),
    5: ("drawer", PINE), 6: ("cupboard", "#7f9fa0"), 9: ("box", "#c0392b"), 10: ("drawer", PINE_DARK),
    11: ("oven", "#e9e2d0"), 12: ("shelf", PINE), 13: ("bundle", PINE_DARK), 14: ("box", "#6a5aa8"),
    15: ("box", "#d86a92"), 16: ("tin", "#8a9aa6"), 18: ("cupboard", "#7a8a7a"), 20: ("box", "#8aa83a"),
    21: ("crate", PINE_LIGHT), 23: ("cupboard", "#9a6a3a"), 24: ("cage", "#8a6a4a"), 26: ("box", "#3a9a9a"),
    27: ("panel", "#5a6578"), 28: ("feeder", PINE),
}
W, H = 240, 180
KEYHOLE = {6}      # the sink cupboard takes a key
METAL_CUPBOARDS = {18}  # the fuse box
SLATTED = {23}     # the potting cabinet
# lids that slide back in their grooves, and their slats: the seed box's board, the bread
# bin's roll-top; the crate's lid comes off
SLIDING_LID = {20: 0, 4: 7}
CUTLERY = {5}      # the cutlery drawer: a cup pull; the dresser drawer has a keyhole
CUPBOARD_SHELF = 52  # the y of a cupboard's inner shelf, in its frame
COIN_SLOT = {9}    # the toolbox's latch turns with a coin
WICKER = {15: "#c99a5a"}  # woven bodies under a cloth-covered lid: the sewing basket


def fade(p, start, end=1.0):
    """0 before `start`, 1 after `end`, eased between."""
    if p <= start:
        return 0.0
    if p >= end:
        return 1.0
    t = (p - start) / (end - start)
    return 0.5 - 0.5 * math.cos(math.pi * t)


def value_row(sets, values, cx, cy, pitch, scale, per_row=None, row_h=80, numbers=True, theme=INK, alpha=None):
    """Parts: the pictures of `values` in rows around (cx, cy), numbered 1.. beneath."""
    out, nums = [], []
    for i, (v, (x, y, _)) in enumerate(zip(values, centred(len(values), per_row or len(values), cx, cy, pitch, row_h))):
        out.append(value(sets[i], v, x, y, scale, alpha))
        if numbers:
            nums.append(text(str(i + 1), x, y + 35 * scale + 1, size=max(7, round(13 * scale)), color=theme,
                             align="center", bold=True, alpha=alpha))
    return out + ([nums] if numbers else [])


def answer_parts(n, cx, cy, width, alpha=None, numbers=True, theme=None):
    """Lock n's answer in its own pictures, fitted to `width`."""
    lk = facts.lock(n)
    vals = lk["answer"]
    per_row = 7 if len(vals) > 8 else len(vals)
    pitch = min(64.0, width / per_row)
    return value_row(facts.faces(n), vals, cx, cy, pitch, pitch / 64, per_row=per_row, row_h=pitch * 1.35,
                     numbers=numbers, theme=theme or shade(THEME[n], -0.45), alpha=alpha)


def _interior(x, y, w, h):
    return [rect(x, y, w, h, fill=linear(x, y, x, y + h, (0, "#2a1c12"), (1, "#4a3424")), radius=3)]


def _plate(n, x, y, w, h, solved=False):
    """The lock's plate on its body, in its colour: a window per element, showing the
    answer in the element's own pictures once the lock is open."""
    theme = THEME.get(n, "#777777")
    answer = facts.lock(n)["answer"]
    sets = facts.faces(n)
    k = len(answer)
    out = [rect(x, y, w, h, fill=theme, stroke=INK, width=2, radius=5),
           rect(x + 4, y + 4, w - 8, h - 8, fill=shade(theme, 0.75), radius=3)]
    pictures = []
    for i, (left, top, cw, ch) in enumerate(plate_windows(k, 7 if k > 8 else k, x, y, w, h)):
        out.append(rect(left + 1, top + 1, cw - 2, ch - 2, fill="#ffffff", stroke=shade(theme, -0.4), width=1, radius=2))
        if solved:
            # the largest picture (a sun with its rays) kept 3 pixels inside its window
            pictures.append(value(sets[i], answer[i], left + cw / 2, top + ch / 2, min((cw - 6) / 66, (ch - 6) / 72)))
    return [out] + pictures


def plate_box(n):
    """Where lock n's plate sits on its body (in the object's frame)."""
    kind = KINDS[n][0]
    k = len(facts.lock(n)["answer"])
    w = max(120, min(210, 27 * (7 if k > 8 else k) + 12))  # windows about 27 units wide
    if kind == "cupboard":
        return (-w / 2, -H / 2 - 50, w, 56)  # a lock panel mounted on the cupboard's top
    if kind == "oven":
        return (-50, -80, 100, 32)
    return (-w / 2, -H / 2 + 80, w, 64)


def with_plate(n, parts, p):
    """A lock's object with its plate on top: blank windows until it opens, the answer after."""
    if not facts.lock(n) or facts.lock(n)["kind"] != "cycle":
        return parts
    x, y, w, h = plate_box(n)
    return parts + _plate(n, x, y, w, h, solved=p > 0)  # the code stays in its windows as it opens


BOX_RADIUS = {4: 26, 14: 4, 26: 3, 9: 3}


def box_decor(n, x0, y0):
    """What makes each box its own: lettering, paint, legs, slats, rivets (behind its plate)."""
    top, bottom = y0 + 54, y0 + H - 4
    if n == 4:  # the bread bin: a rounded front with its name and two ears of wheat
        out = [text("BREAD", 0, top, size=20, color="#6a4310", align="center", bold=True)]
        for side in (-1, 1):
            out += [line(side * 96, bottom - 6, side * 84, top + 12, stroke="#a8761e", width=2.5)]
            out += [ellipse(side * (84 + i * 2.4) + side * 4, top + 14 + i * 9, 5, 3, fill="#e8b54a", stroke="#a8761e",
                            width=1) for i in range(4)]
        return out
    if n == 14:  # day-and-night box: a keepsake box on a moulded plinth, brass at its corners, its top
        # band half day sky, half night
        color = KINDS[n][1]
        ph, py = 18, y0 + H - 16
        plinth = [rect(x0 - 7, py, W + 14, ph, fill=linear(0, py, 0, py + ph, (0, shade(color, 0.05)),
                                                          (1, shade(color, -0.3))), stroke=INK, width=2, radius=3),
                  rect(x0 - 4, py + 2, W + 8, 4, fill=shade(color, 0.3), radius=2)] + bevel(x0 - 7, py, W + 14, ph, color)
        corners = brass_corner(x0 + 1, y0 + 51, 20) + brass_corner(x0 + W - 1, y0 + 51, 20, flip_x=True) + \
            brass_corner(x0 + 1, py - 1, 20, flip_y=True) + brass_corner(x0 + W - 1, py - 1, 20, flip_x=True, flip_y=True)
        sky = [rect(x0 + 8, top, W / 2 - 8, 20, fill="#9fd0f0", radius=4),
               rect(0, top, W / 2 - 8, 20, fill="#25305e", radius=4),
               ellipse(-80, top + 10, 7, fill="#f9d23c", stroke="#c78a12", width=1.5),
               ellipse(80, top + 10, 7, fill="#f3ecc0"), ellipse(84, top + 7, 6, fill="#25305e")] + \
            [ellipse(x, top + 6 + (x % 3) * 3, 1.3, fill="#ffffff") for x in (30, 52, 110, 64, 96)]
        return plinth + sky + corners
    if n == 15:  # the sewing basket: a tape measure hung over its rim down the front, ticked along it
        pts = [(x0 + 40, top - 6), (x0 + 32, top + 40), (x0 + 74, top + 60), (x0 + 60, bottom - 12)]
        tape = "M %g %g C %g %g %g %g %g %g" % tuple(c for pt in pts for c in pt)

        def at(t):  # a point on the tape
            u = 1 - t
            return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(*pts))
        ticks = [line(*at(i / 14), at(i / 14)[0] + 3, at(i / 14)[1] + 1, stroke=INK, width=1) for i in range(1, 14)]
        return [path(tape, stroke=INK, width=11), path(tape, stroke="#f2d22e", width=8)] + ticks + \
            [rect(pts[3][0] - 8, pts[3][1], 16, 8, fill=STEEL_LIGHT, stroke=INK, width=1.2, radius=1)]
    if n == 20:  # seed box: slatted pine with rope handles and a stencilled name
        out = [line(x0 + i * 40, y0 + 52, x0 + i * 40, bottom, stroke=shade(KINDS[20][1], -0.3), width=2) for i in
               range(1, 6)]
        out += [text("SEEDS", 0, top - 2, size=17, color="#3a4a10", align="center", bold=True)]
        return out + [path("M %g %g C %g %g %g %g %g %g" % (side * 120, top + 30, side * 140, top + 30, side * 140, top + 60,
                                                            side * 120, top + 60), stroke="#c8a870", width=5)
                      for side in (-1, 1)]
    if n == 26:  # the tool chest: riveted bands, corner brackets and a ring handle at each end
        out = [rect(x0, top - 2, W, 8, fill=shade(KINDS[n][1], -0.25)), rect(x0, bottom - 8, W, 8,
                                                                         fill=shade(KINDS[n][1], -0.25))]
        out += [ellipse(x0 + 10 + i * 22, top + 2, 2.5, fill=STEEL_LIGHT, stroke=STEEL_DARK, width=1) for i in range(11)]
        out += [path("M %g %g C %g %g %g %g %g %g" % (side * 120, top + 34, side * 138, top + 34, side * 138, top + 64,
                                                     side * 120, top + 64), stroke=STEEL_DARK, width=6) for side in (-1, 1)]
        return out + [polygon([(x0, bottom), (x0 + 22, bottom), (x0, bottom - 22)], fill=STEEL),
                      polygon([(x0 + W, bottom), (x0 + W - 22, bottom), (x0 + W, bottom - 22)], fill=STEEL)]
    if n == 9:  # the toolbox: pressed steel, a ribbed front, its maker's badge
        out = [line(x0 + 24, top + 34 + i * 18, x0 + W - 24, top + 34 + i * 18, stroke=shade(KINDS[n][1], -0.3), width=3)
               for i in range(4)]
        return out + [rect(-34, bottom - 30, 68, 18, fill=STEEL_LIGHT, stroke=INK, width=1.5, radius=9),
                      text("TOOLS", 0, bottom - 28, size=11, color=STEEL_DARK, align="center", bold=True)]
    return []


# A box's top, in its frame: its front edge 50 below the box's top, the hinge line behind it.
TOP = BoxTop(-W / 2, W, -H / 2 + 50, ink=INK)
LINING = {15: "#f6c6d8", 14: "#c9c3ef", 4: "#f3dca6", 20: "#dfe9b8", 9: "#c9d1d8", 26: "#c9d1d8"}


def cupboard(n, p):
    """A cupboard's body and its door swinging open on its left hinge, every fitting on the
    leaf: the panelled fruit cupboard, the sink cupboard with its keyhole, the steel fuse box
    with its warning sign, the slatted potting cabinet."""
    from _doorway import Leaf
    color = KINDS[n][1]
    x0, y0 = -W / 2, -H / 2
    steel = n in METAL_CUPBOARDS
    body = metal(x0, y0, W, H, color, radius=6, outline=INK) if steel else block(x0, y0, W, H, color, radius=6)
    # inside, a shelf at the height where what it holds stands, and the shade it casts
    back = body + _interior(x0 + 14, y0 + 14, W - 28, H - 28) + [
        rect(x0 + 14, CUPBOARD_SHELF, W - 28, 6, fill=shade(color, -0.1) if steel else PINE_DARK)] + \
        contact_shadow(0, CUPBOARD_SHELF, 44, 5, strength=0.5)
    leaf = Leaf(x0 + 14, y0 + 14, W - 28, H - 28, p)
    face = linear(0, y0, 0, -y0, (0, shade(color, 0.15 - 0.2 * p)), (1, shade(color, -0.15 - 0.2 * p)))
    front = [leaf.edge(8, fill=shade(color, -0.4), stroke=INK, width=1.5), leaf.quad(0, 0, 1, 1, fill=face, stroke=INK,
                                                                                     width=2)]
    if steel:  # a pressed rim, a yellow warning sign with its flash
        front += [leaf.quad(0.06, 0.08, 0.94, 0.92, stroke=shade(color, -0.35), width=2),
                  polygon([leaf.at(0.5, 0.28), leaf.at(0.66, 0.62), leaf.at(0.34, 0.62)], fill="#f2c42a", stroke=INK,
                          width=1.5),
                  polygon([leaf.at(0.52, 0.36), leaf.at(0.46, 0.49), leaf.at(0.53, 0.48), leaf.at(0.47, 0.58)],
                          stroke=INK, width=1.5)]
    elif n in SLATTED:  # the potting cabinet's door: slats on two ledges
        front += [polygon([leaf.at(0.04, v), leaf.at(0.96, v), leaf.at(0.96, v + 0.11), leaf.at(0.04, v + 0.11)],
                          fill=shade(color, 0.08 if i % 2 else -0.04), stroke=shade(color, -0.4), width=1.2)
                  for i, v in enumerate((0.04, 0.17, 0.3, 0.43, 0.56, 0.69, 0.82))]
    else:  # a raised panel
        front += [leaf.quad(0.1, 0.12, 0.9, 0.88, stroke=shade(color, -0.35), width=2)]
    kx, ky = leaf.at(0.9, 0.5)
    r = 6 * leaf.squeeze()
    front += [ellipse(kx, ky, r, 6, fill=BRASS, stroke=shade(BRASS, -0.45), width=1.5),
              ellipse(kx - r * 0.3, ky - 2, r * 0.35, 2, fill=shade(BRASS, 0.5))]
    if n in KEYHOLE:  # where the key goes: under the knob, on the door
        front += place([escutcheon(0, 0, ink=INK)], *leaf.at(0.9, 0.66), leaf.squeeze())[0]
    return back, front


def drawer(n, p):
    """A drawer sliding out of its carcass toward the player (its front growing as it comes
    nearer), its box's sides and floor in sight, every fitting on its front: the cutlery
    drawer's cup pull and label holder, the dresser drawer's beaded panel and keyhole."""
    color = KINDS[n][1]
    x0, y0 = -W / 2, -H / 2
    back = block(x0, y0 + 20, W, H - 20, color, radius=4) + grain(x0, y0 + 20, W, H - 20, color, seed=n)
    out = 46 * p
    top = y0 + 60
    inside = []
    if p > 0:
        side = shade(color, -0.15)
        inside = [polygon([(x0 + 22, top), (x0 + W - 22, top), (x0 + W - 14, top + out), (x0 + 14, top + out)],
                          fill=linear(0, top, 0, top + out, (0, "#2a1c12"), (1, "#5a4028"))),
                  polygon([(x0 + 22, top), (x0 + 30, top), (x0 + 24, top + out), (x0 + 14, top + out)], fill=side),
                  polygon([(x0 + W - 22, top), (x0 + W - 30, top), (x0 + W - 24, top + out), (x0 + W - 14, top + out)],
                          fill=side)]
    fx, fw = x0 + 14 - 8 * p, W - 28 + 16 * p
    fy = top + out
    front = block(fx, fy, fw, 70, shade(color, 0.08), radius=4)
    if n in CUTLERY:  # a label holder above a brass cup pull
        front += [rect(-22, fy + 10, 44, 16, fill=BRASS, stroke=INK, width=1.5, radius=2),
                  rect(-18, fy + 13, 36, 10, fill=PAPER),
                  path("M -24 %g L 24 %g C 24 %g -24 %g -24 %g Z" % (fy + 36, fy + 36, fy + 56, fy + 56, fy + 36),
                       fill=BRASS, stroke=INK, width=2),
                  path("M -18 %g C -18 %g 18 %g 18 %g" % (fy + 38, fy + 50, fy + 50, fy + 38), stroke=BRASS_DARK, width=2)]
    else:  # a beaded panel, two turned knobs and the keyhole between them
        front += [rect(fx + 12, fy + 10, fw - 24, 50, stroke=shade(color, -0.35), width=2, radius=4)]
        front += knob(-60, fy + 35, 7, PINE_LIGHT) + knob(60, fy + 35, 7, PINE_LIGHT)
        front += escutcheon(0, fy + 30, 1.0, ink=INK)
    return back, inside, front


def container(n, p, reward_visible=True, reward_name=None):
    """Parts of a container spot at opening progress p (0 closed, 1 open)."""
    kind, color = KINDS[n]
    k = facts.first_reward(n)
    lock = facts.lock(n)
    x0, y0 = -W / 2, -H / 2
    back, front, inside = [], [], []
    # a cupboard's reward stands on its shelf
    reward = [Inst(item_symbol_name(k), reward_name, 0, CUPBOARD_SHELF - item_foot(k) * 1.3, scale=1.3)] \
        if (k and reward_visible) else []
    if kind == "cupboard":
        back, front = cupboard(n, p)
    elif kind in ("box", "crate"):
        if n in WICKER:
            back = wicker(x0, y0 + 50, W, H - 50, WICKER[n])
        else:
            back = block(x0, y0 + 50, W, H - 50, color, radius=BOX_RADIUS.get(n, 6))
            back += grain(x0, y0 + 50, W, H - 50, color, seed=n) if n not in (9, 26) else []
        back += box_decor(n, x0, y0)
        if n in SLIDING_LID:
            lid, lid_top = TOP.sliding_lid(color, p, slats=SLIDING_LID[n])
        elif kind == "crate":
            lid, lid_top = TOP.set_aside_lid(color, p)
        else:
            lid, lid_top = TOP.lid(color, p, LINING.get(n, shade(color, 0.45)))
        front = []
        if n == 9:  # the toolbox's carrying handle stays on its lid: over it shut, folded on its top edge open
            rise = 22 if p < 0.5 else 8
            handle = "M -40 %g C -40 %g 40 %g 40 %g" % (lid_top + 4, lid_top - rise, lid_top - rise, lid_top + 4)
            lid += [path(handle, stroke=INK, width=7), path(handle, stroke=STEEL_LIGHT, width=3)]
        if n == 15:  # the pin cushion rides on the lid, then is set down on the table beside the box
            cx, cy = (-70, lid_top + 4) if p < 0.5 else (-160, H / 2 - 8)
            cushion = [ellipse(cx, cy, 22, 11, fill="#d8392b", stroke=INK, width=2)] + \
                [line(cx - 6 + 6 * i, cy - 4, cx - 10 + 8 * i, cy - 16, stroke=STEEL_DARK, width=1.5) for i in range(3)] + \
                [ellipse(cx - 10 + 8 * i, cy - 16, 2.5, fill=["#f2c42a", "#2c6fd0", "#3fa34d"][i]) for i in range(3)]
            if p < 0.5:
                lid += cushion
            else:
                front += cushion
        if kind == "crate":
            front += [line(x0 + 10, y0 + 60, x0 + W - 10, y0 + H - 10, stroke=PINE_DARK, width=3),
                      line(x0 + W - 10, y0 + 60, x0 + 10, y0 + H - 10, stroke=PINE_DARK, width=3)]
            if p < 0.5:  # the wire that holds the lid down
                front += [line(x0 + 60, y0 + 20, x0 + 60, y0 + H, stroke=STEEL_DARK, width=3),
                          line(x0 + W - 60, y0 + 20, x0 + W - 60, y0 + H, stroke=STEEL_DARK, width=3)]
        if not lock:
            front += [rect(-16, y0 + 44, 32, 16, fill=BRASS, stroke=INK, width=2, radius=3)]
            if n in COIN_SLOT and p < 0.5:  # the latch's screw head, slotted for a coin's edge
                front += [ellipse(0, y0 + 52, 6, fill=STEEL_LIGHT, stroke=INK, width=1.5),
                          line(-4.5, y0 + 52, 4.5, y0 + 52, stroke=INK, width=2)]
        # the reward lies in the open box: its foot hidden behind the box's front wall
        reward = [Inst(item_symbol_name(k), reward_name, 0, TOP.back + 6 - 8 * (1 - p), scale=1.2)] \
            if (k and reward_visible) else []
        opening = TOP.mouth(WICKER.get(n, color), LINING.get(n, shade(color, 0.3))) if p > 0 else []
        # the lid in front of the box while it is still over it, behind it once swung back; the
        # body a layer of its own, so that it is written once for all the frames it stays put
        return [lid if p > 0.5 else None, opening, reward and reward[0], back, front, lid if p <= 0.5 else None]
    elif kind == "drawer":
        back, inside, front = drawer(n, p)
        reward = [Inst(item_symbol_name(k), reward_name, 0, y0 + 50 + 46 * p * 0.9, scale=1.0)] \
            if (k and reward_visible and p > 0.5) else []
        return [back + inside, reward and reward[0], front]
    elif kind == "tin":
        return tin(n, p, reward_visible, reward_name)
    return [back + inside, reward and reward[0], front]


# each tin's own build, in its frame: (radius across, the rim's y); both stand with their foot at y 76
TIN_SHAPE = {2: (100, -6), 16: (72, -48)}
TIN_FOOT = 76


def _ellipse_arc(cx, cy, rx, ry, a0, a1, n=18):
    return [(round(cx + rx * math.cos(a0 + (a1 - a0) * i / n), 2), round(cy + ry * math.sin(a0 + (a1 - a0) * i / n), 2))
            for i in range(n + 1)]


def tin(n, p, reward_visible, reward_name):
    """A round tin: the wide biscuit tin under its taped lid, or the tall paint tin with its
    bail. Its lid lifts off and is laid on the table beside it, and the reward stands in its
    mouth, its foot hidden by the front of the rim until it is taken."""
    color = KINDS[n][1]
    k = facts.first_reward(n)
    rx, rim = TIN_SHAPE[n]
    ry = rx * 0.2
    body = [polygon(_ellipse_arc(0, rim, rx, ry, 0, math.pi) + _ellipse_arc(0, TIN_FOOT, rx, ry, math.pi, 0),
                    fill=linear(-rx, 0, rx, 0, (0, shade(color, -0.1)), (0.35, shade(color, 0.32)),
                                (1, shade(color, -0.3))), stroke=INK, width=2)]
    if n == 2:  # a printed band round the middle with its name
        mid = (rim + TIN_FOOT) / 2
        body += [polygon(_ellipse_arc(0, mid - 12, rx, ry, 0, math.pi) + _ellipse_arc(0, mid + 14, rx, ry, math.pi, 0),
                         fill="#f2d48a", stroke=INK, width=1.5),
                 text("BISCUITS", 0, mid - 4, size=16, color="#6a3a1a", align="center", bold=True)]
        body += [ellipse(x, mid - 22 + abs(x) * 0.08, 4, fill="#f2d48a", alpha=0.8) for x in (-60, -30, 0, 30, 60)]
    else:  # rings pressed round the paint tin, a drip down its side, the wire bail
        body.append(polygon(_ellipse_arc(0, rim + 10, rx, ry, 0, math.pi) + _ellipse_arc(0, rim + 13, rx, ry, math.pi, 0),
                            fill=shade(color, -0.25)))
        # the label wraps round the tin, its edges curving with the rim; the bail's ears on its sides
        body += [polygon(_ellipse_arc(0, rim + 28, rx, ry, 0, math.pi) + _ellipse_arc(0, rim + 58, rx, ry, math.pi, 0),
                         fill="#ffffff", alpha=0.85),
                 text("PAINT", 0, rim + 44, size=16, color="#4a5a66", align="center", bold=True)]
        body += [ellipse(side * (rx - 3), rim + 14, 5, 7, fill=STEEL_LIGHT, stroke=INK, width=1.5) for side in (-1, 1)]
        body.append(path("M %g %g C %g %g %g %g %g %g" % (rx * 0.55, rim + ry * 0.8, rx * 0.6, rim + 20, rx * 0.5,
                                                          rim + 26, rx * 0.56, rim + 30), stroke="#3b6fb6", width=5))
    mouth = [ellipse(0, rim, rx, ry, fill=shade(color, 0.2) if p == 0 else shade(color, -0.1), stroke=INK, width=2)]
    if p > 0:
        mouth.append(ellipse(0, rim + 1, rx - 6, ry - 3, fill=linear(0, rim - ry, 0, rim + ry, (0, "#2a1c12"),
                                                                     (1, "#5a4230"))))
    # the tape that seals the lid, stuck down its side clear of the name; it tears where the
    # lid meets the tin, its upper end going with the lid
    tape = rx * -0.82, 20
    if n == 2 and p < 0.4:
        body.append(rect(tape[0], rim, tape[1], 44, fill="#e8dcb0", stroke=shade("#e8dcb0", -0.25), width=1,
                         alpha=0.9))
    handle = [path("M %g %g C %g %g %g %g %g %g" % (-rx, rim + 14, -rx, rim - 60, rx, rim - 60, rx, rim + 14),
                   stroke=STEEL_DARK, width=4)] if n == 16 else []
    # the lid lifts, travels to the right and settles flat on the table beside the tin
    lift, rest = fade(p, 0, 0.45), fade(p, 0.45)
    lx, ly = (rx + 70) * rest, lerp(rim - 8 - 50 * lift, TIN_FOOT + 8, rest)
    lrx, lry = lerp(rx + 4, 58, rest), lerp(ry + 2, 12, rest)
    lid = contact_shadow(lx, ly + lry + 4, lrx, lry * 0.7, strength=0.3 * rest) + [
        ellipse(lx, ly + 5, lrx, lry, fill=shade(color, -0.3), stroke=INK, width=2),
        ellipse(lx, ly, lrx, lry, fill=shade(color, 0.15), stroke=INK, width=2),
        ellipse(lx - lrx * 0.3, ly - lry * 0.3, lrx * 0.3, lry * 0.3, fill="#ffffff", alpha=0.35)]
    if n == 2 and p < 0.4:
        lid.append(rect(lx + tape[0], ly + 2, tape[1], lry * 0.8, fill="#e8dcb0", stroke=shade("#e8dcb0", -0.25),
                        width=1, alpha=0.9))
    reward = Inst(item_symbol_name(k), reward_name, 0, rim - 18 - 10 * fade(p, 0.4), scale=1.0) \
        if (k and reward_visible and p > 0.3) else None
    return [handle + mouth, reward, body, lid]


def clock(p, reward_visible, reward_name):
    """The wall clock: the winding key opens its pendulum door, where the garden key hangs."""
    k = facts.first_reward(3)
    out = block(-60, -88, 120, 176, PINE_DARK, radius=10) + [ellipse(0, -40, 50, fill=CREAM, stroke=BRASS_DARK, width=5)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        out.append(line(math.sin(a) * 40, -40 - math.cos(a) * 40, math.sin(a) * 46, -40 - math.cos(a) * 46,
                        stroke=INK, width=2))
    out += [line(0, -40, 0, -74, stroke=INK, width=3), line(0, -40, 22, -40, stroke=INK, width=4),
            ellipse(0, -40, 4, fill=BRASS), ellipse(22, -18, 4, fill="#2a2a2a")]  # the winding hole
    win = _interior(-40, 20, 80, 60) + hinge(-41, 26, 12) + hinge(-41, 62, 12)
    # the glazed pendulum door turns toward the room on its left hinges, its frame, pane and
    # knob on the leaf
    from _doorway import Leaf
    leaf = Leaf(-40, 20, 80, 60, p)
    door = [leaf.edge(5, fill=shade(PINE_DARK, -0.4), stroke=INK, width=1.5),
            leaf.quad(0, 0, 1, 1, fill=PINE_DARK, stroke=INK, width=2),
            leaf.quad(0.12, 0.14, 0.88, 0.86, fill=glass_color(), stroke=shade(PINE_DARK, -0.4), width=1.5, alpha=0.85),
            polygon([leaf.at(0.2, 0.2), leaf.at(0.36, 0.2), leaf.at(0.22, 0.5), leaf.at(0.2, 0.5)], fill="#ffffff",
                    alpha=0.45)]  # the pane's highlight, from the upper left
    kx, ky = leaf.at(0.94, 0.5)
    door += [ellipse(kx, ky, 3.5 * leaf.squeeze(), 3.5, fill=BRASS, stroke=shade(BRASS, -0.45), width=1.2)]
    reward = [Inst(item_symbol_name(k), reward_name, 0, 50, scale=0.9, rotation=90)] if reward_visible and k else []
    return [out + win + [line(0, 20, 0, 70, stroke=BRASS, width=2)], reward and reward[0], door]


def glass_color():
    return "#cfe3dc"


def oven(p):
    """The oven: two knobs on its panel (the lock), its door folding down to show the oil can."""
    out = block(-120, -90, 240, 180, "#e9e2d0", radius=8) + [rect(-110, -82, 220, 36, fill="#cfc6b0", stroke=INK, width=2,
                                                                 radius=4)]
    drop = 70 * p
    out += _interior(-96, -36, 192, 110)
    # the door folds down towards the player on its bottom hinge
    top, bottom = lerp(-36, 70, p), lerp(76, 104, p)
    spread = 14 * p
    door = [polygon([(-100 - spread, top), (100 + spread, top), (100, bottom), (-100, bottom)],
                    fill=linear(0, top, 0, bottom, (0, "#f4eee0"), (1, "#c8c0aa")), stroke=INK, width=2),
            polygon([(-70 - spread * 0.7, lerp(-20, 76, p)), (70 + spread * 0.7, lerp(-20, 76, p)), (70, lerp(40, 96, p)),
                     (-70, lerp(40, 96, p))], fill="#2a2420", alpha=0.8),
            rect(-60 - spread, top + 4, 120 + 2 * spread, 7, fill=STEEL, stroke=INK, width=1.5, radius=3)]
    return out, door


def shelf(p, reward_visible, reward_name):
    """The top shelf: the tea tin sits out of reach behind a rail; the hook tips it over the edge."""
    k = facts.first_reward(12)
    out = block(-120, 20, 240, 14, PINE, radius=2) + [polygon([(-100, 34), (-90, 34), (-100, 60)], fill=PINE_DARK),
                                                      polygon([(100, 34), (90, 34), (100, 60)], fill=PINE_DARK)]
    jars = [rect(-104, -30, 36, 50, fill="#e8dcc0", stroke=INK, width=2, radius=6), rect(-106, -38, 40, 10, fill=COPPER, stroke=INK,
                                                                                       width=1.5, radius=3),
            rect(60, -20, 44, 40, fill="#cfe3dc", stroke=INK, width=2, radius=8)]
    # the hook pulls the tin from behind the rail to the shelf's front edge
    # it comes to rest upright, standing on the shelf (its foot 24 units below its centre)
    x, s = lerp(14, -8, p), lerp(1.1, 1.45, p)
    tin = Inst(item_symbol_name(k), reward_name, x, 20 - 24 * s, scale=s)
    rail = [rect(-118, 0, 236, 6, fill=COPPER, stroke=INK, width=1.5, radius=3)]
    return [out + jars, tin if p < 0.5 else None, rail, tin if p >= 0.5 else None]


def bundle(p, reward_visible, reward_name):
    """Garden tools tied with twine: the shears cut it and the trowel comes free."""
    k = facts.first_reward(13)
    out = [rect(-110, 60, 220, 16, fill=PINE_DARK, stroke=INK, width=2, radius=3)]
    spread = 0  # the posts stand in the rack: only the twine gives
    tools = [rect(-70 - spread, -80, 10, 140, fill=PINE, stroke=INK, width=2, radius=3),
             polygon([(-80 - spread, -80), (-50 - spread, -80), (-56 - spread, -100), (-74 - spread, -100)], fill=STEEL, stroke=INK,
                     width=2),
             rect(50 + spread, -90, 10, 150, fill=PINE, stroke=INK, width=2, radius=3),
             polygon([(40 + spread, -90), (70 + spread, -90), (64 + spread, -112), (46 + spread, -112)], fill=STEEL_LIGHT,
                     stroke=INK, width=2)]
    # the twine: three turns of string round the tools, knotted; cut, its ends hang from the posts
    twine = [path("M -80 %g C -30 %g 30 %g 80 %g" % (y, y + 6, y + 6, y), stroke="#d9b97a", width=3)
             for y in (-8, -1, 6)] + [ellipse(0, 3, 6, 5, fill="#c8a060", stroke=INK, width=1)] if p < 0.3 else \
        [path("M -66 -4 C -70 10 -60 24 -68 40", stroke="#d9b97a", width=3),
         path("M 56 -4 C 60 12 50 26 58 44", stroke="#d9b97a", width=3)]
    tr = [Inst(item_symbol_name(k), reward_name, 0, -10 + 30 * p, scale=2.2, rotation=-80)] if reward_visible else []
    return [out + tools, tr and tr[0], twine]


def cage(p, reward_visible, reward_name):
    """A rusty birdcage hanging from its hook; oiled, its little door swings open."""
    k = facts.first_reward(24)
    rust = "#9a5a2a"
    out = [line(0, -100, 0, -80, stroke=STEEL_DARK, width=3), ellipse(0, -80, 12, 8, stroke=rust, width=4),
           path("M -70 80 L -70 -20 C -70 -80 70 -80 70 -20 L 70 80 Z", fill="#f0ead8", stroke=rust, width=4, alpha=0.9)]
    out += [line(x, -40 if abs(x) < 50 else -20, x, 80, stroke=rust, width=2.5) for x in range(-56, 70, 16)]
    out += [rect(-80, 76, 160, 12, fill=rust, stroke=INK, width=2, radius=3)]
    out += [ellipse(x, y, 5, 3, fill="#c07a30", alpha=1 - p) for x, y in [(-40, 20), (30, -10), (10, 60), (-20, -30)]]
    dw = 50 * (1 - 0.85 * p)
    door = [rect(-25, 10, dw, 60, stroke=rust, width=4)] + [line(-25 + i * dw / 3, 10, -25 + i * dw / 3, 70, stroke=rust, width=2)
                                                             for i in range(1, 3)]
    hk = [Inst(item_symbol_name(k), reward_name, 0, 40, scale=1.1)] if reward_visible else []
    return [out, hk and hk[0], door]


def feeder(p, reward_visible, reward_name):
    """The bird feeder on its post: seeds poured in, the robin hops off the sponge it sat on."""
    k = facts.first_reward(28)
    out = [rect(-8, 40, 16, 60, fill=PINE_DARK, stroke=INK, width=2),
           polygon([(-110, -40), (0, -100), (110, -40)], fill=TERRACOTTA, stroke=INK, width=2),
           rect(-90, -40, 180, 70, fill=PINE_LIGHT, stroke=INK, width=2),
           rect(-100, 30, 200, 14, fill=PINE, stroke=INK, width=2, radius=3)]
    seeds = [ellipse(-40 + i * 9, 24 - (i % 3) * 3, 3, 4, fill="#3a3a3a") for i in range(10)] if p > 0.2 else []
    sp = [Inst(item_symbol_name(k), reward_name, 40, 20, scale=0.9)] if reward_visible else []
    # fed, the robin hops up off the sponge and perches on the roof's edge
    bx = 40 + 30 * fade(p, 0.3)
    by = 0 - 76 * fade(p, 0.3)
    bird = [line(bx - 4, by + 14, bx - 6, by + 22, stroke=INK, width=2), line(bx + 4, by + 14, bx + 4, by + 22, stroke=INK, width=2),
            ellipse(bx, by, 22, 17, fill="#8a5a3a", stroke=INK, width=2), ellipse(bx + 8, by + 4, 11, 10, fill="#e0602a"),
            ellipse(bx + 14, by - 10, 10, fill="#8a5a3a", stroke=INK, width=2), ellipse(bx + 17, by - 12, 2, fill=INK),
            polygon([(bx + 23, by - 10), (bx + 31, by - 8), (bx + 23, by - 6)], fill="#f2c42a")]
    return [out + seeds, sp and sp[0], bird]


def sprinkler(p):
    """The sprinkler panel on the bench: three buttons under a hinged cover that lifts open."""
    out = block(-120, -80, 240, 160, KINDS[27][1], radius=10) + [rect(-100, -60, 200, 110, fill="#2a3040", radius=6)]
    out += [ellipse(-40 + i * 40, -70, 6, fill=ORDER_BUTTONS[c]) for i, c in enumerate(ORDER_BUTTONS)]
    # once the order is right the inner cover swings up on its top hinge, inside the recess,
    # showing its underside; the green lamp lights
    fold = 1 - 0.86 * p
    out += [rect(-60, -30, 120, 60, fill="#0e1118", radius=4),
            rect(-60, -30, 120, 60 * fold, fill="#1a1e28" if p < 0.5 else "#2c3240", stroke=STEEL_DARK, width=2,
                 radius=4),
            rect(-62, -34, 124, 5, fill=STEEL, stroke=INK, width=1, radius=2),  # the hinge
            ellipse(90, -60, 7, fill="#3fd05a" if p > 0.5 else "#1f3a24", stroke=INK, width=1.5)]
    out += [rect(-56 + i * 14, -20 + (i % 2) * 6, 8, 8 * fold, fill="#3a5a8a", alpha=1 - p) for i in range(8)]
    return out


# -- the clue objects: each shows its lock's answer in the lock's own pictures -----------------

def blind(p_up, p_sun):
    """The kitchen window: the blind rolls up, then the sun lights four stained-glass spools."""
    theme = THEME[15]
    out = [rect(-110, -90, 220, 180, fill=PINE_LIGHT, stroke=INK, width=3, radius=4),
           rect(-98, -78, 196, 150, fill=linear(0, -78, 0, 72, (0, "#9fd0f0"), (1, "#e8f4ff")))]
    out += [ellipse(60, -40, 20, fill="#fff2a0", alpha=0.4 + 0.6 * p_sun)]
    # the glazing bars first: the spool card is taped inside the glass, in front of them
    parts = [out, [line(0, -78, 0, 72, stroke=PINE_LIGHT, width=6), line(-98, -4, 98, -4, stroke=PINE_LIGHT, width=4),
                   rect(-114, 86, 228, 10, fill=PINE, stroke=INK, width=2, radius=2)]]
    parts += [[rect(-92, -14, 184, 76, fill=theme, stroke=INK, width=2, radius=6, alpha=max(0.05, p_sun)),
               rect(-86, -8, 172, 64, fill=CREAM, radius=4, alpha=max(0.05, p_sun))]]
    parts += answer_parts(15, 0, 20, 168, alpha=max(0.05, p_sun))
    parts.append([rect(-98, -78, 196, 150, fill="#1a1a2a", alpha=0.35 * (1 - p_sun))] if p_sun < 1 else [])
    blind_h = 128 * (1 - p_up) + 6  # let down, it stops short of the sill: the pane shows below it
    parts.append([rect(-102, -82, 204, blind_h, fill=linear(0, -82, 0, -82 + blind_h, (0, "#f2dcb0"), (1, "#e2c48a")),
                       stroke=INK, width=2)] + [line(-102, -82 + y, 102, -82 + y, stroke="#c8a870", width=1.5)
                                                for y in range(12, int(blind_h), 14)] +
                 [rect(-30, -82 + blind_h - 4, 60, 10, fill=PINE_DARK, stroke=INK, width=1.5, radius=4),
                  ellipse(104, -70, 10, fill=STEEL, stroke=INK, width=2), ellipse(104, -70, 4, fill="#2a2a2a")])
    return parts


def slate(p):
    """The slate board: the sponge wipes the chalk dust off the sprinkler panel's order."""
    theme = THEME[27]
    seq = facts.lock(27)["sequence"][:facts.lock(27)["required"]]
    names = facts.lock(27)["buttons"]
    out = [rect(-120, -86, 240, 172, fill=PINE, stroke=INK, width=3, radius=6),
           rect(-108, -74, 216, 148, fill="#2e3a34", radius=3),
           rect(-100, -68, 200, 16, fill=theme, radius=4),
           text("PRESS IN THIS ORDER", 0, -68, size=11, color="#ffffff", align="center", bold=True)]
    marks = []
    for i, b in enumerate(seq):
        r, c = divmod(i, 6)
        x, y = -85 + c * 34, -22 + r * 58
        marks.append(Inst("L2ButtonUp_%s" % names[b - 1], None, x, y, scale=0.42))
    nums = [text(str(i + 1), -85 + (i % 6) * 34, -22 + (i // 6) * 58 + 17, size=10, color="#f4f1e0", align="center",
                 bold=True) for i in range(len(seq))]
    nums += [text("→", 93, -30, size=12, color="#f4f1e0"), text("→", 93, 28, size=12, color="#f4f1e0")]
    dust = grime(-108, -74, 216, 148, "#d8d8cc", 1 - p, seed=8)
    return [out] + marks + [nums, dust]


def mirror(p):
    """The dusty mirror: dusted, the tool chest's numerals show on its glass."""
    theme = THEME[26]
    out = [ellipse(0, 0, 112, 92, fill=COPPER, stroke=INK, width=3),
           ellipse(0, 0, 100, 80, fill=linear(-80, -60, 80, 60, (0, "#eaf6f4"), (1, "#a8c8c4")), stroke=INK, width=2),
           polygon([(-60, 50), (-30, 50), (40, -60), (10, -60)], fill="#ffffff", alpha=0.25)]
    parts = [out, [rect(-88, -34, 176, 78, fill=theme, stroke=INK, width=2, radius=6, alpha=max(0.05, p)),
                   rect(-82, -28, 164, 66, fill=CREAM, radius=4, alpha=max(0.05, p))]]
    parts += answer_parts(26, 0, 0, 160, alpha=max(0.05, p))
    parts.append([ellipse(0, 0, 100, 80, fill="#bdb6a0", alpha=1 - p)] + grime(-70, -50, 140, 100, "#cfc8b0", 1 - p, seed=17))
    return parts


def flower_pot(p):
    """The big flower pot: the trowel digs, and the plant label buried in it comes up."""
    theme = THEME[4]
    rise = 110 * p
    out = [polygon([(-90, -20), (90, -20), (70, 90), (-70, 90)], fill=TERRACOTTA, stroke=INK, width=3),
           rect(-100, -34, 200, 22, fill=shade(TERRACOTTA, 0.15), stroke=INK, width=3, radius=4),
           ellipse(0, -24, 88, 10, fill=SOIL)]
    # the label lies buried, behind the pot's front, until the trowel digs it up
    label = [rect(-6, 56 - rise, 12, 30, fill="#d8c8a0", stroke=INK, width=1.5),
             rect(-80, -rise, 160, 56, fill=theme, stroke=INK, width=2, radius=6),
             rect(-75, 5 - rise, 150, 46, fill=CREAM, radius=4)] if p > 0 else []
    vals = answer_parts(4, 0, 28 - rise, 150, numbers=False) if p > 0 else []
    plant = [path("M 40 -24 C 50 -80 90 -90 110 -120", stroke=LEAF_DARK, width=4),
             ellipse(100, -110, 18, 9, fill=LEAF, stroke=LEAF_DARK, width=1.5),
             ellipse(62, -70, 16, 8, fill=LEAF, stroke=LEAF_DARK, width=1.5)]
    soil_front = [ellipse(-60, -30, 20, 8, fill=SOIL), ellipse(60, -30, 16, 7, fill=SOIL)] if p > 0 else []
    return ([label] + vals + [out + plant] if p < 0.6 else [out + plant, label] + vals) + [soil_front]


def planter(p):
    """The fruit planter: three numbered pots; watered, each grows its fruit, in the cupboard's order."""
    theme = THEME[1]
    out = block(-120, 20, 240, 70, theme, radius=6) + [rect(-112, 28, 224, 54, fill=shade(theme, 0.1), radius=4)]
    names = facts.value_sets[facts.faces(1)[0]]
    answer = facts.lock(1)["answer"]
    parts = [out]
    for i, v in enumerate(answer):
        x = -76 + i * 76
        grow = fade(p, 0.1 * i, 0.6 + 0.1 * i)
        # the stem rises from the soil, behind the pot's rim
        stem = [path("M %g -8 C %g %g %g %g %g %g" % (x, x - 10, -8 - 40 * grow, x + 10, -18 - 60 * grow, x, -18 - 80 * grow),
                     stroke=LEAF_DARK, width=3)] if grow > 0 else []
        leaves = [ellipse(x - 14, -20 - 40 * grow, 14 * grow + 1, 6 * grow + 1, fill=LEAF),
                  ellipse(x + 14, -30 - 50 * grow, 14 * grow + 1, 6 * grow + 1, fill=LEAF)] if grow > 0 else []
        parts.append(stem + leaves)
        parts.append([polygon([(x - 30, -6), (x + 30, -6), (x + 24, 36), (x - 24, 36)], fill=TERRACOTTA, stroke=INK, width=2),
                      rect(x - 34, -12, 68, 10, fill=shade(TERRACOTTA, 0.15), stroke=INK, width=2, radius=3),
                      ellipse(x, 52, 13, fill=CREAM, stroke=INK, width=1.5),
                      text(str(i + 1), x, 44, size=14, color=shade(theme, -0.45), align="center", bold=True)])
        if fade(p, 0.5 + 0.1 * i) > 0:
            parts.append(value(facts.faces(1)[i], v, x, -92, 0.8, alpha=fade(p, 0.5 + 0.1 * i)))
    return parts


def lantern(p):
    """The wall lantern: with its bulb it lights, and its glow shows the day-and-night box's row."""
    theme = THEME[14]
    lit = p
    out = [rect(-14, -106, 28, 6, fill=STEEL_DARK, stroke=INK, width=1.5, radius=2),
           rect(-6, -100, 12, 20, fill=INK), polygon([(-30, -80), (30, -80), (20, -96), (-20, -96)], fill=STEEL_DARK, stroke=INK,
                                                       width=2),
           rect(-26, -80, 52, 66, fill="#fff6c8" if lit > 0.5 else "#7a8a88", stroke=INK, width=3, radius=4, alpha=0.9),
           line(0, -80, 0, -14, stroke=STEEL_DARK, width=2), rect(-30, -16, 60, 10, fill=STEEL_DARK, stroke=INK, width=2)]
    halo = glow(0, -46, 70, "#fff3a0", 0.6 * lit)
    if lit == 0:
        return [halo, out]
    # Lit, the lantern throws the day-and-night row onto the glass below it as a pattern of
    # light, two rows of four, framed by a faint ring in the box's colour.
    answer = facts.lock(14)["answer"]
    sets = facts.faces(14)
    pool = glow(0, 50, 118, "#fff6c8", lit) + [
        rect(-104, -6, 208, 102, stroke=shade(theme, 0.3), width=2.5, radius=14, alpha=round(0.6 * lit, 3))]
    cells, nums = [], []
    for i, v in enumerate(answer):
        r, c = divmod(i, 4)
        x, y = -76 + c * 51, 14 + r * 50
        cells.append(value(sets[i], v, x, y, 0.5, alpha=lit))
        nums.append(text(str(i + 1), x, y + 17, size=14, color=shade(theme, -0.3), align="center", bold=True,
                         alpha=lit))
    return [halo, out, pool] + cells + [nums]


# -- doors ---------------------------------------------------------------------------------------

DOOR_W, DOOR_H = 130, 250


def beyond(through):
    """What an open door shows, in its opening's frame (0, 0) to (DOOR_W, DOOR_H): the
    greenhouse's glazing, bench and plants, or the garden's sky, hedge, lawn and path."""
    w, h = DOOR_W, DOOR_H
    if through == "greenhouse":
        out = [rect(0, 0, w, h, fill=linear(0, 0, 0, 170, (0, "#f2fbf6"), (1, "#cfe8da"))),
               ellipse(96, 40, 32, fill="#ffffff", alpha=0.5)]
        out += [rect(x, 0, 5, 170, fill="#f6f6ef", stroke="#b8c0b0", width=1) for x in (8, 52, 96)]
        out += [rect(0, 64, w, 5, fill="#f6f6ef"), rect(0, 150, w, 26, fill=BRICK)]
        out += [line(0, 163, w, 163, stroke="#7a3a22", width=1)] + \
            [line(x, 150 + 13 * (x // 30 % 2), x, 163 + 13 * (x // 30 % 2), stroke="#7a3a22", width=1)
             for x in range(15, w, 30)]
        out += [rect(0, 176, w, h - 176, fill=linear(0, 176, 0, h, (0, "#c9b996"), (1, "#a8987a")))]
        out += [line(x, 176, x + (x - 65) * 0.6, h, stroke="#8a7a5a", width=1) for x in range(5, w, 30)]
        out += [rect(14, 132, 104, 8, fill=PINE, stroke=INK, width=1.5), rect(20, 140, 6, 36, fill=PINE_DARK),
                rect(106, 140, 6, 36, fill=PINE_DARK)]  # a bench under the glass
        for i, px in enumerate((34, 66, 98)):
            out += [ellipse(px, 118 - 6 * (i % 2), 16, 20, fill=LEAF if i % 2 else LEAF_DARK),
                    ellipse(px - 8, 108 - 6 * (i % 2), 9, 12, fill=LEAF),
                    polygon([(px - 11, 120), (px + 11, 120), (px + 8, 133), (px - 8, 133)], fill=TERRACOTTA,
                            stroke=INK, width=1)]
        out += [ellipse(24, 216, 22, 30, fill=LEAF_DARK), ellipse(36, 206, 14, 20, fill=LEAF),
                polygon([(10, 226), (44, 226), (40, 246), (14, 246)], fill=TERRACOTTA, stroke=INK, width=1.5)]
        return out
    out = [rect(0, 0, w, h, fill=linear(0, 0, 0, 130, (0, "#9fd2f4"), (1, "#e6f4fb"))),
           ellipse(100, 34, 28, fill="#ffffff", alpha=0.35), ellipse(46, 60, 26, 9, fill="#ffffff", alpha=0.7)]
    out += [ellipse(x, 128, 18, 20, fill=LEAF_DARK) for x in (18, 50, 82, 112)]
    out += [rect(0, 126, w, h - 126, fill=linear(0, 126, 0, h, (0, "#8cc46a"), (1, "#4f9a3e")))]
    out += [polygon([(58, 130), (72, 130), (112, h), (24, h)], fill=linear(0, 130, 0, h, (0, "#e2d2aa"),
                                                                       (1, "#c8b07e")))]
    out += [rect(16, 70, 8, 64, fill="#6a4a2a"), ellipse(26, 62, 24, 22, fill=LEAF), ellipse(16, 74, 14, fill=LEAF_DARK)]
    out += [ellipse(x, y, 3, fill=c) for x, y, c in [(14, 200, "#f2d43a"), (20, 214, "#ffffff"), (110, 190, "#d8392b"),
                                                      (118, 208, "#f2d43a"), (100, 226, "#ffffff")]]
    return out


def glass_door(p, frame_color="#f4f4ee"):
    """A glazed door hinged on its left, turned toward the room by p: its two panes, their
    beading and the leaf's thickness stay on it to the end."""
    from _doorway import Leaf
    leaf = Leaf(0, 0, DOOR_W, DOOR_H, p)
    lit = shade(frame_color, 0.08 - 0.2 * p)  # the leaf turns away from the light as it opens
    door = [leaf.edge(10, fill=shade(frame_color, -0.35), stroke=INK, width=1.5),
            leaf.quad(0, 0, 1, 1, fill=lit, stroke=INK, width=3)]
    for v0, v1 in ((0.056, 0.456), (0.504, 0.904)):
        door += [leaf.quad(0.092, v0, 0.908, v1, fill=GLASS, alpha=0.6),
                 polygon([leaf.at(0.25, v1), leaf.at(0.45, v1), leaf.at(0.8, v0), leaf.at(0.6, v0)], fill="#ffffff",
                         alpha=0.25),
                 leaf.quad(0.092, v0, 0.908, v1, stroke=shade(frame_color, -0.3), width=2)]
    return leaf, door

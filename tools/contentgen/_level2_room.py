"""Level 2's three views: the sink wall and the dresser wall of the kitchen, and the
greenhouse behind the dresser wall's glass door. Each view clip "L2View<v>" (`Clip<v>`)
stacks its spots `m<n>` and its loose pick-up over the wall, the floor and the furniture."""
from _level2_draw import *  # noqa: F401,F403
from _frames import Inst, view_clips
from kit import layer, inst, shapes, symbol
from _level2_items import item_symbol_name
from _level_facts import level_facts
from _light import wall_foot, glow, hang_shadow
from _perspective import tiles, seams

facts = level_facts(2)

COUNTER_Y = 282
FLOOR_Y = 366

# where each view's loose item lies: item -> (x, y, scale)
PICKUPS = {23: (440, 236, 0.75), 26: (178, 420, 0.75), 24: (292, 270, 0.8)}
PINNED = {23}  # the recipe card is pinned to the splashback


def _kitchen_wall():
    # drawn 60 pixels past the stage's left edge, so a close-up that enlarges the wall round
    # a spot near it (the oven) still has wall there
    x0 = -60
    out = [rect(x0, 0, 800 - x0, FLOOR_Y, fill=linear(0, 0, 0, FLOOR_Y, (0, "#f6ead0"), (1, PLASTER)))]
    out += [rect(x0, 196, 800 - x0, 90, fill=SAGE)]  # the tiled splashback
    for x in range(x0, 800, 30):
        out.append(line(x, 196, x, 286, stroke="#ffffff", width=1.5, alpha=0.7))
    for y in range(196, 286, 30):
        out.append(line(x0, y, 800, y, stroke="#ffffff", width=1.5, alpha=0.7))
    out += [rect(x0, 192, 800 - x0, 6, fill=SAGE_DARK),
            rect(x0, FLOOR_Y - 12, 800 - x0, 12, fill=PINE_DARK, stroke=INK, width=1.5)]
    # a faint sprig pattern on the plaster above the splashback
    out += [path("M %d %d c 3 -6 8 -6 10 0 M %d %d c -1 -5 2 -9 6 -10" % (x, y, x + 5, y - 2), stroke=PINE_LIGHT,
                 width=1.2, alpha=0.5) for y in range(26, 186, 40) for x in range(x0 + (y // 40 % 2) * 24, 800, 48)]
    floor = [rect(x0, FLOOR_Y, 800 - x0, 480 - FLOOR_Y, fill="#d8c8a8")] + tiles(-420, 1220, FLOOR_Y, 480, 60, "#9c8468")
    return out + wall_foot(x0, 800, FLOOR_Y - 12) + floor


def _pendant(x, drop=26):
    """A copper pendant lamp and the pool of warm light it throws on the wall below."""
    return [ellipse(x, 150, 150, 120, fill=radial(x, 150, 150, (0, "#fff4c880"), (1, "#fff4c800"))),
            line(x, 0, x, drop + 30, stroke=INK, width=2),
            polygon([(x - 26, drop + 52), (x + 26, drop + 52), (x + 14, drop + 30), (x - 14, drop + 30)],
                    fill=COPPER, stroke=INK, width=2),
            rect(x - 12, drop + 30, 24, 4, fill=COPPER_LIGHT),
            ellipse(x, drop + 54, 10, 5, fill="#fff6c8")]


def _kettle(x, y):
    return [ellipse(x, y - 16, 22, 18, fill=STEEL_LIGHT, stroke=INK, width=2),
            rect(x - 22, y - 16, 44, 16, fill=STEEL_LIGHT),
            line(x - 22, y, x + 22, y, stroke=INK, width=2),
            polygon([(x + 18, y - 14), (x + 36, y - 28), (x + 38, y - 24), (x + 22, y - 8)], fill=STEEL, stroke=INK,
                    width=1.5),
            path("M %g %g C %g %g %g %g %g %g" % (x - 14, y - 30, x - 12, y - 46, x + 12, y - 46, x + 14, y - 30),
                 stroke=INK, width=3),
            ellipse(x - 8, y - 22, 5, 7, fill="#ffffff", alpha=0.6)]


def _herb_pot(x, y):
    return [ellipse(x - 10, y - 30, 10, 16, fill=LEAF), ellipse(x + 8, y - 34, 9, 18, fill=LEAF_DARK),
            ellipse(x, y - 42, 8, 12, fill=LEAF),
            polygon([(x - 16, y - 20), (x + 16, y - 20), (x + 12, y), (x - 12, y)], fill=TERRACOTTA, stroke=INK,
                    width=2)]


def _counter(x0, x1, y=COUNTER_Y):
    return block(x0, y + 14, x1 - x0, FLOOR_Y - 12 - y - 14, PINE, radius=2) + \
        [rect(x0 - 6, y, x1 - x0 + 12, 16, fill="#ece6da", stroke=INK, width=2, radius=3)] + \
        [rect(x, y + 22, 4, FLOOR_Y - y - 40, fill=PINE_DARK, alpha=0.6) for x in range(x0 + 90, x1 - 10, 120)]


def _view1():
    out = _kitchen_wall() + _counter(110, 610)
    # the sink: a steel rim set in the worktop round a deep basin, its tap behind
    out += [path("M 330 272 L 330 240 C 330 226 352 226 352 240", stroke=STEEL_DARK, width=6),
            rect(250, 270, 160, 14, fill=STEEL_LIGHT, stroke=INK, width=2, radius=5),
            rect(262, 273, 136, 8, fill=linear(0, 273, 0, 281, (0, "#4f5a64"), (1, "#8a96a0")), radius=4),
            ellipse(330, 279, 4, 1.5, fill="#2a2f34"),
            line(254, 272, 406, 272, stroke="#ffffff", width=1, alpha=0.7),
            rect(40, 80, 40, 6, fill=COPPER)]
    out += [line(x, 60, x, 78, stroke=INK, width=1.5) for x in (48, 62, 74)]  # hanging utensils
    out += [ellipse(48, 92, 8, fill=COPPER, stroke=INK, width=1.5), rect(60, 78, 4, 30, fill=STEEL_DARK),
            ellipse(74, 100, 6, 12, fill=PINE, stroke=INK, width=1.5)]
    out += _kettle(130, 282) + _herb_pot(596, 282)
    # a tea towel, hung clear of the cupboard below the sink
    out += [rect(398, 300, 26, 40, fill="#d8e8f0", stroke=INK, width=1.5, radius=2)] + \
        [line(398, y, 424, y, stroke="#5a8ab0", width=2) for y in (308, 316, 324)]
    return out[:1] + _pendant(232) + out[1:]


def _view2():
    out = _kitchen_wall()
    out += block(214, 60, 212, 220, PINE, radius=4) + [rect(226, 110, 188, 140, fill="#8e6230")]  # the dresser
    out += [rect(226, 150, 188, 8, fill=PINE_LIGHT, stroke=INK, width=1.5), rect(226, 206, 188, 8, fill=PINE_LIGHT, stroke=INK,
                                                                             width=1.5)]
    out += [ellipse(244 + i * 38, 130, 15, fill="#f4f0e6", stroke=SAGE_DARK, width=3) for i in range(5)]  # plates
    out += _counter(200, 440, 250)
    out += [rect(440, 360, 190, 6, fill=PINE_DARK)]
    out += [ellipse(330, 402, 150, 22, fill="#b8483c", stroke=INK, width=2),
            ellipse(330, 402, 124, 15, fill="#d8a24a"), ellipse(330, 402, 90, 8, fill="#b8483c")]  # the rug
    return out[:1] + _pendant(560, 20) + out[1:]


def _view3():
    out = [rect(0, 0, 800, 300, fill=linear(0, 0, 0, 300, (0, "#d2eef2"), (1, "#e6f4e4")))]
    for x in range(0, 800, 95):  # the glazing bars
        out.append(rect(x, 0, 8, 300, fill="#f6f6ef", stroke="#b8c0b0", width=1))
    out += [rect(0, 100, 800, 6, fill="#f6f6ef"), rect(0, 200, 800, 6, fill="#f6f6ef")]
    out += glow(700, 60, 90, "#ffffff", 0.5) + glow(150, 80, 110, "#ffffff", 0.35)  # the bright sky, soft
    out += [rect(0, 290, 800, FLOOR_Y - 290, fill=BRICK)]  # the low brick wall
    for y in range(296, FLOOR_Y, 14):
        off = 0 if (y // 14) % 2 else 20
        out += [line(x + off, y, x + off, y + 12, stroke="#7a3a22", width=1.5) for x in range(0, 800, 40)]
        out.append(line(0, y, 800, y, stroke="#7a3a22", width=1.5))
    out += [rect(0, FLOOR_Y, 800, 114, fill=linear(0, FLOOR_Y, 0, 480, (0, "#b8a88a"), (1, "#8a7a5a")))]
    out += seams(-420, 1220, FLOOR_Y, 480, 70, "#7a6a4a") + wall_foot(0, 800, FLOOR_Y)
    out += block(300, 278, 340, 12, PINE, radius=2)  # the potting bench
    out += [rect(310, 290, 10, 76, fill=PINE_DARK, stroke=INK, width=1.5), rect(620, 290, 10, 76, fill=PINE_DARK, stroke=INK,
                                                                             width=1.5)]
    # a pot plant at the bench's end, clear of the panel
    out += [ellipse(608, 238, 28, 38, fill=LEAF), ellipse(636, 222, 18, 28, fill=LEAF_DARK),
            polygon([(590, 268), (640, 268), (634, 296), (596, 296)], fill=TERRACOTTA, stroke=INK, width=2)]
    out += [path("M 0 20 C 60 40 120 10 200 40", stroke=LEAF_DARK, width=3)] + \
        [ellipse(30 + i * 40, 28 + (i % 2) * 10, 10, 6, fill=LEAF) for i in range(5)]  # ivy along the glass
    out += [polygon([(700 - i * 150, 0), (760 - i * 150, 0), (560 - i * 150, 366), (480 - i * 150, 366)],
                    fill="#fffbe0", alpha=0.18) for i in range(3)]  # sunbeams through the glass
    return out


ROOMS = {1: _view1, 2: _view2, 3: _view3}


def _pickup_name(k):
    return "L2Pickup%d" % k


def _pickup_symbol(k):
    """A loose item drawn smaller than its panel icon, with a tap area of full size (the icon's
    own would shrink with it)."""
    s = PICKUPS[k][2]
    pin = [ellipse(0, -20 * s, 3.5, fill="#d8392b", stroke=INK, width=1), ellipse(-1, -21 * s, 1.2, fill="#ffffff")]
    return symbol([layer("shadow", shapes(1, *hang_shadow(-22 * s, -24 * s, 44 * s, 48 * s, 3))),
                   layer("art", inst(1, item_symbol_name(k), scaleX=s, scaleY=s))] +
                  ([layer("pin", shapes(1, *pin))] if k in PINNED else []) +
                  [layer("zone", shapes(1, hit_box(-30 * s, -30 * s, 60 * s, 60 * s)))])


def _pickup(k):
    x, y, _ = PICKUPS[k]
    return Inst(_pickup_name(k), "obj%d_0" % k, x, y)


def symbols():
    from _level2_spots import room_shadows  # the spots stand in the rooms: drawn after them
    out = {name: sym for v in ROOMS
           for name, sym in view_clips(2, v, ROOMS[v]() + room_shadows(v), facts.spots_of_view(v),
                                  *[_pickup(k) for k in facts.view_rows[v].get("pickups", [])]).items()}
    out.update({_pickup_name(k): _pickup_symbol(k) for k in PICKUPS})
    return out

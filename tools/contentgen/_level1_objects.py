"""The objects of Level 1's one-shot, tap and clue spots, each drawn once in its own frame.

obj_<n>(p) returns the parts of spot n's object with its change done to the fraction p
(0 the initial look, 1 the changed look), in a frame centred on (0, 0) about 240 pixels
across. The close-up shows it large, the room small; clue cards that only the close-up
shows come from clue_<n>(p), in stage coordinates.
"""
import math

from _level1_draw import *  # noqa: F401,F403
from _frames import Inst
from _layout import centred
from _level1_items import item_symbol_name
from _level1_values import value_name, shape_glyph, COLOURS
from _materials import wood, metal, glass, felt, screws
from _level_facts import level_facts
from kit import overshoot, bounce

FACTS = level_facts(1)  # each clue shows the answer of the lock it is the clue for


def used(n):
    """The item spot n takes at its first stage: each object draws the item it takes."""
    return FACTS.spot(n)["item"]


def used_later(n):
    return FACTS.spot(n)["laterItem"]


def offered(n):
    """The item spot n offers, drawn where the player finds it."""
    return FACTS.reward(n)[0]

GREEN, RED, BLUE, YELLOW = THEME[18], THEME[17], THEME[33], THEME[34]


def item(k, x, y, s=1.0, name=None, **extra):
    return Inst(item_symbol_name(k), name, x, y, scale=s, **extra)


def value(set_name, v, x, y, s=1.0, **extra):
    return Inst(value_name(set_name, v), None, x, y, scale=s, **extra)


def fade(p, start):
    """0 until p reaches start, then rising to 1 at p = 1."""
    return max(0.0, min(1.0, (p - start) / (1 - start))) if start < 1 else (1.0 if p >= 1 else 0.0)


def clue_card(x, y, w, h, theme, caption=None):
    out = tag_frame(x, y, w, h, theme, radius=12)
    if caption:
        out.append(text(caption, x + w / 2, y + 6, size=13, color=shade(theme, -0.5), align="center", bold=True))
    return out


def value_row(set_name, answer, cx, cy, pitch, s=1.0, per_row=None, row_h=90, numbers=True, theme=INK, alpha=None):
    """A clue's values in lock order, numbered as the lock's dials are."""
    parts, nums = [], []
    for i, (v, (x, y, _)) in enumerate(zip(answer, centred(len(answer), per_row or len(answer), cx, cy, pitch, row_h))):
        extra = {"alpha": round(alpha, 3)} if alpha is not None and alpha < 1 else {}
        parts.append(value(set_name, v, x, y, s, **extra))
        nums.append(text(str(i + 1), x, y + 38 * s + 2, size=12, color=theme, align="center", bold=True,
                         alpha=alpha))
    if numbers:
        parts.append(nums)
    return parts


# -- view "a1" ---------------------------------------------------------------------------------

def obj_1(p):
    """A brass desk lamp without a bulb; the bulb goes in and the lamp lights."""
    lit = fade(p, 0.6)
    parts = [[ellipse(0, 110, 70, 12, fill="#00000040"),
              ] + metal(-55, 92, 110, 18, BRASS, radius=8, with_screws=False, width=3) +
             metal(-8, -10, 16, 104, BRASS_DARK, radius=3, with_screws=False, width=3) +
             metal(-14, -26, 28, 18, STEEL_DARK, radius=3, with_screws=False, width=3)]
    bulb_y = lerp(80, -40, min(1, p / 0.6))
    parts.append(item(used(1), 0, bulb_y, 1.3) if p > 0 else None)
    glow = [ellipse(0, -40, 80, 70, fill=radial(0, -40, 80, (0, "#fff6b0"), (1, "#fff6b000")), alpha=lit)] if lit else []
    parts.append(glow + [polygon([(-70, -30), (70, -30), (40, -110), (-40, -110)],
                                 fill=linear(0, -110, 0, -30, (0, GREEN), (1, shade(GREEN, -0.3))), stroke=INK,
                                 width=3),
                         line(-56, -62, 56, -62, stroke=shade(GREEN, 0.4), width=3),
                         polygon([(-34, -104), (-22, -104), (-50, -36), (-62, -36)], fill="#ffffff", alpha=0.3)])
    return parts  # the green glass shade's highlight along its lit side


def clue_1(p):
    """The lamp's light on the wall: a card in the green panel's colour with its switches."""
    a = fade(p, 0.6)
    if a <= 0:
        return []
    answer = FACTS.answer(18)
    glow = ellipse(228, 206, 160, 150, fill=radial(228, 206, 160, (0, "#fff6b070"), (1, "#fff6b000")), alpha=a)
    return [[glow] + [dict(s, alpha=a) if "alpha" not in s else s
                      for s in clue_card(80, 80, 296, 262, GREEN, FACTS.name(18).upper())]] + \
        value_row(FACTS.faces(18)[0], answer, 228, 222, 34, 0.6, per_row=8, row_h=100, theme=shade(GREEN, -0.5),
                  alpha=a)


def obj_2(p):
    """A small silver-bound jewel box, locked; the key opens its lid, which rocks back on its
    hinge, and shows sheet music."""
    lid = overshoot(p, 0.08)
    parts = [[ellipse(0, 70, 110, 12, fill="#00000040")] + wood(-100, -10, 200, 80, "#6b2f4a", radius=8, seed=2) +
             [rect(-100, 20, 200, 8, fill=STEEL_LIGHT, stroke=INK, width=1.5)]]
    parts.append([polygon([(-100, -10), (100, -10), (94, -10 - 90 * lid), (-94, -10 - 90 * lid)],
                          fill="#4a1f33", stroke=INK, width=3)] if lid > 0.05 else None)
    parts.append(item(offered(2), 0, -10, 1.2) if p >= 1 else None)
    shut = max(0, 1 - lid)
    parts.append(wood(-100, -10 - 50 * shut, 200, 50 * shut + 1, "#8a3d60", radius=8, seed=3) +
                 ([rect(-16, -4, 32, 30, fill=STEEL_LIGHT, stroke=INK, width=2, radius=4)] + keyhole(0, 6, 1)
                  if lid < 0.5 else []))
    parts.append(item(used(2), lerp(150, 0, min(1, p / 0.4)), 12, 1.2, rotation=0) if 0 < p < 0.6 else None)
    return parts


def obj_3(p):
    """A brass air vent held by four screws; the screws come out, the grille drops open."""
    out = metal(-110, -80, 220, 160, "#8a7a5a", radius=6, with_screws=False) + \
        [rect(-92, -62, 184, 124, fill="#1c130c", stroke=INK, width=2)]
    grille_drop = overshoot(max(0, (p - 0.5) / 0.5), 0.08)  # it swings down and rocks on its hinge
    g = []
    gy = -70 + 150 * grille_drop
    gh = 140 * (1 - grille_drop * 0.85)
    g += [rect(-100, gy, 200, gh, fill=BRASS, stroke=INK, width=3, radius=4)]
    for i in range(7):
        y = gy + 12 + i * (gh - 20) / 6
        g.append(line(-84, y, 84, y, stroke=BRASS_DARK, width=max(1, 5 * (1 - grille_drop))))
    heads = []
    if p < 0.5:
        for sx, sy in ((-88, -58), (88, -58), (-88, 58), (88, 58)):
            out_by = min(1, p / 0.5) * 12
            heads += knob(sx, sy - out_by * 0.2, 7, STEEL_LIGHT) + [line(sx - 5, sy - out_by * 0.2, sx + 5,
                                                                          sy - out_by * 0.2, stroke=INK, width=2)]
    parts = [out, item(offered(3), 0, 0, 1.3) if p >= 1 else None, g + heads]
    parts.append(item(used(3), 120 - 40 * min(1, p / 0.4), -40, 1.2) if 0 < p < 0.5 else None)
    return parts


def obj_4(p):
    """A clockwork cabinet with one gear missing; the gear fits, the train turns, a drawer opens."""
    turn = p * 120
    out = wood(-110, -90, 220, 180, WALNUT, radius=8, seed=4) + \
        [rect(-96, -76, 192, 110, fill="#e8dcc0", stroke=INK, width=2, radius=4)]

    def gear(cx, cy, r, a, color):
        pts = []
        for i in range(20):
            ang = math.radians(a) + math.pi * 2 * i / 20
            rr = r if i % 2 == 0 else r * 0.8
            pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        return [polygon(pts, fill=color, stroke=INK, width=2), ellipse(cx, cy, r * 0.3, fill=INK)]
    out += gear(-56, -22, 32, turn, BRASS) + gear(52, -20, 30, -turn, BRASS)
    out.append(ellipse(0, -22, 24, fill="#c9bc9c", stroke="#8a7a5a", width=2))  # the empty axle
    out.append(ellipse(0, -22, 4, fill=INK))
    slide = overshoot(max(0, (p - 0.5) / 0.5), 0.1)  # the drawer bumps its stop
    drawer = wood(-80, 44 + 10 * slide, 160, 36 + 14 * slide, OAK, radius=4, seed=5) + knob(0, 62 + 16 * slide, 6)
    gear = item(used(4), lerp(140, 0, min(1, p / 0.4)), lerp(-80, -22, min(1, p / 0.4)), 0.95) if p > 0 else None
    parts = [out, gear,
             [rect(-80, 40, 160, 10 + 40 * slide, fill="#1c130c")] if slide > 0 else None, drawer,
             item(offered(4), 0, 60 + 16 * slide, 0.8) if p >= 1 else None]
    return parts


def obj_5(p):
    """The exit door's lock plate; the door key goes in and turns."""
    turn = min(1, max(0, (p - 0.4) / 0.6))
    parts = [wood(-120, -120, 240, 240, "#6a3a1c", radius=6, vertical=True, seed=6) +
             metal(-50, -90, 100, 180, BRASS, radius=10, with_screws=False) +
             [rect(-40, -80, 80, 160, stroke=BRASS_DARK, width=2, radius=8)] + screws(-50, -90, 100, 180, 12, 4) +
             keyhole(0, -6, 2.2)]
    if p > 0:
        x = lerp(160, 30, min(1, p / 0.4))
        parts.append(item(used(5), x, 8, 1.6, scaleY=round(1.6 * (1 - 1.6 * turn) if turn < 0.6 else -0.4, 3)))
    return parts


def obj_6(p):
    """A painting of a sailing ship; tapped, it swings up on its hinge and shows digits on a
    violet panel, the violet cabinet's colour."""
    lift = overshoot(p, 0.08)
    h = 170 * (1 - 0.9 * min(1, lift))
    tint = fade(p, 0.5)
    back = [rect(-130, -95, 260, 190, fill="#c9a66b", stroke="#8a6a3a", width=2)]
    if tint > 0:
        back.append(rect(-128, -28, 256, 66, fill=THEME[14], alpha=round(0.45 * tint, 3), radius=10))
    parts = [back] + value_row(FACTS.faces(14)[0], FACTS.answer(14), 0, 5, 40, 0.62, numbers=False) + \
        [[rect(-140, -100 - 6 * max(0, lift - 1) * 10, 280, h + 20,
               fill=linear(0, -100, 0, 90, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=3, radius=4),
          rect(-124, -84, 248, max(2, h - 12), fill=linear(0, -84, 0, 80, (0, "#8fb8d8"), (0.6, "#cfe3ee"),
                                                            (0.61, "#3d6d8a"), (1, "#2a4d66")), stroke=INK,
               width=2)]]
    if lift < 0.3:
        k = 1 - lift / 0.3
        parts[-1] += [polygon([(-40, 40 * k), (50, 40 * k), (35, 58 * k), (-28, 58 * k)], fill=WALNUT, stroke=INK,
                              width=2),
                      polygon([(0, 36 * k), (0, -50 * k), (42, 30 * k)], fill=CREAM, stroke=INK, width=2),
                      polygon([(-6, 36 * k), (-6, -36 * k), (-38, 30 * k)], fill=CREAM, stroke=INK, width=2)]
    return parts


# -- view "a2" ---------------------------------------------------------------------------------

def obj_11(p):
    """A wall clock without hands and with a compass in its pendulum window."""
    a = fade(p, 0.3)
    out = wood(-80, -130, 160, 260, WALNUT, radius=20, vertical=True, seed=11) + \
        [ellipse(0, -50, 74, fill=linear(-74, -124, 74, 24, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK, width=2),
         ellipse(0, -50, 68, fill="#fffaf0", stroke=BRASS_DARK, width=2)]
    for i in range(12):
        ang = math.pi * 2 * i / 12
        out.append(line(math.sin(ang) * 56, -50 - math.cos(ang) * 56, math.sin(ang) * 64, -50 - math.cos(ang) * 64,
                        stroke=INK, width=3))
        out.append(text(str(i if i else 12), math.sin(ang) * 45, -50 - math.cos(ang) * 45 - 7, size=12,
                        color=INK, align="center", bold=True))
    out.append(rect(-46, 40, 92, 80, fill="#2a1b12", stroke=INK, width=2, radius=8))
    parts = [out]
    if p > 0:
        from _level1_values import hand
        hour, minute, heading = FACTS.answer(20)
        hands = [dict(hand(hour, 12, 30, 10), alpha=a), dict(hand(minute, 12, 52, 5), alpha=a)]
        parts.append([dict(s, polygon=[c + (-50 if i % 2 else 0) for i, c in enumerate(s["polygon"])]) for s in hands]
                     + [ellipse(0, -50, 6, fill=BRASS, stroke=INK, width=2)])
        parts.append(Inst(value_name(FACTS.faces(20)[2], heading), None, 0, 80, scale=1.15, alpha=round(a, 3)))
    else:
        parts += [None, None]
    parts.append(glass(-62, -112, 124, 124, radius=62, alpha=0.08))  # the glass over the face
    return parts


def obj_12(p):
    """A jack-in-the-box without its crank; cranked, the lid flies up and the clown holds a gem."""
    pop = bounce(max(0, (p - 0.4) / 0.6), 2, 0.16)  # the jack springs up and bobs on his spring
    parts = [[ellipse(0, 96, 100, 12, fill="#00000040")] + wood(-80, -40, 160, 136, "#d84a3a", radius=6, seed=7) +
             [polygon([(-80, 20), (0, -40), (80, 20), (0, 80)], fill="#f2c12e", alpha=0.6)] +
             [ellipse(x, y, 6, fill="#fff6e0", alpha=0.8) for x, y in ((-56, -20), (56, -20), (-56, 64), (56, 64),
                                                                      (0, 20))] +
             [ellipse(86, 30, 8, fill=STEEL_DARK, stroke=INK, width=2)]]
    if pop > 0:
        y = -40 - 80 * pop
        parts.append([path("M -20 -40 C -40 %s 40 %s -10 %s" % (-40 - 40 * pop, -40 - 70 * pop, y + 30),
                           stroke="#888888", width=6),
                      polygon([(-10 + 40 * math.cos(a), y + 34 + 12 * math.sin(a)) for a in
                               [i * math.pi / 6 for i in range(12)]], fill="#fff6e0", stroke=INK, width=2),  # his ruff
                      ellipse(-10, y, 32, fill="#ffe0c0", stroke=INK, width=3),
                      polygon([(-40, y - 20), (20, y - 20), (-10, y - 70)], fill="#3f9d3f", stroke=INK, width=2),
                      ellipse(-22, y - 4, 4, fill=INK), ellipse(2, y - 4, 4, fill=INK), ellipse(-10, y + 10, 7,
                                                                                                    fill=RED)])
    else:
        parts.append(None)
    parts.append([polygon([(66, -40), (84, -40), (84 + 30 * pop, -40 - 140 * pop), (66 + 30 * pop, -40 - 140 * pop)],
                          fill="#b83a2e", stroke=INK, width=3)] if pop > 0 else
                 wood(-84, -52, 168, 16, "#b83a2e", radius=4, seed=8))
    parts.append(item(offered(12), 40, -10 - 60 * pop, 0.9) if p >= 1 else None)
    ang = p * 4 * math.pi
    parts.append(item(used(12), 96 + 10 * math.cos(ang), 30 + 10 * math.sin(ang), 1.0) if p > 0 else None)
    return parts


def obj_13(p):
    """A flower pot with three buds; watered, they open into flowers with shape tags."""
    grow = fade(p, 0.4)
    parts = [[ellipse(0, 110, 100, 12, fill="#00000040"),
              polygon([(-80, 20), (80, 20), (60, 110), (-60, 110)],
                      fill=linear(-80, 0, 80, 0, (0, "#d87a4a"), (0.4, "#c0643a"), (1, "#8a4424")), stroke=INK,
                      width=3),
              polygon([(-62, 30), (-48, 30), (-40, 100), (-50, 100)], fill="#ffffff", alpha=0.15),
              rect(-88, 6, 176, 22, fill=linear(0, 6, 0, 28, (0, "#e89a6a"), (1, "#b8643a")), stroke=INK, width=3,
                   radius=4),
              ellipse(0, 10, 80, 8, fill="#4a2e1a")]]  # terracotta, lit from the left
    stems = []
    for i, (x, h) in enumerate(((-45, 70), (0, 100), (45, 80))):
        top = 10 - h * (0.5 + 0.5 * grow)
        stems += [line(x, 10, x, top, stroke="#2f7a2f", width=5),
                  ellipse(x - 12, (10 + top) / 2, 12, 5, fill="#3f9d3f", stroke=INK, width=1.5)]
        if grow > 0:
            r = 10 + 24 * grow
            stems += [ellipse(x + dx * r * 0.6, top + dy * r * 0.6, r * 0.55, fill="#f5b8c8", stroke=INK, width=1.5)
                      for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            stems.append(ellipse(x, top, r * 0.6, fill=CREAM, stroke=INK, width=1.5))
        else:
            stems.append(ellipse(x, top, 9, 13, fill="#3f9d3f", stroke=INK, width=1.5))
    parts.append(stems)
    if grow > 0:
        tags = []
        for (x, h), v, n in zip(((-45, 70), (0, 100), (45, 80)), FACTS.answer(26), (1, 2, 3)):
            top = 10 - h * (0.5 + 0.5 * grow)
            g = shape_glyph(v, x, top, 12 * grow + 1, THEME[26])
            tags.append(dict(g))
            tags.append(text(str(n), x, top + 22 * grow, size=max(6, round(13 * grow)), color=INK, align="center",
                             bold=True))
        parts.append(tags)
    else:
        parts.append(None)
    parts.append(item(used(13), 110 - 30 * min(1, p / 0.4), -90, 1.3, rotation=-30) if 0 < p < 0.9 else None)
    return parts


def obj_15(p, q):
    """A bookcase section: tapped (p), the books swing aside and show a niche with a socket;
    with the blue gem set in (q) the back of the niche lights up with switch positions."""
    out = wood(-150, -110, 300, 220, WALNUT_DARK, radius=4, seed=9) + \
        [rect(-134, -94, 268, 188, fill="#2a1b12", stroke=INK, width=2)]
    out += [rect(-104, -76, 208, 150, fill=shade(BLUE, -0.5), stroke=INK, width=2, radius=6),
            ellipse(0, 54, 14, fill="#101820", stroke=STEEL_LIGHT, width=3)]
    parts = [out]
    light = q
    parts.append([rect(-100, -72, 200, 108, fill=shade(BLUE, 0.6), alpha=light, radius=4)] if light > 0 else None)
    if light > 0:
        parts += value_row(FACTS.faces(33)[0], FACTS.answer(33), 0, -18, 32, 0.44, per_row=6, row_h=50,
                           numbers=False, alpha=light)
    else:
        parts += [None] * 12
    parts.append(item(used_later(15), 0, lerp(140, 54, min(1, q * 2)), 0.55) if q > 0 else None)
    books = []
    colours = ["#8c2426", "#2f5fa8", "#3f7d3f", "#c8a23a", "#6b3f8a", "#8c2426", "#2f6f6f", "#a85a10"]
    swing = p
    for i, c in enumerate(colours):
        x = -130 + i * 33
        if i < 4:
            x -= 80 * swing * (1 + i * 0.2)
        books.append(rect(x + (0 if i < 4 else 80 * swing * (1 + (7 - i) * 0.2)), -88, 30, 180, fill=c, stroke=INK,
                          width=2, radius=3))
    parts.append(books if swing < 1 else [rect(-150, -88, 14, 180, fill=colours[0], stroke=INK, width=2),
                                          rect(136, -88, 14, 180, fill=colours[5], stroke=INK, width=2)])
    parts.append([rect(-150, 92, 300, 18, fill=WALNUT, stroke=INK, width=3)])
    return parts


def obj_19(p):
    """A candlestick with an unlit candle; lit, its light shows writing on the wall."""
    lit = fade(p, 0.5)
    parts = [[ellipse(0, 100, 70, 10, fill="#00000040"),
              ellipse(0, 92, 60, 12, fill=linear(-60, 0, 60, 0, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                      width=3)] + metal(-10, -10, 20, 100, BRASS, radius=4, with_screws=False, width=3) +
             [ellipse(0, -10, 34, 8, fill=linear(-34, 0, 34, 0, (0, BRASS_LIGHT), (1, BRASS)), stroke=INK, width=3),
              rect(-14, -90, 28, 80, fill=linear(-14, 0, 14, 0, (0, "#ffffff"), (1, "#e8dcc0")), stroke=INK, width=3,
                   radius=3),
              rect(-14, -92, 12, 20, fill="#fffdf4", stroke=INK, width=1.5, radius=6),  # wax run over its rim
              line(0, -90, 0, -100, stroke=INK, width=2)]]
    parts.append([ellipse(0, -112, 12, 18, fill="#ffb020", alpha=lit), ellipse(0, -108, 6, 10, fill="#fff3a0",
                                                                                alpha=lit)] if lit else None)
    parts.append(item(used(19), lerp(120, 50, min(1, p / 0.5)), -60, 1.2) if 0 < p < 0.8 else None)
    return parts


def clue_19(p):
    """The candle's light on the wall: the safe's digits, on a card in the safe's colour."""
    a = fade(p, 0.5)
    if a <= 0:
        return []
    return [[ellipse(440, 170, 170, 112, fill=radial(440, 170, 170, (0, "#fff3b080"), (1, "#fff3b000")), alpha=a)] +
            [dict(s, alpha=a) for s in clue_card(290, 120, 300, 100, THEME[7], FACTS.name(7).upper())]] + \
        value_row(FACTS.faces(7)[0], FACTS.answer(7), 440, 180, 66, 0.8, numbers=False, alpha=a)


# -- view "a3" ---------------------------------------------------------------------------------

def obj_21(p):
    """A wooden radio with an empty battery flap; powered, its dial window shows switch marks."""
    on = fade(p, 0.5)
    parts = [[ellipse(0, 100, 150, 12, fill="#00000040")] + wood(-150, -90, 300, 190, WALNUT, radius=26, seed=10) +
             [rect(-130, -70, 260, 90, fill=linear(0, -70, 0, 20, (0, "#3a2a1a"), (1, "#1a120a")), stroke=INK,
                   width=3, radius=8),
              ] + felt(-120, 34, 110, 54, "#c9b48a", radius=6) +  # the speaker's cloth behind its slats
             [line(-114, 40 + i * 9, -16, 40 + i * 9, stroke=WALNUT_DARK, width=3) for i in range(6)] +
             knob(60, 60, 16, BRASS) + knob(110, 60, 16, BRASS)]
    parts.append([rect(-126, -66, 252, 82, fill=shade(RED, 0.75), alpha=on, radius=6)] if on > 0 else None)
    if on > 0:
        parts += value_row(FACTS.faces(17)[0], FACTS.answer(17), 0, -26, 34, 0.42, per_row=5, row_h=38,
                           numbers=False, alpha=on)  # in the red box's own grid of five and four
    else:
        parts += [None] * 9
    parts.append(item(used(21), lerp(200, 0, min(1, p / 0.5)), 120, 1.0, rotation=90) if 0 < p < 0.6 else None)
    return parts


def obj_22(p):
    """A mouse hole in the skirting (the band y 30..80 of this frame, drawn by the wall behind
    it); the cheese goes in, the mouse comes out with a small key."""
    out = [path("M -50 80 L -50 10 C -50 -40 50 -40 50 10 L 50 80 Z", fill="#120a06", stroke=INK, width=3),
           path("M -38 80 L -38 12 C -38 -24 38 -24 38 12 L 38 80 Z", fill="#24160c")]
    mouse_out = max(0, (p - 0.4) / 0.6)
    parts = [out]
    parts.append(item(used(22), lerp(160, 0, min(1, p / 0.4)), 50, 0.9) if 0 < p < 0.45 else None)
    if mouse_out > 0:
        mx = lerp(0, -80, mouse_out)
        parts.append([ellipse(mx, 56, 34, 20, fill="#8a8a8a", stroke=INK, width=2),
                      ellipse(mx - 30, 44, 12, fill="#9a9a9a", stroke=INK, width=2),
                      ellipse(mx - 38, 36, 8, fill="#f2b8c0", stroke=INK, width=1.5),
                      ellipse(mx - 40, 50, 3, fill=INK), path("M %s 60 C %s 80 %s 40 %s 70" % (
                          mx + 32, mx + 60, mx + 70, mx + 90), stroke="#6a6a6a", width=3)])
    else:
        parts.append(None)
    parts.append(item(offered(22), -20 if p >= 1 else lerp(0, -20, mouse_out), 66, 0.8) if mouse_out > 0.6 else None)
    return parts


def obj_23(p):
    """A round window with an empty lead frame; the stained-glass disc goes in and the sun
    shines through four coloured panes."""
    lit = fade(p, 0.5)
    cols = [COLOURS[v - 1] for v in FACTS.answer(31)]
    out = [ellipse(0, 0, 120, fill=WALNUT, stroke=INK, width=4),
           ellipse(0, 0, 108, fill=THEME[31], stroke=INK, width=2),
           ellipse(0, 0, 100, fill="#a8d0e8", stroke=INK, width=3)]
    parts = [out]
    if p > 0.45:
        panes = []
        for i, c in enumerate(cols):
            a0 = math.pi * (-0.5 + i * 0.5)
            a1 = a0 + math.pi / 2
            panes.append(wedge(0, 0, 96, a0, a1, fill=c, stroke="#333333", width=5))
            mx, my = 54 * math.cos(a0 + math.pi / 4), 54 * math.sin(a0 + math.pi / 4)
            panes.append(text(str(i + 1), mx, my - 11, size=22, color="#ffffff", align="center", bold=True))
        panes.append(ellipse(0, 0, 96, fill=radial(-30, -30, 100, (0, "#ffffff90"), (1, "#ffffff00")), alpha=lit))
        parts.append(panes)
    else:  # clear glass: the sky through it and a glint
        parts.append([polygon([(-70, -40), (-40, -70), (-30, -62), (-62, -30)], fill="#ffffff", alpha=0.55),
                      polygon([(-50, 10), (10, -50), (18, -42), (-42, 18)], fill="#ffffff", alpha=0.3)])
    parts.append(item(used(23), lerp(180, 0, min(1, p / 0.45)), 0, lerp(1.2, 3.6, min(1, p / 0.45))) if 0 < p <= 0.45
                 else None)
    parts.append([line(-100, 0, 100, 0, stroke="#333333", width=4), line(0, -100, 0, 100, stroke="#333333", width=4)]
                 if p <= 0.45 else None)
    return parts


def obj_25(p):
    """A coin-operated fortune machine; a coin sets its three reels spinning until they stop."""
    out = [ellipse(0, 150, 110, 12, fill="#00000040")] + metal(-100, -140, 200, 290, "#9c2a2a", radius=18) + \
        [rect(-80, -120, 160, 30, fill=BRASS, stroke=INK, width=2, radius=6),
         text("FORTUNE", 0, -116, size=18, color="#6a1010", align="center", bold=True),
         rect(-84, -70, 168, 90, fill=shade(THEME[8], 0.4), stroke=INK, width=3, radius=8),
         rect(-16, 50, 32, 10, fill="#1a1a1a", stroke=BRASS, width=2),
         rect(-60, 90, 120, 40, fill="#5a1515", stroke=INK, width=2, radius=6)]
    parts = [out]
    answer = FACTS.answer(8)
    for i in range(3):  # p runs evenly: the coin drops, the reels spin and stop one by one
        x = -54 + i * 54
        stop_at = 0.62 + i * 0.19
        if p == 0:  # blank reels until a coin goes in, so that nothing reads as a code
            parts.append([rect(x - 24, -53, 48, 56, fill=CREAM, stroke=INK, width=2, radius=8),
                          line(x - 12, -25, x + 12, -25, stroke="#b0a080", width=3)])
        elif p >= stop_at:  # landed: a small kick past its place and back
            k = min(1, (p - stop_at) / 0.2)
            parts.append(value(FACTS.faces(8)[i], answer[i], x, -25 + 6 * math.sin(math.pi * k) * (1 - k * 0.5), 0.85))
        else:
            spin = int(p * 60 + i * 3) % 9 + 1
            parts.append(value("digit", spin, x, -25 - 14 * ((p * 60) % 1), 0.85))
    parts.append(item(used(25), lerp(120, 0, eased(min(1, p / 0.3), 1)), 55, 0.6) if 0 < p < 0.3 else None)
    return parts


def obj_28(p):
    """A pencil cup on the sideboard, the yellow pencil standing in it until it is taken."""
    out = [ellipse(6, 80, 62, 10, fill="#00000040"),
           line(-30, 0, -48, -100, stroke="#2f5fa8", width=10), line(20, 0, 40, -92, stroke="#3f9d3f", width=10),
           line(-30, -100, -49, -106, stroke=INK, width=4)]
    pencil = item(offered(28), 2, -74, 1.5, rotation=-78) if p < 1 else None
    cup = [rect(-50, -40, 100, 120, fill=linear(-50, 0, 50, 0, (0, "#3a5a7a"), (0.35, "#7a9aba"), (1, "#2a4a6a")),
                stroke=INK, width=3, radius=8),
           rect(-50, -40, 100, 16, fill="#6a8aaa", stroke=INK, width=3, radius=6),
           rect(-38, -16, 10, 84, fill="#ffffff", alpha=0.25, radius=4)]
    return [out, pencil, cup]


# -- view "a4" ---------------------------------------------------------------------------------

def obj_29(p):
    """A red toolbox tied shut with wire; the pliers close on the wire, it snaps and springs
    apart, the pliers go and the lid swings open. p runs evenly: each stage eases itself."""
    come = eased(min(1, p / 0.22), 1)
    cut = eased(min(1, max(0, (p - 0.22) / 0.23)), 1)
    leave = eased(min(1, max(0, (p - 0.45) / 0.2)), 1)
    lid = overshoot(eased(min(1, max(0, (p - 0.45) / 0.55)), 1), 0.08)
    parts = [[ellipse(10, 92, 150, 12, fill="#00000040")] + metal(-140, -30, 280, 120, "#c0392b", radius=6) +
             [rect(-40, 10, 80, 26, fill="#8c2420", stroke=INK, width=2, radius=4)]]
    parts.append([rect(-126, -30, 252, 14, fill="#1c130c")] if lid > 0 else None)
    if lid > 0:
        parts.append([polygon([(-140, -30), (140, -30), (130, -30 - 100 * lid), (-130, -30 - 100 * lid)],
                              fill="#8c2420", stroke=INK, width=3),
                      polygon([(-120, -34), (120, -34), (112, -30 - 88 * lid), (-112, -30 - 88 * lid)],
                              fill="#6a1a16")])
    else:
        parts.append(metal(-144, -70, 288, 44, "#d8483a", radius=6, with_screws=False) +
                     [rect(-40, -90, 80, 20, fill=None, stroke=INK, width=6, radius=8)])
    wire = []
    if cut < 1:  # two strands round the box, tied in a loop on top
        wire = [line(-10, -72, -10, 90, stroke=STEEL_LIGHT, width=5),
                line(10, -72, 10, 90, stroke=STEEL_LIGHT, width=5),
                path("M -10 -72 C -30 -100 30 -100 10 -72", stroke=STEEL_LIGHT, width=5)]
    elif lid < 0.5:  # cut: the ends spring apart and drop away down the sides
        f = min(1, (p - 0.45) / 0.2)
        wire = [path("M -10 90 C -12 40 %g %g %g %g" % (-20 - 40 * f, -30 + 40 * f, -30 - 60 * f, -50 + 90 * f),
                     stroke=STEEL_LIGHT, width=5),
                path("M 10 90 C 12 40 %g %g %g %g" % (20 + 40 * f, -30 + 40 * f, 30 + 60 * f, -50 + 90 * f),
                     stroke=STEEL_LIGHT, width=5)]
    parts.append(wire or None)
    if p < 0.65:  # the pliers come to the loop, close on it and go
        jaw = 26 * (1 - cut)
        px = lerp(170, 0, come) + 180 * leave
        parts.append(item(used(29), px, -60 + 40 * leave, 1.4, rotation=round(180 - 20 * (1 - come) + jaw * 0.4, 1)))
        parts.append([path("M %g -78 L %g -84 L %g -72" % (px - 8, px + 4, px + 8), stroke="#ffffff", width=3,
                           alpha=round(cut * (1 - cut) * 4, 3))] if 0 < cut < 1 else None)
    else:
        parts += [None, None]
    parts.append(item(offered(29), 0, -40, 1.4) if lid >= 1 else None)
    return parts


def obj_30(p):
    """A slide projector aimed at a pull-down screen; with the slide in, numerals appear."""
    on = fade(p, 0.5)
    parts = [[rect(-200, -230, 400, 10, fill=STEEL_DARK, stroke=INK, width=2, radius=4),
              rect(-190, -220, 380, 170, fill="#f4f4ee", stroke=INK, width=3),
              rect(-190, -50, 380, 8, fill=STEEL_DARK, stroke=INK, width=2)]]
    parts.append([polygon([(30, 60), (-190, -220), (190, -220), (60, 60)], fill="#fff6c040", alpha=on),
                  rect(-180, -210, 360, 150, fill=shade(THEME[16], 0.75), alpha=on)] if on > 0 else None)
    if on > 0:
        parts += value_row(FACTS.faces(16)[0], FACTS.answer(16), 0, -140, 58, 0.8, theme=shade(THEME[16], -0.5),
                           alpha=on)
    else:
        parts += [None] * 7
    parts.append([ellipse(0, 130, 120, 10, fill="#00000040")] + metal(-90, 40, 180, 80, "#4a4a52", radius=10) +
                 [ellipse(60, 60, 26, fill="#2a2a30", stroke=INK, width=3), ellipse(60, 60, 14, fill="#7fa8c8"),
                  rect(-60, 30, 70, 14, fill="#1a1a1a", stroke=INK, width=2)])
    parts.append(item(used(30), -25, lerp(-20, 36, min(1, p / 0.5)), 0.8) if 0 < p < 0.55 else None)
    return parts


def _urn(alpha=1):
    return [path("M -40 -110 C -40 -80 -90 -60 -90 10 C -90 80 -50 120 0 120 C 50 120 90 80 90 10 "
                 "C 90 -60 40 -80 40 -110 Z", fill=linear(-90, 0, 90, 0, (0, "#2a5a80"), (0.35, "#5a98c8"),
                                                          (1, "#244e70")), stroke=INK, width=3, alpha=alpha),
            path("M -86 -6 C -30 14 30 -16 86 4", stroke="#f2e6c4", width=7, alpha=alpha),
            path("M -78 40 C -30 56 30 30 80 46", stroke="#f2e6c4", width=4, alpha=alpha),
            path("M -60 -50 C -70 -10 -66 40 -48 80", stroke="#ffffff", width=6, alpha=0.35 * alpha),
            rect(-48, -124, 96, 18, fill="#2a5a80", stroke=INK, width=3, radius=6, alpha=alpha)]


def _shard(cx, cy, w, h, turn, stripe=True):
    """A curved piece of the urn's glaze: a bowed sliver with a cream band across it."""
    c, s_ = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def pt(x, y):
        return (round(cx + x * c - y * s_, 2), round(cy + x * s_ + y * c, 2))
    outline = [pt(-w / 2, h / 2), pt(-w * 0.3, -h / 2), pt(w * 0.1, -h * 0.42), pt(w / 2, -h * 0.1), pt(w * 0.3, h / 2)]
    out = [polygon(outline, fill="#3a78a8", stroke=INK, width=2.5),
           polygon([pt(-w * 0.3, h * 0.1), pt(w * 0.2, -h * 0.05), pt(w * 0.1, h * 0.25)], fill="#6aa8d8")]
    if stripe:
        out.append(polygon([pt(-w * 0.45, h * 0.2), pt(w * 0.45, -h * 0.02), pt(w * 0.42, h * 0.14),
                            pt(-w * 0.42, h * 0.34)], fill="#f2e6c4"))
    return out


SHARDS = [(-120, 110, 60, 30, -20), (-70, 118, 44, 22, 15), (84, 112, 56, 28, 25), (130, 118, 40, 20, -10),
          (30, 124, 36, 16, 5), (-30, 126, 30, 14, -30)]


def obj_32(p):
    """A tall ceramic urn; the hammer strikes, cracks run down it, it bursts into curved
    shards that fall to the floor around the dice cup that was inside."""
    swing = math.sin(min(1, p / 0.3) * math.pi)
    crack = min(1, max(0, (p - 0.15) / 0.3))
    fall = min(1, max(0, (p - 0.45) / 0.55))
    drop = bounce(fall, 1, 0.1)
    parts = [[ellipse(0, 120, 90, 12, fill="#00000040")]]
    if fall <= 0:
        parts.append(_urn() + ([path("M -10 -100 L 10 -%g L -20 %g L 15 %g" % (100 - 50 * crack, -100 + 100 * crack,
                                                                             -100 + 160 * crack),
                                     stroke=INK, width=3),
                                path("M 30 -40 L 50 %g" % (-40 + 60 * crack), stroke=INK, width=2.5)]
                               if crack > 0 else []))
        parts += [None, None]
    else:
        parts.append(None)
        parts.append(item(offered(32), 0, 70, 1.6))
        pieces = []
        for i, (tx, ty, w, h, turn) in enumerate(SHARDS):  # each from its place on the urn to the floor
            sx, sy = tx * 0.55, -60 + i * 25
            pieces += _shard(lerp(sx, tx, fall), lerp(sy, ty, drop), w, h, turn * fall + (1 - fall) * 90 * (i % 2),
                             stripe=i % 3 != 2)
        parts.append(pieces)
    parts.append(item(used(32), 110 - 30 * swing, -60 + 20 * swing, 1.6, rotation=round(-40 * swing, 1)) if 0 < p < 0.35
                 else None)
    return parts


def obj_36(p):
    """A green baize game table with an empty dice tray; the cup tips out four dice."""
    roll = fade(p, 0.4)
    parts = [[ellipse(0, 110, 200, 14, fill="#00000040"),
              rect(-180, 60, 20, 50, fill=WALNUT, stroke=INK, width=2), rect(160, 60, 20, 50, fill=WALNUT, stroke=INK,
                                                                                  width=2),
              ] + wood(-200, -60, 400, 130, WALNUT, radius=10, seed=13) + felt(-184, -46, 368, 100, "#2f7a4a") +
             [rect(-150, -34, 300, 76, fill=THEME[10], stroke=BRASS, width=4, radius=8)]]
    for i, v in enumerate(FACTS.answer(10)):
        x = -105 + i * 70
        if roll > 0:
            parts.append(value(FACTS.faces(10)[i], v, lerp(140, x, roll), 4, 0.85, rotation=round(360 * (1 - roll), 1)))
        else:
            parts.append(None)
    parts.append(item(used(36), 150, -60 + 20 * min(1, p / 0.4), 1.5, rotation=round(-80 * min(1, p / 0.4), 1))
                 if 0 < p < 0.8 else None)
    return parts

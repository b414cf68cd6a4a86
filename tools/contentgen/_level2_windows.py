"""Level 2's five close-up windows (`in_1` .. `in_5`), each drawn in the 500 by 360 box that
the chrome puts on its window card.

1 the recipe card (the magnifying glass brings out its small print: the oven's knobs), 2 the
tea tin (tap the lid; the seeds inside can be taken), 3 the muddy seed packet (the rag wipes
it: the seed box's flowers), 4 the fuse diagram, 5 the envelope (tap: the letter with the
potting cabinet's pips).
"""
from _level2_draw import *  # noqa: F401,F403
from _frames import Inst
import _forms as forms
from _parts import place
from _level2_items import item_symbol_name, tea_tin
from _level2_objects import answer_parts, fade
from _level_facts import level_facts

facts = level_facts(2)

ANIM = 8
CX, CY = 250, 185


LENS = (250, 250, 104, 62)  # the magnifier's lens when it lies on the small print: centre, radii


def _magnifier(grow):
    """The magnifying glass laid on the small print, growing from it: a brass rim round the
    glass, a glint, and its wooden handle reaching down to the right."""
    cx, cy, rx, ry = LENS
    rx, ry = 24 + (rx - 24) * grow, 16 + (ry - 16) * grow
    a = math.radians(38)
    hx, hy = cx + rx * math.cos(a), cy + ry * math.sin(a)
    ex, ey = hx + 92 * grow, hy + 52 * grow
    handle = [line(hx, hy, ex, ey, stroke=INK, width=4 + 14 * grow),
              line(hx, hy, ex, ey, stroke=PINE_DARK, width=1 + 10 * grow),
              line(hx, hy, hx + 20 * grow, hy + 11 * grow, stroke=BRASS, width=2 + 12 * grow)]
    glass_parts = [ellipse(cx, cy, rx, ry, fill="#fffbea")]
    rim = [ellipse(cx, cy, rx, ry, stroke=INK, width=2 + 9 * grow),
           ellipse(cx, cy, rx, ry, stroke=BRASS, width=1 + 6 * grow),
           ellipse(cx, cy, rx - 3 * grow, ry - 3 * grow, stroke=shade(BRASS, 0.45), width=1 + grow)]
    glint = [path("M %g %g Q %g %g %g %g" % (cx - rx * 0.78, cy - ry * 0.05, cx - rx * 0.7, cy - ry * 0.72,
                                            cx - rx * 0.2, cy - ry * 0.82), stroke="#ffffff", width=1 + 4 * grow,
                  alpha=0.8)]
    return [handle, glass_parts], [rim + glint]


def _recipe(p):
    """Window 1: the recipe card; the magnifying glass laid on its small print shows it large,
    the two oven knobs set as the cake wants."""
    n = facts.clue_of("window", 1)
    grow = fade(p, 0.2)
    cx, cy = LENS[:2]
    out = [[rect(40, 30, 420, 300, fill=PAPER, stroke=INK, width=3, radius=4), rect(40, 30, 420, 16, fill=THEME[n]),
            text("Grandma's Seed Cake", 250, 58, size=22, color="#6a3a1a", align="center", bold=True)] +
           [line(70, 100 + i * 18, 430 - (i * 53) % 120, 100 + i * 18, stroke="#a08a6a", width=2) for i in range(4)] +
           [text("Bake on the oven's knobs as shown:", 70, 170, size=13, color="#6a4a2a"),
            rect(cx - 100, cy - 14, 200, 28, fill="#8a7a5a", alpha=0.25, radius=3)] +
           [rect(cx - 94 + i * 12, cy - 2, 6, 3, fill="#6a5a3a") for i in range(16)]]
    if grow > 0:
        under, over = _magnifier(grow)
        out += under
        out += answer_parts(n, cx, cy - 10, 160 * grow + 1, alpha=grow)
        out += over
    return out


TEA_TIN = (CX - 60, CY + 40)  # left of centre: its lid is laid down to its right


def _tea_tin_rim():
    """The top of the tea tin's front, drawn over the foot of the cup that stands in it."""
    return place([[rect(-17, -14, 34, 5, fill="#2f7a5a", stroke=INK, width=2)]], TEA_TIN[0], TEA_TIN[1], 4.4)[0]


def _tea_tin(p):
    """Window 2: the tea tin; its lid comes off and the seeds inside can be taken."""
    out = [[rect(0, 0, 500, 360, fill=linear(0, 0, 0, 360, (0, PLASTER), (1, shade(PINE, 0.1))), radius=8)]]
    body = place([tea_tin(fade(p, 0))], TEA_TIN[0], TEA_TIN[1], 4.4)[0]
    out.append(body)
    return out


def _seed_packet(p):
    """Window 3: the seed packet; wiped clean, its picture shows the seed box's three flowers."""
    n = facts.clue_of("window", 3)
    theme = THEME[n]
    out = [[rect(110, 20, 280, 320, fill=PAPER, stroke=INK, width=3, radius=4), rect(110, 20, 280, 44, fill=theme),
            text("MIXED FLOWER SEEDS", 250, 30, size=16, color="#ffffff", align="center", bold=True),
            text("SOW IN THIS ORDER", 250, 290, size=14, color=shade(theme, -0.4), align="center")]]
    out += answer_parts(n, 250, 180, 240)
    mud = 1 - p
    out.append([ellipse(230, 170, 120, 90, fill="#6a4a2a", alpha=0.92 * mud), ellipse(300, 220, 70, 50, fill="#5a3a20",
                                                                                    alpha=0.9 * mud),
                ellipse(180, 130, 50, 30, fill="#7a5a32", alpha=0.9 * mud), ellipse(260, 120, 60, 40, fill="#6a4a2a",
                                                                                   alpha=0.9 * mud)])
    return out


def _fuse_diagram():
    """Window 4: the electrician's fuse diagram, the fuse box's fourteen levers."""
    n = facts.clue_of("window", 4)
    theme = THEME[n]
    out = [[rect(20, 20, 460, 320, fill="#d6e6f6", stroke=INK, width=3, radius=4)] +
           [line(20, y, 480, y, stroke="#b8cce0", width=1) for y in range(40, 340, 20)] +
           [line(x, 20, x, 340, stroke="#b8cce0", width=1) for x in range(40, 480, 20)] +
           [rect(40, 34, 420, 30, fill=theme, radius=6),
            text("FUSE BOX: SET THE LEVERS SO", 250, 40, size=15, color="#ffffff", align="center", bold=True)]]
    out += answer_parts(n, 250, 200, 430, theme=shade(theme, -0.5))
    return out


def _envelope(p):
    """Window 5: the envelope; tapped, its flap opens and the letter slides up."""
    n = facts.clue_of("window", 5)
    theme = THEME[n]
    rise = 130 * fade(p, 0.3)
    flap = fade(p, 0, 0.4)
    tip = 150 + 110 * (1 - 2 * flap)
    flap_part = [polygon([(60, 150), (250, tip), (440, 150)], fill="#d8c090", stroke=INK, width=3)] + \
        ([ellipse(250, tip - 10, 14, fill=theme, stroke=INK, width=2)] if flap < 0.5 else [])
    out = [[rect(60, 150, 380, 190, fill="#e6d2a8", stroke=INK, width=3, radius=4)],
           flap_part if flap >= 0.5 else []]
    if p > 0.3:  # the letter, inside until the flap is open
        out.append([rect(90, 150 - rise, 320, 180, fill=PAPER, stroke=INK, width=2, radius=3),
                    rect(90, 150 - rise, 320, 20, fill=theme),
                    text("FOR THE POTTING CABINET", 250, 152 - rise, size=13, color="#ffffff", align="center",
                         bold=True)])
        out += answer_parts(n, 250, 222 - rise, 300)
    out.append([polygon([(60, 220), (250, 300), (440, 220), (440, 340), (60, 340)], fill="#eedcb4", stroke=INK,
                        width=3)] + (flap_part if flap < 0.5 else []))
    return out


def _with_zone(frames, name, box):
    x, y, w, h = box
    frames[0] = frames[0] + [Inst(hit_zone(w, h), name, x, y)]
    return frames


def one_shot(draw, zone_name, box, reward=None, reward_at=None, in_front=None):
    """A window's one-shot; its reward stands at reward_at, behind `in_front` (what hides its
    foot until it is taken)."""
    frames = [draw(0)] + [draw(p) for p in steps(ANIM)] + [draw(1)]
    _with_zone(frames, zone_name, box)
    if reward:
        x, y, s = reward_at
        frames[-1] = frames[-1] + [Inst(item_symbol_name(reward), "obj%d_0" % reward, x, y, scale=s)] + \
            ([in_front] if in_front else [])
    return forms.one_shot(frames[0], frames[1:-1], frames[-1])


def symbols():
    return {
        "L2Window1": one_shot(_recipe, "hitMc", (60, 40, 380, 280)),
        "L2Window2": one_shot(_tea_tin, "clickmc", (150, 40, 200, 110), reward=facts.window_rows[2]["reward"][0],
                              reward_at=(TEA_TIN[0], TEA_TIN[1] - 83, 1.6), in_front=_tea_tin_rim()),
        "L2Window3": one_shot(_seed_packet, "hitMc", (110, 20, 280, 320)),
        "L2Window4": forms.look(_fuse_diagram()),
        "L2Window5": one_shot(_envelope, "clickmc", (60, 150, 380, 190)),
    }

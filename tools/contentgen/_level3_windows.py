"""Level 3's three close-up windows (`in_1`..`in_3`), each drawn in a 500 by 360 box from its
origin on the window card:
1. the folded star chart, which unfolds by itself the first time: the planet rail's order;
2. the sealed letter: a tap breaks the seal and opens it on the moon rings' two phases;
3. the brass casket: its key opens the lid, the lens set in its socket lifts the tray with
   the star crystal.
"""
from _level3_draw import *  # noqa: F401,F403
from _frames import Inst
import _forms as forms
from _level3_items import item_symbol_name
from _level3_values import value
from _level3_objects import hinged_lid
from _level_facts import level_facts

facts = level_facts(3)

CX, CY = 250, 180


def _chart(p):
    """The star chart: folded in four (p = 0), then opened flat (p = 1)."""
    w, h = 120 + 300 * ease(p), 90 + 180 * ease(p)
    x, y = CX - w / 2, CY - h / 2 + 10
    out = [rect(x + 4, y + 6, w, h, fill="#00000040", radius=4),
           rect(x, y, w, h, fill=linear(x, y, x + w, y + h, (0, "#27336a"), (1, "#141a3c")), stroke=INK, width=2.5,
                radius=4),
           line(CX, y, CX, y + h, stroke="#0b1030", width=2), line(x, y + h / 2, x + w, y + h / 2, stroke="#0b1030",
                                                                   width=2)]
    for i in range(14):
        out.append(sparkle(x + 14 + (i * 53) % max(20, w - 28), y + 12 + (i * 37) % max(20, h - 24), 3 + i % 3,
                           "#fff8d8", alpha=0.8))
    return out


def window1():
    lock = facts.lock_of_gate(facts.window_rows[1]["flag"])
    goal = facts.lock(lock)["goal"]
    frames = [[_chart(0)]] + [[_chart(p)] for p in steps(ANIM)]
    rail = [rect(CX - 150, CY + 52, 300, 8, fill=BRASS, stroke=INK, width=1.5),
            text("THE PLANETS IN THEIR ORDER", CX, CY - 112, size=15, color=BRASS_LIGHT, align="center", bold=True)]
    last = [_chart(1), rail] + [value("planet", v, CX + (i - 1) * 100, CY + 20, 1.2) for i, v in enumerate(goal)]
    last += [[text(str(i + 1), CX + (i - 1) * 100, CY + 66, size=16, color=BRASS_LIGHT, align="center", bold=True)
              for i in range(len(goal))]]
    return forms.one_shot(frames[0], frames[1:], last)


def _letter(p):
    """The letter: an envelope whose flap opens and whose page rises out of it."""
    top = 120 + 90 * ease(p)  # the envelope's top edge: it drops as its page rises
    out = [rect(CX - 150, top, 300, 130, fill=PAPER_DARK, stroke=INK, width=2.5, radius=3)]
    rise = 180 * ease(p)
    if p > 0:
        out += [rect(CX - 130, top + 10 - rise, 260, 180, fill=PAPER, stroke=INK, width=2, radius=3)]
    out += [polygon([(CX - 150, top), (CX, top + 70), (CX + 150, top), (CX + 150, top + 130), (CX - 150, top + 130)],
                    fill=PAPER_DARK, stroke=INK, width=2.5)]
    flap = top + 70 - 120 * ease(min(1, p * 2))
    out += [polygon([(CX - 150, top), (CX, flap), (CX + 150, top)], fill=shade(PAPER_DARK, -0.1), stroke=INK,
                    width=2.5)]
    if p == 0:
        out += [ellipse(CX, top + 70, 26, fill="#a8202a", stroke=INK, width=2),
                star_shape(CX, top + 70, 14, fill="#e06a6a")]
    return out


def window2():
    lock = facts.lock_of_gate(facts.window_rows[2]["flag"])
    ans = facts.lock(lock)["answer"]
    first = [_letter(0), Inst(hit_zone(120, 100), "clickmc", CX - 60, 140)]
    anim = [[_letter(p)] for p in steps(ANIM)]
    page = [text("Set the moon rings thus:", CX, 48, size=16, color=INK, align="center", bold=True)]
    last = [_letter(1), page] + [value("moon", v, CX + (i - 0.5) * 110, 108, 1.2) for i, v in enumerate(ans)]
    return forms.one_shot(first, anim, last)


def _casket(p, q):
    """The casket large: lid (p), then the tray rising under the focused lens (q)."""
    out = [rect(CX - 150, CY - 10, 300, 150, fill=linear(0, CY - 10, 0, CY + 140, (0, BRASS_LIGHT), (1, BRASS_DARK)),
                stroke=INK, width=3, radius=6)]
    out += [rect(CX - 130, CY - 4, 260, 40, fill="#1a1210", stroke=INK, width=2, radius=4)] if p > 0 else []
    out += hinged_lid(CX - 150, CY - 10, 300, 80, 110, p, BRASS, "#7a2a3a", radius=30)
    out += [rect(CX - 18, CY + 20, 36, 44, fill=WOOD_DARK, stroke=INK, width=2, radius=4)] if p == 0 else []
    out += [star_shape(CX - 100, CY + 90, 12, fill=shade(BRASS, -0.3)), star_shape(CX + 100, CY + 90, 12,
                                                                                     fill=shade(BRASS, -0.3))]
    # the lens socket on the casket's front, and the light it focuses once the lens is in
    out += [ellipse(CX, CY + 92, 30, fill="#1a1210", stroke=BRASS_DARK, width=4)] if p > 0 else []
    if q > 0:
        out += [ellipse(CX, CY + 92, 26, fill=radial(CX, CY + 92, 26, (0, "#ffffff"), (1, GLASS)), stroke=BRASS,
                        width=3),
                ellipse(CX, CY - 30, 120 * q, 40 * q, fill=radial(CX, CY - 30, 120, (0, "#fff3b0aa"),
                                                                  (1, "#fff3b000")))]
        out += [rect(CX - 60, CY + 16 - 70 * ease(q), 120, 24, fill=WOOD_LIGHT, stroke=INK, width=2, radius=3)]
    return out


def window3():
    w = facts.window_rows[3]
    k = w["reward"][0]
    return forms.chain([_casket(0, 0), Inst(hit_zone(160, 110), "hitMc", CX - 80, CY - 10)],
                       [[_casket(p, 0)] for p in steps(ANIM)],
                       [_casket(1, 0), Inst(hit_zone(110, 90), "hitMc", CX - 55, CY + 47)],
                       [[_casket(1, q)] for q in steps(ANIM)],
                       [_casket(1, 1), Inst(item_symbol_name(k), "obj%d_0" % k, CX, CY - 78, scale=1.3)])


def symbols():
    return {"L3Window1": window1(), "L3Window2": window2(), "L3Window3": window3()}

"""Level 1's five close-up windows (`in_1` .. `in_5`), each drawn in a 500 by 360 box that
the chrome puts on its window card.

1 the postcard (the magnifying glass brings out its tiny print), 2 the sheet music,
3 the scroll with the tile board's goal, 4 the notepad (the pencil rubbing shows the
pressed-in digits), 5 the film canister (tap the lid; the slide inside can be taken).
"""
from _level1_draw import *  # noqa: F401,F403
from _frames import Inst
import _forms as forms
from _level1_items import item_symbol_name
from _level1_locks import BOARD_GOAL
from _level1_objects import value_row, fade, FACTS
from _materials import paper

ANIM = 20  # frames of each window's animation: its motions get eight or more each
CX, CY = 250, 185


def _postcard(p):
    """The postcard; the glass slides over its corner, where the tiny print becomes switches."""
    theme = THEME[34]
    grow = fade(p, 0.4)
    card = paper(40, 40, 420, 290, PAPER, fold=26) + [
            rect(40, 40, 420, 14, fill=theme),
            rect(370, 64, 70, 84, fill="#e07a5f", stroke=INK, width=2),
            text("Greetings from the coast", 60, 70, size=18, color="#6a4a2a", bold=True),
            line(250, 100, 250, 310, stroke="#b0a080", width=2)]
    for i in range(5):
        card.append(line(270, 180 + i * 26, 440, 180 + i * 26, stroke="#9a8a6a", width=1.5))
    card += [rect(70, 120 + i * 10, 150 - (i * 37) % 60, 3, fill="#8a7a5a") for i in range(3)]
    specks = [rect(70 + (i * 37) % 156, 204 + (i * 11) % 26, 4 + i % 3, 2, fill="#6a5a3a") for i in range(40)]
    parts = [card, [rect(64, 200, 170, 34, fill="#8a7a5a", alpha=0.2, radius=3)] + specks]
    if grow > 0:
        parts.append([ellipse(152, 215, 20 + 78 * grow, 20 + 64 * grow, fill="#f6f1de", stroke=BRASS_DARK,
                              width=6 * grow + 1)])  # inside the card's border
        parts += value_row(FACTS.faces(34)[0], FACTS.answer(34), 150, 206, 36 * grow, 0.46 * grow + 0.01,
                           per_row=4, row_h=58 * grow, numbers=False, alpha=grow)
        parts.append([rect(70, 262, 160, 20, fill=theme, alpha=grow, radius=4),
                      text(FACTS.name(34).upper(), 150, 265, size=max(6, round(11 * grow)), color=INK, align="center",
                           bold=True, alpha=grow)])
    else:
        parts += [None] * 10
    gx = lerp(470, 150, min(1, p / 0.4)) if p < 1 else 290
    gy = lerp(330, 215, min(1, p / 0.4)) if p < 1 else 320
    if 0 < p < 1:
        parts.append(Inst(item_symbol_name(FACTS.window(1)["item"]), None, gx + 50, gy + 50, scale=2.2))
    else:
        parts.append(None)
    return parts


def window_1():
    return forms.one_shot(_postcard(0) + [Inst(hit_zone(420, 290), "hitMc", 40, 40)],
                          [_postcard(p) for p in steps(ANIM)], _postcard(1))


def window_2():
    """The sheet music: three notes on the music box's blue staff."""
    theme = THEME[24]
    sheet = paper(60, 30, 380, 300, PAPER, fold=30) + [
             rect(60, 30, 380, 16, fill=theme),
             text("Music box melody", CX, 58, size=22, color=shade(theme, -0.4), align="center", bold=True)]
    for i in range(5):
        sheet.append(line(90, 120 + i * 14, 410, 120 + i * 14, stroke="#555555", width=1.5))
    notes = value_row(FACTS.faces(24)[0], FACTS.answer(24), CX + 20, 250, 110, 1.25, theme=shade(theme, -0.4))
    return forms.look([sheet] + notes)


def window_3():
    """The scroll: the tile board's goal, cell by cell, in the board's own tiles."""
    theme = THEME[35]
    out = [[rect(90, 36, 320, 300, fill=PAPER, stroke=INK, width=3),
            rect(76, 22, 348, 22, fill=OAK, stroke=INK, width=3, radius=8),
            rect(76, 328, 348, 22, fill=OAK, stroke=INK, width=3, radius=8),
            text("The tiles in order", CX, 52, size=18, color=shade(theme, -0.4), align="center", bold=True),
            rect(136, 80, 228, 228, fill=theme, stroke=INK, width=3, radius=10)]]
    for i, v in enumerate(BOARD_GOAL):
        r, c = divmod(i, 3)
        out.append(Inst("L1Token_%d" % v, None, CX + (c - 1) * 72, 194 + (r - 1) * 72, scale=0.86))
    return forms.look(out)


def _notepad(p):
    """The blank notepad; pencil shading brings out the digits pressed into it."""
    theme = THEME[27]
    shaded = fade(p, 0.0)
    pad = [rect(110, 20, 280, 320, fill="#f7f3e6", stroke=INK, width=3, radius=4),
           rect(110, 20, 280, 26, fill=theme, stroke=INK, width=3, radius=4)]
    for x in range(130, 380, 30):
        pad.append(ellipse(x, 20, 5, 8, fill=STEEL_DARK))
    for y in range(80, 330, 26):
        pad.append(line(126, y, 374, y, stroke="#c8d6e6", width=1.5))
    pad.append(text("pressed-in marks...", CX, 293, size=14, color="#857b69", align="center"))  # between lines
    parts = [pad]
    if shaded > 0:
        w = 240 * shaded
        parts.append([rect(130, 120, w, 140, fill="#4a4a4a", alpha=0.85, radius=6)])
        parts += [Inst("L1NoteDigit_%d" % d, None, 160 + i * 60, 190) for i, d in enumerate(FACTS.answer(27))
                  if 160 + i * 60 < 130 + w]
    else:
        parts.append(None)
    parts += [None] * (4 - (len(parts) - 2))
    pencil = item_symbol_name(FACTS.window(4)["item"])
    parts.append(Inst(pencil, None, 130 + 240 * min(1, p) + 10, 200 + 30 * ((p * 6) % 1), scale=2.0,
                      rotation=-60) if 0 < p < 1 else None)
    return parts


def _pressed_digit(d):
    """A digit that the pencil rubbing brings out: pale on graphite, in the briefcase's frame."""
    from kit import still
    return still(rect(-24, -30, 48, 60, stroke=THEME[27], width=3, radius=6),
                 text(str(d), 0, -24, size=40, color="#f0f0f0", align="center", bold=True))


def window_4():
    return forms.one_shot(_notepad(0) + [Inst(hit_zone(280, 320), "hitMc", 110, 20)],
                          [_notepad(p) for p in steps(ANIM)], _notepad(1))


def _canister(p):
    lid_y = -90 * p
    lid_x = 110 * p
    parts = [[ellipse(CX, 300, 150, 26, fill="#00000040"),
              rect(CX - 130, 150, 260, 150, fill=linear(CX - 130, 0, CX + 130, 0, (0, STEEL_DARK), (0.4, STEEL_LIGHT),
                                                        (1, STEEL_DARK)), stroke=INK, width=3),
              ellipse(CX, 300, 130, 24, fill=STEEL_DARK, stroke=INK, width=3),
              ellipse(CX, 150, 130, 24, fill="#1c1c1c", stroke=INK, width=3)]]
    parts.append(None)
    parts.append([ellipse(CX + lid_x, 150 + lid_y, 138, 28, fill=STEEL_LIGHT, stroke=INK, width=3),
                  ellipse(CX + lid_x, 146 + lid_y, 40, 8, fill=STEEL, stroke=INK, width=2),
                  rect(CX - 70 + lid_x, 120 + lid_y, 140, 20, fill="#d8322f", alpha=0.9, radius=4),
                  text("FILM", CX + lid_x, 121 + lid_y, size=14, color="#ffffff", align="center", bold=True)])
    return parts


def window_5():
    first = _canister(0) + [Inst(hit_zone(300, 110), "clickmc", CX - 150, 100)]
    anim = [_canister(p) for p in steps(ANIM)]
    last = _canister(1)
    slide = FACTS.window(5)["reward"][0]
    last[1] = Inst(item_symbol_name(slide), "obj%d_0" % slide, CX, 150, scale=2.2)
    return forms.one_shot(first, anim, last)


def symbols():
    out = {"L1Window1": window_1(), "L1Window2": window_2(), "L1Window3": window_3(), "L1Window4": window_4(),
           "L1Window5": window_5()}
    for d in FACTS.answer(27):
        out["L1NoteDigit_%d" % d] = _pressed_digit(d)
    return out

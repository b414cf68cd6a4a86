"""The one template of every question the game asks over a screen: leaving the game, leaving
the room, unlocking a room, the lost connection. The whole stage is dimmed (and shut off from
taps) behind one card, and each kind of answer keeps its colour wherever it is asked: leaving
is terracotta, staying in play is moss, putting off is grey.

A dialog symbol is drawn at the stage origin; its answers sit at ANSWER_XS, ANSWER_Y.
"""
from kit import ellipse, inst, layer, shapes, still, symbol, text
from _shell_art import (CREAM, GREY_DARK, INK, INK_SOFT, MOSS, MOSS_DARK, TERRACOTTA,
                        TERRACOTTA_DARK, button_art, card, dim_layer)

CARD_X, CARD_Y, CARD_W, CARD_H = 190, 96, 420, 280
ANSWER_W, ANSWER_H = 170, 58
ANSWER_XS = (210, 420)  # the first answer, the second answer
ANSWER_Y = 298
NOTE_Y = CARD_Y + 146

ANSWER_COLOURS = {"leave": (TERRACOTTA, TERRACOTTA_DARK), "stay": (MOSS, MOSS_DARK),
                  "later": ("#a58f80", GREY_DARK)}


def answer(label, kind, size=22, icon=None):
    """A dialog answer button of the given kind ("leave", "stay" or "later")."""
    face, shade = ANSWER_COLOURS[kind]
    return button_art(ANSWER_W, ANSWER_H, label, face, shade, size=size, icon=icon)


def question_badge(mark="?"):
    """The round badge under a question's title."""
    return [ellipse(400, CARD_Y + 96, 32, fill=TERRACOTTA, stroke=INK, width=3),
            text(mark, 400, CARD_Y + 74, size=38, color=CREAM, align="center", bold=True)]


def dialog_art(title, *middle):
    """The veil, the card and its title, with what stands between title and answers."""
    return still(dim_layer(), *card(CARD_X, CARD_Y, CARD_W, CARD_H),
                 text(title, 400, CARD_Y + 22, size=30, color=INK, align="center", bold=True),
                 *middle)


def note_lines(*lines, y=None):
    """Centred body lines on the card, the first at `y` (by default under the badge, two
    lines starting a little higher)."""
    y = NOTE_Y - 10 * (len(lines) - 1) if y is None else y
    return [text(s, 400, y + 24 * i, size=18, color=INK_SOFT, align="center")
            for i, s in enumerate(lines)]


def note_clip(*frames):
    """A clip whose frame n holds the note lines frames[n - 1] (a note the game switches)."""
    return symbol([layer("art", *(shapes(n, *note_lines(*lines))
                                  for n, lines in enumerate(frames, start=1)))],
                  frames=len(frames))


def dialog(art_name, first, second, first_name, second_name, more=()):
    """A dialog: its art, the layers in `more` (notes), then its two answers."""
    return symbol([
        layer("art", inst(1, art_name)),
        *more,
        layer("first", inst(1, first, first_name, ANSWER_XS[0], ANSWER_Y)),
        layer("second", inst(1, second, second_name, ANSWER_XS[1], ANSWER_Y)),
    ])


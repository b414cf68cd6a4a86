"""The shell's dialogs: the unlock dialog `level_ad` and the exit dialog `ext_level`.

Both are drawn at the stage origin over a veil that swallows taps behind them; the shell
shows one by placing it at (0, 0) and hides it at (0, -800).
"""
from kit import ellipse, inst, layer, rect, shapes, still, symbol, text
from _shell_art import (CREAM, GREY_DARK, INK, INK_SOFT, MOSS, MOSS_DARK, TERRACOTTA,
                        TERRACOTTA_DARK, button_art, card, dim_layer, play_icon)

CARD_X, CARD_Y, CARD_W, CARD_H = 190, 96, 420, 280
BUTTON_W, BUTTON_H = 170, 58
YES_X, NO_X, BUTTON_Y = 210, 420, 298


def dialog(art_name, yes, no, yes_name, no_name, notes=()):
    return symbol([
        layer("art", inst(1, art_name)),
        *notes,
        layer("yes", inst(1, yes, yes_name, YES_X, BUTTON_Y)),
        layer("no", inst(1, no, no_name, NO_X, BUTTON_Y)),
    ])


def video_badge(cx, cy):
    return [
        rect(cx - 46, cy - 30, 92, 60, fill="#3b2a22", stroke=INK, width=3, radius=10),
        rect(cx - 38, cy - 23, 76, 46, fill="#6b8fa8", radius=6),
        ellipse(cx, cy, 17, fill="#ffffffd0"),
        *play_icon(cx + 2, cy, 8, color="#3b2a22"),
    ]


def dialog_symbols():
    unlock_art = still(
        dim_layer(),
        *card(CARD_X, CARD_Y, CARD_W, CARD_H),
        text("Unlock this room?", 400, CARD_Y + 20, size=28, color=INK, align="center", bold=True),
        *video_badge(400, CARD_Y + 92),
        text("Watch a short video and the room", 400, CARD_Y + 134, size=18, color=INK_SOFT,
             align="center"),
        text("stays open until you close the game.", 400, CARD_Y + 158, size=18, color=INK_SOFT,
             align="center"),
    )
    exit_art = still(
        dim_layer(),
        *card(CARD_X, CARD_Y, CARD_W, CARD_H),
        text("Leave the game?", 400, CARD_Y + 22, size=30, color=INK, align="center", bold=True),
        ellipse(400, CARD_Y + 96, 32, fill=TERRACOTTA, stroke=INK, width=3),
        text("?", 400, CARD_Y + 74, size=38, color=CREAM, align="center", bold=True),
    )
    # Its own clip: frame 1 when the save made as the dialog opened went through, frame 2 when
    # it failed.
    saved_note = symbol([layer("art", *(
        shapes(frame, text(words, 400, CARD_Y + 146, size=18, color=INK_SOFT, align="center"))
        for frame, words in ((1, "Your progress is saved."),
                             (2, "Your progress could not be saved."))))], frames=2)
    return {
        "ShellUnlockDialogArt": unlock_art,
        "ShellWatchButton": button_art(BUTTON_W, BUTTON_H, "Watch", MOSS, MOSS_DARK, size=24,
                                       icon=play_icon(38, 27, 10)),
        "ShellNotNowButton": button_art(BUTTON_W, BUTTON_H, "Not now", "#a58f80", GREY_DARK,
                                        size=22),
        "ShellUnlockDialog": dialog("ShellUnlockDialogArt", "ShellWatchButton",
                                    "ShellNotNowButton", "levelYes", "levelNo"),
        "ShellExitDialogArt": exit_art,
        "ShellQuitButton": button_art(BUTTON_W, BUTTON_H, "Yes, quit", TERRACOTTA,
                                      TERRACOTTA_DARK, size=22),
        "ShellStayButton": button_art(BUTTON_W, BUTTON_H, "No, stay", MOSS, MOSS_DARK, size=22),
        "ShellExitSavedNote": saved_note,
        "ShellExitDialog": dialog("ShellExitDialogArt", "ShellQuitButton", "ShellStayButton",
                                  "exYes", "exNo",
                                  [layer("saved", inst(1, "ShellExitSavedNote", "exSaved"))]),
    }

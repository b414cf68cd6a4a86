"""The shell's dialogs: the unlock dialog `level_ad` and the exit dialog `ext_level`.

Both follow the game's one dialog template (_dialog_template) and are drawn at the stage
origin over a veil that swallows taps behind them; the shell shows one by placing it at
(0, 0) and hides it at (0, -800).
"""
from kit import ellipse, layer, inst, rect
from _dialog_template import CARD_Y, answer, dialog, dialog_art, note_clip, note_lines, question_badge
from _shell_art import INK, play_icon


def video_badge(cx, cy):
    return [
        rect(cx - 46, cy - 30, 92, 60, fill="#3b2a22", stroke=INK, width=3, radius=10),
        rect(cx - 38, cy - 23, 76, 46, fill="#6b8fa8", radius=6),
        ellipse(cx, cy, 17, fill="#ffffffd0"),
        *play_icon(cx + 2, cy, 8, color="#3b2a22"),
    ]


def dialog_symbols():
    unlock_art = dialog_art("Unlock this room?", *video_badge(400, CARD_Y + 92),
                            *note_lines("Watch a short video and the room",
                                        "stays open until you close the game.", y=CARD_Y + 134))
    # Its own clip: frame 1 when the save made as the dialog opened went through, frame 2 when
    # it failed.
    saved_note = note_clip(["Your progress is saved."], ["Your progress could not be saved."])
    return {
        "ShellUnlockDialogArt": unlock_art,
        "ShellWatchButton": answer("Watch", "stay", size=24, icon=play_icon(38, 27, 10)),
        "ShellNotNowButton": answer("Not now", "later"),
        "ShellUnlockDialog": dialog("ShellUnlockDialogArt", "ShellWatchButton",
                                    "ShellNotNowButton", "levelYes", "levelNo"),
        "ShellExitDialogArt": dialog_art("Leave the game?", *question_badge()),
        "ShellQuitButton": answer("Yes, quit", "leave"),
        "ShellStayButton": answer("No, stay", "stay"),
        "ShellExitSavedNote": saved_note,
        "ShellExitDialog": dialog("ShellExitDialogArt", "ShellQuitButton", "ShellStayButton",
                                  "exYes", "exNo",
                                  [layer("saved", inst(1, "ShellExitSavedNote", "exSaved"))]),
    }

"""The drawings of the shared level chrome: buttons, icons, the panel frame, cards.

Every symbol here is named "Chrome..." and is drawn with its origin at the top-left corner
of its box unless its docstring says otherwise. chrome.py assembles them into a level clip.
"""
from kit import rect, ellipse, polygon, line, path, text, hit, linear, still, symbol, layer, shapes
from _dialog_template import answer, dialog_art, note_clip, note_lines, question_badge

INK = "#3a271b"       # outlines and dark text
WOOD = "#4a3426"      # panel and bars
WOOD_DARK = "#2e2018"
WOOD_LIGHT = "#6b4b36"
CREAM = "#f6e7cc"     # cards
CREAM_DARK = "#e2cba5"
AMBER = "#e3a13b"     # active buttons
AMBER_DARK = "#b4761f"
AMBER_LIGHT = "#f4c56c"
GREEN = "#6f9a4a"
GREEN_DARK = "#4d7030"
RED = "#c4573f"
RED_DARK = "#8e3a27"
GREY = "#a89c8e"
GREY_DARK = "#7b7064"
WHITE = "#fff8ea"


def _disc_button(size, face, face_dark, glyph, zone=None):
    """A round button of `size` with a two-tone face, a dark rim and a glyph; `zone` is its
    tap area (x, y, w, h), by default the disc's square."""
    r = size / 2
    return still(
        ellipse(r, r + 2, r, r, fill=face_dark),
        ellipse(r, r, r - 1, r - 1, fill=linear(0, 0, 0, size, (0, AMBER_LIGHT if face == AMBER else face), (1, face)),
                stroke=INK, width=2.5),
        *glyph,
        hit(*(zone or (0, 0, size, size))))


def arrow_button(direction):
    """Right/Left/Up/Down: a 56-pixel amber disc with a white chevron."""
    s = 56
    c = s / 2
    pts = {"right": [(c - 8, c - 14), (c + 10, c), (c - 8, c + 14)],
           "left": [(c + 8, c - 14), (c - 10, c), (c + 8, c + 14)],
           "up": [(c - 14, c + 8), (c, c - 10), (c + 14, c + 8)],
           "down": [(c - 14, c - 8), (c, c + 10), (c + 14, c - 8)]}[direction]
    d = "M %g %g L %g %g L %g %g" % tuple(v for p in pts for v in p)
    return _disc_button(s, AMBER, AMBER_DARK, [path(d, stroke=WHITE, width=7)])


# Hint and home sit 2 pixels below the stage's top edge; their tap areas reach up to it and
# down to the close-up window's close button below, 52 pixels in all.
ICON_ZONE = (0, -2, 44, 52)


def icon_button_hint():
    """A 44-pixel round icon button with a light bulb."""
    s = 44
    bulb = [ellipse(22, 18, 9, 9, fill="#fff2b8", stroke=INK, width=2),
            rect(17, 26, 10, 7, fill=GREY, stroke=INK, width=1.5, radius=2),
            line(19, 36, 25, 36, stroke=INK, width=2),
            line(22, 9, 22, 13, stroke=AMBER_DARK, width=1.5)]
    return _disc_button(s, AMBER, AMBER_DARK, bulb, ICON_ZONE)


def icon_button_home():
    """A 44-pixel round icon button with a house."""
    s = 44
    house = [polygon([(10, 22), (22, 10), (34, 22)], fill=WHITE, stroke=INK, width=2),
             rect(14, 21, 16, 13, fill=WHITE, stroke=INK, width=2),
             rect(19.5, 26, 5, 8, fill=WOOD_LIGHT)]
    return _disc_button(s, AMBER, AMBER_DARK, house, ICON_ZONE)


def close_button():
    """A 48-pixel red disc with a white cross: closes the close-up window."""
    s = 48
    cross = [line(16, 16, 32, 32, stroke=WHITE, width=6), line(32, 16, 16, 32, stroke=WHITE, width=6)]
    return _disc_button(s, RED, RED_DARK, cross, (0, 0, s, 52))


def pill_button(label, w, h, face, face_dark, size=22, text_color=WHITE):
    """A rounded text button with a darker lip below."""
    return [rect(0, 4, w, h, fill=face_dark, radius=h / 2),
            rect(0, 0, w, h, fill=linear(0, 0, 0, h, (0, face), (1, face_dark)), stroke=INK, width=2.5, radius=h / 2),
            text(label, w / 2, h / 2 - size * 0.62, size=size, color=text_color, align="center", bold=True),
            hit(0, 0, w, h + 4)]


def text_button(label, w=200, h=56, face=AMBER, face_dark=AMBER_DARK, size=24):
    return still(*pill_button(label, w, h, face, face_dark, size))


def load_button():
    """LOADBTN: frame 1 a greyed "Continue" (nothing saved), frame 2 an active one."""
    w, h = 220, 56
    return symbol([layer("face",
                         shapes(1, *pill_button("Continue", w, h, GREY, GREY_DARK, 24, "#e9e2d8")),
                         shapes(2, *pill_button("Continue", w, h, GREEN, GREEN_DARK, 24)))], frames=2)


def rate_button():
    """A 48-pixel star button."""
    s = 48
    import math
    pts = []
    for i in range(10):
        r = 15 if i % 2 == 0 else 6.5
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((round(24 + r * math.cos(a), 2), round(25 + r * math.sin(a), 2)))
    return _disc_button(s, AMBER, AMBER_DARK, [polygon(pts, fill=WHITE, stroke=INK, width=1.5)], (0, -1, s, 52))


def scroll_arrow(pointing):
    """A panel-wide scroll arrow, 109 by 34, its triangle pointing up or down.

    The upper arrow's tap area reaches 10 pixels above it to the stage's top edge and 8 below
    it, 52 pixels in all, still clear of the first slot; the lower one already ends at the
    bottom edge and cannot grow into the last slot."""
    w, h = 109, 34
    tri = [(w / 2 - 16, 24), (w / 2, 9), (w / 2 + 16, 24)] if pointing == "up" else \
          [(w / 2 - 16, 10), (w / 2, 25), (w / 2 + 16, 10)]
    zone = (0, -10, w, 52) if pointing == "up" else (0, 0, w, h)
    return still(rect(0, 0, w, h, fill=linear(0, 0, 0, h, (0, WOOD_LIGHT), (1, WOOD)), stroke=INK, width=2, radius=10),
                 polygon(tri, fill=AMBER_LIGHT, stroke=INK, width=1.5),
                 hit(*zone))


def slot_marker():
    """A panel slot: a sunken rounded square 68 by 68, centred on its origin."""
    return still(rect(-34, -34, 68, 68, fill=WOOD_DARK, radius=12),
                 rect(-32, -31, 64, 64, fill=linear(0, -32, 0, 32, (0, "#3a2a1f"), (1, "#55402f")), radius=11))


def panel_frame():
    """The panel column behind the slots: 125 by 480, a wooden frame down the right edge."""
    return still(rect(0, 0, 125, 480, fill=linear(0, 0, 125, 0, (0, WOOD_DARK), (0.12, WOOD), (1, WOOD_DARK))),
                 line(1, 0, 1, 480, stroke=INK, width=2),
                 rect(6, 58, 113, 392, fill="#000000", alpha=0.18, radius=8))


def top_bar():
    """The bar across the top of the room: 675 by 48, with the captions of score and time."""
    return still(rect(0, 0, 675, 48, fill=linear(0, 0, 0, 48, (0, WOOD), (1, WOOD_DARK))),
                 line(0, 47, 675, 47, stroke=INK, width=2),
                 rect(10, 8, 170, 32, fill=WOOD_DARK, radius=16, stroke="#5e4433", width=1.5),
                 text("SCORE", 24, 16, size=13, color=AMBER_LIGHT, bold=True),
                 rect(200, 8, 150, 32, fill=WOOD_DARK, radius=16, stroke="#5e4433", width=1.5),
                 ellipse(222, 24, 10, 10, fill=CREAM, stroke=INK, width=1.5),
                 line(222, 24, 222, 17, stroke=INK, width=2),
                 line(222, 24, 227, 26, stroke=INK, width=2))


def window_frame():
    """Behind every close-up window: the room dimmed (and shut off from taps) and a card of
    500 by 360 at (90, 66) on which the window's content `in_<k>` is drawn."""
    return still(rect(0, 48, 675, 432, fill="#120c08", alpha=0.62),
                 rect(94, 74, 500, 360, fill="#000000", alpha=0.35, radius=20),
                 rect(90, 66, 500, 360, fill=linear(0, 66, 0, 426, (0, CREAM), (1, CREAM_DARK)),
                      stroke=INK, width=3, radius=20))


def home_dialog_card():
    """`HomeMc` without its answers and its note: the game's dialog template."""
    return dialog_art("Leave the room?", *question_badge())


def home_dialog_note():
    """`hmeSaved`, the card's lines under the badge: frame 1 while the level's saves go
    through, frame 2 once its last save failed."""
    return note_clip(["Your progress is kept: continue it", "from the level's page."],
                     ["The last save did not work:", "your progress may be lost."])


def no_connection_card():
    """`popUp` without its button: the dialog template over the whole stage (play is
    paused)."""
    return dialog_art("No connection", *question_badge("!"),
                      *note_lines("Kestrove needs a network connection.",
                                  "Play goes on once you are back online."))


def watch_video_tip():
    """`watch_vid`: a small tip card pointing at the hint button (the code only hides it)."""
    return still(rect(0, 0, 200, 40, fill=CREAM, stroke=INK, width=2, radius=12),
                 polygon([(150, 0), (160, -10), (170, 0)], fill=CREAM, stroke=INK, width=2),
                 text("Stuck? Watch the walkthrough", 100, 12, size=13, color=INK, align="center"))


def symbols():
    return {
        "ChromeArrowRight": arrow_button("right"),
        "ChromeArrowLeft": arrow_button("left"),
        "ChromeArrowUp": arrow_button("up"),
        "ChromeArrowDown": arrow_button("down"),
        "ChromeHintButton": icon_button_hint(),
        "ChromeHomeButton": icon_button_home(),
        "ChromeCloseButton": close_button(),
        "ChromeRateButton": rate_button(),
        "ChromePlayButton": text_button("New game", 220, 64, size=28),
        "ChromeLoadButton": load_button(),
        "ChromeAgainButton": text_button("Play again", 200, 56),
        "ChromeNextLevelButton": text_button("Next level", 200, 56, GREEN, GREEN_DARK),
        "ChromeYesButton": answer("Yes", "leave", size=24),
        "ChromeNoButton": answer("No", "stay", size=24),
        "ChromeQuitButton": answer("Quit game", "leave"),
        "ChromeScrollUp": scroll_arrow("up"),
        "ChromeScrollDown": scroll_arrow("down"),
        "ChromeSlot": slot_marker(),
        "ChromePanelFrame": panel_frame(),
        "ChromeTopBar": top_bar(),
        "ChromeWindowFrame": window_frame(),
        "ChromeHomeCard": home_dialog_card(),
        "ChromeHomeNote": home_dialog_note(),
        "ChromeNoConnectionCard": no_connection_card(),
        "ChromeWatchVideo": watch_video_tip(),
    }

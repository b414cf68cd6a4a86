"""Level 1's palette, the drawing helpers of its own look and its library of symbols made on
demand; the helpers every level draws with come from _drawing.

The room is an old study: honey wallpaper, walnut furniture, brass fittings. Every surface
gets a base tone, a lighter face and a darker outline, so the flat shapes read as objects.
"""
from kit import rect, ellipse, polygon, line, path, text, hit, linear, radial, eased  # noqa: F401
from _drawing import (ROOM_W, STAGE_H, CLOSE_CX, CLOSE_CY, shade, steps, lerp, hit_box, placed_hit,  # noqa: F401
                      arc_points, wedge)
from _library import Library
from _fittings import knob, keyhole  # noqa: F401

INK = "#3a2618"          # outlines
WALNUT = "#7a4a2a"
WALNUT_LIGHT = "#9a6338"
WALNUT_DARK = "#5a3419"
OAK = "#b07a45"
OAK_LIGHT = "#cf9a5f"
BRASS = "#d4a73c"
BRASS_LIGHT = "#f0cf6e"
BRASS_DARK = "#9c7420"
STEEL = "#8d98a3"
STEEL_LIGHT = "#b9c3cc"
STEEL_DARK = "#5c6670"
PAPER = "#f4ead2"
PAPER_DARK = "#d9c9a3"
CREAM = "#fff6e0"

LIBRARY = Library(1)  # the level's zones and art pieces made on demand
hit_zone, register = LIBRARY.hit_zone, LIBRARY.register

CLOSE_AREA = (68, 52, 608, 362)  # what a close-up may draw on: below the top bar, between the
                                 # Left and Right arrows, above Down

# The colour that ties each lock to its clue (frame, plate and clue card share it).
THEME = {
    7: "#4f7da6",    # steel-blue safe; clue: the candle's wall writing
    8: "#b5512f",    # rust desk drawer; clue: the slot machine's reels
    10: "#2f8f5b",   # green dice box; clue: the dice on the game table
    14: "#8a4fa0",   # violet cabinet; clue: behind the painting
    16: "#a8742a",   # amber trunk with Roman numerals; clue: the projector
    17: "#c8383a",   # red switch box; clue: the radio's display
    18: "#3f9d3f",   # green switch panel; clue: the lamp's light
    20: "#c9a23a",   # brass astronomical lock; clue: the wall clock
    24: "#2c6fb7",   # music box; clue: the sheet music
    26: "#d07a1f",   # orange shape box; clue: the flower tags
    27: "#4a4a4a",   # graphite briefcase; clue: the pencil rubbing
    31: "#6b4a9e",   # colour-lock cabinet; clue: the stained glass
    33: "#2f6fcf",   # blue switch lock; clue: the bookcase niche
    34: "#e0b020",   # yellow switch lock; clue: the postcard under the glass
    35: "#3a8c8c",   # teal tile board; clue: the scroll
}


def tag_frame(x, y, w, h, theme, radius=10):
    """A clue card or lock plate in a lock's theme colour: the sign that ties clue and lock."""
    return [rect(x - 12, y - 12, w + 24, h + 24, fill=theme, stroke=INK, width=3, radius=radius + 8),
            rect(x, y, w, h, fill=CREAM, stroke=shade(theme, -0.4), width=2, radius=radius)]

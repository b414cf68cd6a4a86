"""Level 1, the study: its views, spots, items, lock faces and close-up windows on the shared
level chrome. `python3 tools/contentgen/build.py level1` writes content/level1.json.

The art is split by subject: _level1_room (walls and furniture), _level1_spots and
_level1_objects (the zoom spots), _level1_locks and _level1_values (lock faces, dials and
the tile board), _level1_items (the 25 items), _level1_windows (the close-up windows).
"""
import chrome
import _level1_draw
import _level1_items
import _level1_locks  # noqa: F401  (its close-ups come in through _level1_spots)
import _level1_room
import _level1_spots
import _level1_values
import _level1_windows

ITEMS = 25
WINDOWS = 5


def build():
    syms = {}
    syms.update(_level1_items.symbols())
    syms.update(_level1_values.symbols())
    syms.update(_level1_spots.symbols())
    syms.update(_level1_room.symbols())
    syms.update(_level1_windows.symbols())
    syms.update(_level1_draw.LIBRARY.symbols())
    syms.update(chrome.level_symbols(1, "Room 1", "The Study",
                                     views=["L1View%d" % v for v in range(1, 5)],
                                     items=[_level1_items.item_symbol_name(k) for k in range(1, ITEMS + 1)],
                                     windows=["L1Window%d" % k for k in range(1, WINDOWS + 1)]))
    return {"symbols": syms}

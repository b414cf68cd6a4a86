"""Level 3, the observatory: its views, spots, items, lock faces and close-up windows on the
shared level chrome. `python3 tools/contentgen/build.py level3` writes content/level3.json.

Every answer, board, reward and name comes from content/level3_facts.json (read by _level_facts).
The art is split by subject: _level3_room (walls and furniture), _level3_objects (the
things the spots are) and _level3_spots (their clips and lock faces), _level3_values (the
pictures of the value sets), _level3_items (the 20 items), _level3_windows (the windows).
"""
import chrome
import _level3_draw
from _level_facts import level_facts
import _level3_items
import _level3_room
import _level3_spots
import _level3_values
import _level3_windows

facts = level_facts(3)


def build():
    syms = {}
    syms.update(_level3_items.symbols())
    syms.update(_level3_values.symbols())
    syms.update(_level3_spots.symbols())
    syms.update(_level3_room.symbols())
    syms.update(_level3_windows.symbols())
    syms.update(_level3_draw.LIBRARY.symbols())
    syms.update(chrome.level_symbols(3, "Room 3", facts.data["name"].title(),
                                     views=["L3View%d" % v for v in range(1, len(facts.data["views"]) + 1)],
                                     items=[_level3_items.item_symbol_name(k) for k in sorted(facts.item_names)],
                                     windows=["L3Window%d" % k for k in sorted(facts.window_rows)]))
    return {"symbols": syms}

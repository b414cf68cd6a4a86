"""Level 2, the kitchen and the greenhouse behind it: its views, spots, items, lock faces and
close-up windows on the shared level chrome, drawn from content/level2_facts.json.
`python3 tools/contentgen/build.py level2` writes content/level2.json.

The art is split by subject: _level2_room (walls and furniture), _level2_spots (the spot
clips in their forms) and _level2_objects (the objects and clues they show), _level2_draw
(palette and the lock elements' pictures), _level2_items (the 27 items), _level2_windows.
"""
import chrome
import _level2_draw
from _level_facts import level_facts
import _level2_items
import _level2_room
import _level2_spots
import _level2_windows

facts = level_facts(2)


def _element_themes():
    """The colour of the lock that uses each value set (the fuse levers light in it)."""
    out = {}
    for n, row in facts.spot_rows.items():
        if row.get("lock") and row["lock"].get("faces"):
            for s in facts.faces(n):
                out.setdefault(s, _level2_draw.THEME[n])
    return out


def build():
    syms = {}
    syms.update(_level2_items.symbols())
    syms.update(_level2_draw.element_symbols(facts.value_sets, _element_themes()))
    syms.update(_level2_spots.symbols())
    syms.update(_level2_room.symbols())
    syms.update(_level2_windows.symbols())
    syms.update(_level2_draw.LIBRARY.symbols())
    syms.update(chrome.level_symbols(2, "Room 2", "The Kitchen",
                                     views=["L2View%d" % v for v in sorted(facts.view_rows)],
                                     items=[_level2_items.item_symbol_name(k) for k in sorted(facts.item_names)],
                                     windows=["L2Window%d" % k for k in sorted(facts.window_rows)]))
    return {"symbols": syms}

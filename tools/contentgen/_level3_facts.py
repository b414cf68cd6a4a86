"""Level 3's facts (content/level3_facts.json, read by _level_facts), in the terms the art and
the replay generator use: spots, windows and items by number, each lock's answer and board."""
from _level_facts import by_number, level_facts

_facts = level_facts(3)
FACTS = _facts.data
SPOTS, WINDOWS, VIEWS, ITEMS = by_number(_facts)
VALUE_SETS = _facts.value_sets

view_of = _facts.view_of
spots_of_view = _facts.spots_of_view
reward = _facts.reward
lock = _facts.lock


def lock_of_gate(flag):
    """The spot whose lock counts its answer only once `flag` is 1."""
    return next(n for n, row in SPOTS.items() if row.get("lock", {}).get("gate") == flag)

"""Level 3's facts (content/level3_facts.json, read by _level_facts), in the terms the art and
the replay generator use: spots, windows and items by number, each lock's answer and board."""
from _level_facts import level_facts

_facts = level_facts(3)
FACTS = _facts.data
SPOTS = {row["spot"]: row for row in FACTS["spots"]}
WINDOWS = {row["window"]: row for row in FACTS["windows"]}
ITEMS = {row["item"]: row["name"] for row in FACTS["items"]}
VALUE_SETS = _facts.value_sets

view_of = _facts.view_of
spots_of_view = _facts.spots_of_view
reward = _facts.reward
lock = _facts.lock


def lock_of_gate(flag):
    """The spot whose lock counts its answer only once `flag` is 1."""
    return next(n for n, row in SPOTS.items() if row.get("lock", {}).get("gate") == flag)

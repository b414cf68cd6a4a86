"""Level 2's facts (content/level2_facts.json, read by _level_facts), in the terms the art and
the replay generator use: spots, windows and items by number, each lock's answer and where
its clue's gate is set. The art draws every lock, clue and label from what is read here."""
from _level_facts import by_number, level_facts

_facts = level_facts(2)
SPOTS, WINDOWS, VIEWS, ITEMS = by_number(_facts)
VALUE_SETS = _facts.value_sets

spots_of_view = _facts.spots_of_view
faces = _facts.faces
reward = _facts.first_reward
gate_source = _facts.gate_source
clue_of = _facts.clue_of
window_of_item = _facts.window_of_item


def lock(n):
    """Spot n's lock, or None for a spot without one."""
    return SPOTS[n].get("lock")

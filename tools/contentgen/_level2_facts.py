"""Level 2's facts (content/level2_facts.json, read by _level_facts): the one place that holds
its answers, numbers and names, in the terms the art and the replay generator use. The art
draws every lock, clue and label from what is read here."""
from _level_facts import by_number, level_facts

_facts = level_facts(2)
SPOTS, WINDOWS, VIEWS, ITEMS = by_number(_facts)
VALUE_SETS = _facts.value_sets

spots_of_view = _facts.spots_of_view
faces = _facts.faces


def lock(n):
    """Spot n's lock, or None for a spot without one."""
    return SPOTS[n].get("lock")


def reward(n):
    rewards = SPOTS[n].get("reward", [])
    return rewards[0] if rewards else None


def gate_source(n):
    """Where lock n's gate flag is set: ("spot", m) or ("window", k)."""
    gate = lock(n)["gate"]
    for m, row in SPOTS.items():
        if gate in (row.get("flag"), row.get("laterFlag")) and m != n:
            return "spot", m
    for k, row in WINDOWS.items():
        if row["flag"] == gate:
            return "window", k
    raise ValueError("lock %d: nothing sets its gate flag %d" % (n, gate))


def clue_of(kind, number):
    """The lock whose clue the given spot or window shows, or None."""
    for n, row in SPOTS.items():
        if row.get("lock") and gate_source(n) == (kind, number):
            return n
    return None


def window_of_item(item):
    return next((k for k, row in WINDOWS.items() if row["openedBy"] == item), None)

"""Level 2's facts, read from content/level2_facts.json: the one place that holds its answers,
numbers and names. The art draws every lock, clue and label from what is read here."""
import json
import pathlib
import re

FILE = pathlib.Path(__file__).resolve().parents[2] / "content" / "level2_facts.json"


def _strip_comments(text):
    """The file's // and /* */ comments, outside strings, removed."""
    pattern = re.compile(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', re.S)
    return pattern.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", text)


FACTS = json.loads(_strip_comments(FILE.read_text()))
SPOTS = {row["spot"]: row for row in FACTS["spots"]}
WINDOWS = {row["window"]: row for row in FACTS["windows"]}
ITEMS = {row["item"]: row["name"] for row in FACTS["items"]}
VALUE_SETS = FACTS["valueSets"]
VIEWS = {row["view"]: row for row in FACTS["views"]}


def spots_of_view(v):
    return sorted(n for n, row in SPOTS.items() if row["view"] == v)


def lock(n):
    return SPOTS[n].get("lock")


def reward(n):
    rewards = SPOTS[n].get("reward", [])
    return rewards[0] if rewards else None


def faces(n):
    """The value set of each element of lock n, element 1 first."""
    lk = lock(n)
    f = lk["faces"]
    return f if isinstance(f, list) else [f] * len(lk["answer"])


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

"""Level 3's facts, read from content/level3_facts.json (the one place they are written), in
the terms the art needs: where each spot is, what it offers, each lock's answer and board."""
import json
import pathlib
import re

PATH = pathlib.Path(__file__).resolve().parents[2] / "content" / "level3_facts.json"


def _strip_comments(text):
    """The file's // and /* */ comments removed, strings left alone."""
    pattern = re.compile(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', re.S)
    return pattern.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", text)


FACTS = json.loads(_strip_comments(PATH.read_text()))
SPOTS = {row["spot"]: row for row in FACTS["spots"]}
WINDOWS = {row["window"]: row for row in FACTS["windows"]}
ITEMS = {row["item"]: row["name"] for row in FACTS["items"]}
VALUE_SETS = FACTS["valueSets"]


def view_of(n):
    return SPOTS[n]["view"]


def spots_of_view(v):
    return sorted(n for n, row in SPOTS.items() if row["view"] == v)


def reward(n):
    return SPOTS[n].get("reward", [])


def lock(n):
    return SPOTS[n]["lock"]


def value_count(set_name):
    return len(VALUE_SETS[set_name])


def lock_of_gate(flag):
    """The spot whose lock counts its answer only once `flag` is 1."""
    return next(n for n, row in SPOTS.items() if row.get("lock", {}).get("gate") == flag)

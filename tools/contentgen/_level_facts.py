"""A level's facts (content/level<N>_facts.json, described in docs/level-facts.md), read for
the generators: the answers, value sets, rewards, views and names that the clues, the locks
and the replay scripts are made from. Every fact is written in the facts file only; the art
holds only how things look.
"""
import functools
import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent.parent / "content"


def without_comments(text):
    """The JSON text with its // and /* */ comments blanked, strings left as they are (the
    content's one comment stripper, for the generators and the page's builder)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


class LevelFacts:
    def __init__(self, level, content=CONTENT):
        path = pathlib.Path(content) / ("level%d_facts.json" % level)
        self.level = level
        self.data = json.loads(without_comments(path.read_text()))
        self.value_sets = self.data.get("valueSets", {})
        # the tables as the art looks things up: {number: row}, and the items {number: name}
        self.spot_rows = {row["spot"]: row for row in self.data["spots"]}
        self.window_rows = {row["window"]: row for row in self.data["windows"]}
        self.view_rows = {row["view"]: row for row in self.data["views"]}
        self.item_names = {row["item"]: row["name"] for row in self.data["items"]}

    def spot(self, n):
        return self.spot_rows[n]

    def spots(self):
        return [row["spot"] for row in self.data["spots"]]

    def view_of(self, n):
        return self.spot(n)["view"]

    def spots_of_view(self, v):
        return [n for n in self.spots() if self.view_of(n) == v]

    def reward(self, n):
        return self.spot(n).get("reward", [])

    def name(self, n):
        return self.spot(n)["name"]

    def lock(self, n):
        """Spot n's lock, or None for a spot without one."""
        return self.spot(n).get("lock")

    def answer(self, n):
        return self.lock(n)["answer"]

    def faces(self, n):
        """The value set of each dial of lock n, dial 1 first."""
        lock = self.lock(n)
        faces = lock["faces"]
        return faces if isinstance(faces, list) else [faces] * len(lock.get("answer", [0]))

    def dial_sets(self):
        """The value sets that some lock's dials show, in the order the file lists them."""
        used = {f for n in self.spots() if "lock" in self.spot(n) and self.lock(n)["kind"] == "dials"
                for f in self.faces(n)}
        return {name: values for name, values in self.value_sets.items() if name in used}

    def locks(self, kind):
        return [n for n in self.spots() if self.spot(n).get("lock", {}).get("kind") == kind]

    def window(self, k):
        return self.data["windows"][k - 1]

    def first_reward(self, n):
        """The one item spot n offers first, or None."""
        return (self.reward(n) or [None])[0]

    def gate_source(self, n):
        """Where lock n's gate flag is set, as the engine finds it: ("spot", m) or ("window", k).
        The lock ignores its answer until then, so its clue may be legible only there."""
        gate = self.lock(n)["gate"]
        for row in self.data["spots"]:
            if gate in (row.get("flag"), row.get("laterFlag")) and row["spot"] != n:
                return "spot", row["spot"]
        for row in self.data["windows"]:
            if row["flag"] == gate:
                return "window", row["window"]
        raise ValueError("level %d, lock %d: nothing sets its gate flag %d" % (self.level, n, gate))

    def clue_of(self, kind, number):
        """The lock whose clue the given spot or window shows, or None."""
        return next((n for n in self.spots() if self.spot(n).get("lock") and "gate" in self.lock(n)
                     and self.gate_source(n) == (kind, number)), None)

    def lock_of_gate(self, flag):
        """The spot whose lock counts its answer only once `flag` is 1."""
        return next(n for n in self.spots() if (self.lock(n) or {}).get("gate") == flag)

    def window_of_item(self, item):
        return next((row["window"] for row in self.data["windows"] if row.get("openedBy") == item), None)


@functools.lru_cache(maxsize=None)
def level_facts(level):
    return LevelFacts(level)

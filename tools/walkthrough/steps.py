"""A level's path to the exit, as replay-script lines, turned into a player's steps.

The path is what the solver plays (one visit to a spot after another); each visit becomes
one numbered step in the player's words, named with the facts file's own names: "Turn
right to the window wall. Look at the music box: tap it to see its lock and set its notes
to B, E, G. Take the brass key." A line of the path that this module cannot word is an
error, so a page never leaves out something the player has to do.
"""

import re
from dataclasses import dataclass, field


@dataclass
class Step:
    words: list = field(default_factory=list)  # sentences, in order
    lines: list = field(default_factory=list)  # the replay lines the step plays
    opened: str = ""  # the lock or door this step opens, if any ("the wall safe")
    door: bool = False  # the step opens a door: the inner door or the way out
    exit: bool = False  # the step that opens the way out
    picture: bool = False  # whether the step ends on a screen worth showing


# A lock's parts are named after the set of pictures they show ("notes", "star lamps",
# "levers"), except where the set names what is read off a dial rather than the part.
_READ_OFF_DIALS = {"digit", "roman", "dice", "pips", "hour", "minute", "compass", "daynight"}
_TIMES = {1: "", 2: " twice", 3: " three times"}


def _parts(set_name):
    name = re.sub(r"\d+$", "", set_name)
    if name in _READ_OFF_DIALS:
        return "dials"
    words = re.sub(r"([a-z])([A-Z])", r"\1 \2", name).lower()  # "starLamp": "star lamp"
    if words.endswith("s"):
        return words
    return words + ("es" if words.endswith(("sh", "ch", "x")) else "s")


def _the(name):
    return name if name.startswith(("the ", "a ", "an ")) else "the " + name


class Wording:
    """The names and answers of one level, read from its facts."""

    def __init__(self, facts):
        self.facts = facts
        self.views = {v["view"]: v for v in facts["views"]}
        self.items = {i["item"]: i["name"] for i in facts["items"]}
        self.spots = {s["spot"]: s for s in facts["spots"]}
        self.windows = {w["window"]: w for w in facts.get("windows", [])}
        self.values = facts.get("valueSets", {})

    def spot(self, n):
        return _the(self.spots[n]["name"])

    def item(self, n):
        return _the(self.items[n])

    def view(self, v):
        return _the(self.views[v]["name"])

    def window(self, k):
        return _the(self.windows[k]["name"]) if "name" in self.windows[k] else "the close-up"

    def clue(self, gate):
        """Where the clue of a lock gated by flag `gate` is found."""
        for s in self.facts["spots"]:
            if gate in (s.get("flag"), s.get("laterFlag")):
                return self.spot(s["spot"])
        for w in self.facts.get("windows", []):
            if gate in (w.get("flag"), w.get("laterFlag")):
                return self.window(w["window"])
        return ""

    def answer(self, lock):
        """The lock's answer as a player reads it: "set its notes to B, E, G"."""
        kind = lock["kind"]
        faces = lock.get("faces", "digit")
        per_dial = faces if isinstance(faces, list) else [faces] * len(lock.get("answer", []))

        def reading(frames):
            return ", ".join(self._value(per_dial[i], f) for i, f in enumerate(frames))

        same = len(set(per_dial)) == 1
        if kind == "dials":
            noun = _parts(per_dial[0]) if same else "dials"
            return f"set its {noun} to {reading(lock['answer'])}"
        if kind == "cycle":
            noun = _parts(per_dial[0]) if same else "parts"
            return f"tap its {noun} until they show {reading(lock['answer'])}"
        if kind == "order":
            names = lock.get("buttons") or [str(b) for b in (1, 2, 3)]
            order = ", ".join(names[b - 1] for b in lock["sequence"][: lock["required"]])
            return f"press its buttons in this order: {order}"
        if kind == "board":
            return self._board(lock)
        raise ValueError(f"no words for a lock of kind {kind}")

    def _board(self, lock):
        symbols = lock.get("faces", "")
        goal = lock["goal"]
        if lock.get("board") == "emptyCell":
            empty = {lock.get("emptyFrame", 5), lock.get("highlightFrame", 4)}
            places = [i for i, frame in enumerate(goal, 1) if frame not in empty]
            pieces = ", ".join(self._value(symbols, goal[i - 1]) for i in places)
            where = ", ".join(str(i) for i in places)
            return (f"slide the pieces through the empty places until places {where} "
                    f"hold {pieces}")
        order = "row by row" if round(len(goal) ** 0.5) ** 2 == len(goal) else "in order"
        reading = ", ".join(self._value(symbols, frame) for frame in goal)
        return f"swap neighbouring pieces until, {order}, they read {reading}"

    def _value(self, set_name, frame):
        names = self.values.get(set_name)
        return names[frame - 1] if names and 0 < frame <= len(names) else str(frame)


_PRELUDE_END = "tap ~/Play_level"
_TURNS = {"tap ~/RightBtn": "right", "tap ~/LeftBtn": "left"}
_QUIET = ("settle", "expect", "wait")


class Reader:
    """Reads the path's lines in order and groups them into steps: a step is one visit to
    a spot (zoom in, act, step back), with the turns that lead to it."""

    def __init__(self, wording):
        self.w = wording
        self.view = 1
        self.zoom = 0
        self.window = 0
        self.steps = []
        self.step = None
        self.turns, self.turn_lines = [], []  # (side, view) turns waiting for the next step
        self.dragged, self.drop = 0, ""  # a drag made of press, move and release

    def read(self, lines):
        """(the lines that lead into the level, the steps)"""
        lines = list(lines)
        cut = lines.index(_PRELUDE_END) + 1 if _PRELUDE_END in lines else 0
        for number, line in enumerate(lines[cut:], cut + 1):
            try:
                self._line(line)
            except (KeyError, ValueError) as e:
                raise ValueError(f"path line {number}: {line}: {e}") from None
        if self.turn_lines:
            self._open()
        self._close()
        return lines[:cut], self.steps

    def _open(self):
        if self.step is None:
            self.step = Step(words=self._turn_words(), lines=self.turn_lines)
            self.turns, self.turn_lines = [], []
        return self.step

    def _turn_words(self):
        """"Turn left three times, to the door wall.": one sentence per direction."""
        words, i = [], 0
        while i < len(self.turns):
            side = self.turns[i][0]
            j = i
            while j + 1 < len(self.turns) and self.turns[j + 1][0] == side:
                j += 1
            count = j - i + 1
            times = _TIMES.get(count, f" {count} times")
            words.append(f"Turn {side}{times}{',' if times else ''} to "
                         f"{self.w.view(self.turns[j][1])}.")
            i = j + 1
        return words

    def _close(self):
        if self.step is not None:
            self.steps.append(self.step)
            self.step = None

    def _say(self, text):
        self._open().words.append(text[0].upper() + text[1:])

    def _line(self, line):
        if line in _TURNS and not self.zoom:
            self._close()
            side = _TURNS[line]
            self.view = self.w.views[self.view][side]
            self.turns.append((side, self.view))
            self.turn_lines.append(line)
            return
        if self.step is None and line.split()[0] in _QUIET:
            # Checks after a visit stay with it; after a turn, they wait with the turn.
            (self.steps[-1].lines if self.steps and not self.turn_lines else self.turn_lines
             ).append(line)
            return
        step = self._open()
        step.lines.append(line)
        if line in ("tap ~/DownBtn", "tap ~/CloseBtn"):  # a visit or a look ends
            if line.endswith("DownBtn"):
                self.zoom = 0
            else:
                self.window = 0
            self._close()
            return
        self._word(line.split(), step)

    def _word(self, words, step):
        command = words[0]
        if command in _QUIET:
            return
        if command == "tap":
            self._tap(words[1], step)
        elif command == "drag":
            self._used(int(words[1]), words[2])
        elif command == "press" and "/md" in words[1]:
            self.dragged = int(words[1].rsplit("/md", 1)[1])
        elif command == "move" and self.dragged:
            self.drop = words[1]
        elif command == "release" and self.dragged:
            self._used(self.dragged, self.drop)
            self.dragged = 0
        elif command == "item":
            item = int(words[1])
            self.window = self._window_of(item)
            self._say(f"tap {self.w.item(item)} in your inventory to look at it closely.")
            step.picture = True
        else:
            raise ValueError("no words for this command")

    def _window_of(self, item):
        for k, w in self.w.windows.items():
            if w.get("openedBy") == item:
                return k
        raise ValueError(f"item {item} opens no window")

    def _tap(self, path, step):
        spot_in_view = re.fullmatch(r"~/Clip(\d+)/m(\d+)", path)
        take = re.search(r"/obj(\d+)_0$", path)
        if spot_in_view:
            self.zoom = int(spot_in_view.group(2))
            self._say(f"look at {self.w.spot(self.zoom)}.")
            step.picture = True
        elif take:
            self._say(f"take {self.w.item(int(take.group(1)))}.")
        elif path.endswith("/clickmc"):
            self._say("tap it.")
        elif re.search(r"/(c|m)\d+$", path):  # the lock's dials, elements, buttons or tokens
            self._lock_entered()
        else:
            raise ValueError("no words for this tap")

    def _lock_entered(self):
        """The first tap on a lock's own parts says the whole answer; the rest say nothing."""
        if self.step.opened:
            return
        lock = self.w.spots[self.zoom]["lock"]
        clue = self.w.clue(lock["gate"]) if lock.get("gate") else ""
        where = f" (the clue is at {clue})" if clue else ""
        self._say(f"{self.w.answer(lock)}{where}.")
        self.step.opened = self.w.spot(self.zoom)

    def _used(self, item, target):
        name = self.w.item(item)
        on_spot = re.search(r"/m(\d+)(_1)?(/hitMc)?$", target)
        if self.window or (self.zoom and on_spot):
            self._say(f"use {name} on it.")
            row = self.w.spots.get(self.zoom, {})
            if not self.window and row.get("form") in ("exitLock", "innerDoor"):
                self.step.opened = self.w.spot(self.zoom)
                self.step.door = True
                self.step.exit = row["form"] == "exitLock"
                self.zoom = 0  # the game leaves the close-up by itself as the door opens
        elif on_spot:
            self._say(f"drag {name} onto {self.w.spot(int(on_spot.group(1)))}.")
        else:
            raise ValueError(f"no words for using item {item} on {target}")

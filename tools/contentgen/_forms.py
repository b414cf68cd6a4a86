"""The close-up forms the hotspot scripts drive (puzzles/README.md), for every room: each
builds its clip from the frames a level draws, and the forms' labels are set here alone.
A frame is a list of parts (see _frames); a form's zones and rewards are in the frames the
level hands over (its rest frame holds the zone, its last frame the named reward)."""
from _frames import build


def look(rest):
    """Item in view, look-to-learn, a window to read: "a1" only."""
    return build([rest], labels={"a1": 1})


def one_shot(rest, change, done):
    """Item, tap, replaying and shared-item one-shots, an exit lock, an inner door's lock, a
    window's one-shot: "a1" the rest, "a2" the change frame by frame, "a3" the final rest."""
    return build([rest] + list(change) + [done], labels={"a1": 1, "a2": 2, "a3": 2 + len(change)})


def chain(rest, first, middle, second, done):
    """Two-stage chain and chained animation: "a1" the first trigger, "a2" its change, "a3"
    the second trigger, "a4" its change, "a5" the final rest."""
    a4 = 3 + len(first)
    return build([rest] + list(first) + [middle] + list(second) + [done],
                 labels={"a1": 1, "a2": 2, "a3": 2 + len(first), "a4": a4, "a5": a4 + len(second)})


def lock(closed, face, opening, opened):
    """A lock spot: "a1" closed, "a2" the lock face, "a3" the opening, "a4" open."""
    return build([closed, face] + list(opening) + [opened], labels={"a1": 1, "a2": 2, "a3": 3, "a4": 3 + len(opening)})


def board_lock(closed, face, change, board, opening, opened):
    """A six-label lock spot: "a1" closed, "a2" the first face (its parts go in there), "a3"
    its change, "a4" the board, "a5" the opening, "a6" open."""
    a4 = 3 + len(change)
    return build([closed, face] + list(change) + [board] + list(opening) + [opened],
                 labels={"a1": 1, "a2": 2, "a3": 3, "a4": a4, "a5": a4 + 1, "a6": a4 + 1 + len(opening)})


def door(shut, swing, opened):
    """A door (or a view object that plays once): "a1" shut, "a2" swinging, "a3" and "a4" open."""
    return build([shut] + list(swing) + [opened, opened],
                 labels={"a1": 1, "a2": 2, "a3": 2 + len(swing), "a4": 3 + len(swing)})

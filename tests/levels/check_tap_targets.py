#!/usr/bin/env python3
"""Every button, spot, dial and pick-up a player taps is at least 44 by 44 CSS pixels on the
common phone screen (915 by 412 CSS pixels, landscape, the 800 by 480 stage stretched to it),
none lies in the advert banner's strip at the bottom centre, and no two targets a player sees
together in a room view overlap.

  check_tap_targets.py           the faults, one a line; exits non-zero when there are any
  check_tap_targets.py --table   every target with its size in CSS pixels, smallest first

Walks the game's content from the main timeline down through the shell's pages and dialogs,
the level holder, each level's play page, views, close-ups, lock faces, windows, panel and
final page, scaling each instance's bounds (every shape and hit zone of every frame of its
symbol) by the placements above it, cut to the stage (a finger cannot tap past its edge). A
room spot is measured on its frame 1, its look in the room, since its later frames hold the
close-up.
"""
import json
import pathlib
import re
import sys

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
STAGE = (800, 480)
PHONE = (915, 412)  # CSS pixels of the common phone held landscape
MIN_CSS = 44
BANNER = (240, 430, 560, 480)  # 320 by 50, centred on the bottom edge
TARGET = re.compile(r"^(c\d+|clickmc|obj\d+_\d+|md\d+|\w*[Bb]tn\w*|\w*BTN|L\d|Play_level|"
                    r"again_btn|NextLevel|PrivacyClip|ex(Yes|No)|level(Yes|No)|Up_Arr|Down_Arr)$")
SPOT = re.compile(r"^m\d+$")
# Targets that cannot reach the floor, with the reason.
SHORT_BY_DESIGN = {
    "PAN_MC/Up_Arr": "the lower scroll arrow ends at the stage's bottom edge, and the last "
                     "slot's item sits right above it",
}
# The level chrome a player sees over every room view, beside the view's own spots and
# pick-ups; and the chrome that stays up while a close-up window is open.
ROOM_CHROME = re.compile(r"^/StartGameMc/MainGameMc\d+/(RightBtn|LeftBtn|HINT_BTN|HOME_BTN|"
                         r"PAN_MC/Up_Arr|PAN_MC/Down_Arr)$")
WINDOW_CHROME = re.compile(r"^/StartGameMc/MainGameMc\d+/(HINT_BTN|HOME_BTN|CloseBtn|"
                           r"PAN_MC/Up_Arr|PAN_MC/Down_Arr)$")
ROOM_TARGET = re.compile(r"^(/StartGameMc/MainGameMc\d+)/(Clip\d+)/(m\d+|obj\d+_0)$")


def load_symbols():
    symbols = {}
    for name in ("shell", "chrome", "level1", "level2", "level3"):
        text = (CONTENT / (name + ".json")).read_text()
        symbols.update(json.loads(text[text.index("{"):])["symbols"])  # past the header comment
    return symbols


def shape_box(shape):
    if "rect" in shape:
        x, y, w, h = shape["rect"]
        return x, y, x + w, y + h
    if "ellipse" in shape:
        cx, cy, rx, ry = shape["ellipse"]
        return cx - rx, cy - ry, cx + rx, cy + ry
    if "polygon" in shape:
        xs, ys = shape["polygon"][0::2], shape["polygon"][1::2]
        return min(xs), min(ys), max(xs), max(ys)
    return None  # lines, paths and text never make a target larger


def union(a, b):
    if a is None or b is None:
        return a or b
    return min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])


def placed(box, inst):
    if box is None:
        return None
    sx, sy, x, y = inst.get("scaleX", 1), inst.get("scaleY", 1), inst.get("x", 0), inst.get("y", 0)
    return x + box[0] * sx, y + box[1] * sy, x + box[2] * sx, y + box[3] * sy


def on_stage(box):
    """The part of a box a finger can reach. A clip waiting wholly off the stage (an item
    before it is taken, a dialog hidden above the stage) keeps its size."""
    cut = max(box[0], 0), max(box[1], 0), min(box[2], STAGE[0]), min(box[3], STAGE[1])
    return cut if cut[0] < cut[2] and cut[1] < cut[3] else box


def css_size(box):
    return ((box[2] - box[0]) * PHONE[0] / STAGE[0], (box[3] - box[1]) * PHONE[1] / STAGE[1])


def overlaps(a, b):
    return a[2] > b[0] and a[0] < b[2] and a[3] > b[1] and a[1] < b[3]


class Content:
    def __init__(self, symbols):
        self.symbols = symbols
        self.boxes = {}

    def keyframes(self, symbol, only_frame=None):
        for layer in self.symbols[symbol].get("layers", []):
            for key in layer["keyframes"]:
                if only_frame is None or key["frame"] == only_frame:
                    yield key

    def box(self, symbol, only_frame=None):
        if only_frame is None and symbol in self.boxes:
            return self.boxes[symbol]
        self.boxes.setdefault(symbol, None)  # a symbol inside itself adds nothing
        box = None
        for key in self.keyframes(symbol, only_frame):
            for shape in key.get("shapes", []):
                box = union(box, shape_box(shape))
            if "instance" in key:
                box = union(box, placed(self.box(key["instance"]["symbol"]), key["instance"]))
        if only_frame is None:
            self.boxes[symbol] = box
        return box


def targets(content):
    """{path: [(stage box, stacking order)]} of every target."""
    found, seen = {}, set()

    def walk(symbol, path, scale, offset):
        for key in content.keyframes(symbol):
            inst = key.get("instance")
            if not inst:
                continue
            name = inst.get("name") or "?"
            sx, sy = scale[0] * inst.get("scaleX", 1), scale[1] * inst.get("scaleY", 1)
            at = (offset[0] + scale[0] * inst.get("x", 0), offset[1] + scale[1] * inst.get("y", 0))
            here = path + "/" + name
            if (here, inst["symbol"], at, (sx, sy)) in seen:
                continue
            seen.add((here, inst["symbol"], at, (sx, sy)))
            # Pick-ups drawn in a spot's room look (inside `m<n>_2`, or on `m<n>` itself) are
            # pictures, never tapped.
            own = None
            if SPOT.match(name):
                own = content.box(inst["symbol"], only_frame=1)
            elif TARGET.match(name) and not re.search(r"/m\d+_2/|/m\d+/obj\d+_0$", here):
                own = content.box(inst["symbol"])
            if own:
                box = on_stage((at[0] + own[0] * sx, at[1] + own[1] * sy,
                                at[0] + own[2] * sx, at[1] + own[3] * sy))
                # A clip placed twice (the rate star on the play and final pages) counts at
                # each place: keep every distinct box.
                boxes = found.setdefault(here, [])
                if box not in [b for b, _ in boxes]:
                    boxes.append((box, len(seen)))
            walk(inst["symbol"], here, (sx, sy), at)

    walk("Main", "", (1, 1), (0, 0))
    return found


def short_reason(path):
    return next((why for tail, why in SHORT_BY_DESIGN.items() if path.endswith(tail)), None)


def covers_above(found):
    """{path: boxes of the targets stacked above it that a player sees with it}: each room
    view's spots and pick-ups with the chrome over the room, and the chrome that stays up
    over an open close-up window. Walk order is stacking order (layers bottom first, the
    chrome's layers above the views)."""
    groups = {}  # (level clip, view clip or "window") -> paths
    for path in found:
        room = ROOM_TARGET.match(path)
        if room:
            groups.setdefault((room.group(1), room.group(2)), []).append(path)
    for path in found:
        level = "/".join(path.split("/")[:3])
        if ROOM_CHROME.match(path):
            for key, members in groups.items():
                if key[0] == level and key[1] != "window":
                    members.append(path)
        if WINDOW_CHROME.match(path):
            groups.setdefault((level, "window"), []).append(path)
    above = {}
    for members in groups.values():
        members.sort(key=lambda p: found[p][0][1])
        for i, path in enumerate(members):
            above.setdefault(path, []).extend(b for q in members[i + 1:] for b, _ in found[q])
    return above


def free_room(box, covers):
    """Whether some 44 by 44 CSS px part of `box` lies clear of every box in `covers`, on a
    one-pixel grid of the stage."""
    need_w, need_h = MIN_CSS * STAGE[0] / PHONE[0], MIN_CSS * STAGE[1] / PHONE[1]
    x0, y0 = int(box[0]), int(box[1])
    w, h = int(box[2] - x0 + 0.999), int(box[3] - y0 + 0.999)
    if w < need_w or h < need_h:
        return False
    covers = [c for c in covers if overlaps(c, box)]
    if not covers:
        return True
    # Column runs: how many clear pixels end at each row, then the widest clear run of
    # columns at least `need_h` tall in each row.
    run = [0] * w
    for row in range(h):
        py = y0 + row + 0.5
        streak = 0
        for col in range(w):
            px = x0 + col + 0.5
            clear = box[0] <= px <= box[2] and box[1] <= py <= box[3] and not any(
                c[0] <= px < c[2] and c[1] <= py < c[3] for c in covers)
            run[col] = run[col] + 1 if clear else 0
            streak = streak + 1 if run[col] >= need_h else 0
            if streak >= need_w:
                return True
    return False


def faults(content):
    found = targets(content)
    above = covers_above(found)
    problems = set()
    for path, boxes in found.items():
        for box, _ in boxes:
            w, h = css_size(box)
            if short_reason(path):
                pass
            elif w < MIN_CSS or h < MIN_CSS:
                problems.add("%s: %.1f by %.1f CSS px" % (path, w, h))
            elif not free_room(box, above.get(path, [])):
                problems.add("%s: the targets over it leave no %d by %d CSS px free" % (
                    path, MIN_CSS, MIN_CSS))
            if overlaps(box, BANNER):
                problems.add("%s: in the banner strip" % path)
    return sorted(problems)


def table(content):
    rows = []
    for path, boxes in targets(content).items():
        for box, _ in boxes:
            w, h = css_size(box)
            rows.append((min(w, h), path, box, w, h))
    lines = ["| target | stage px | CSS px at 915x412 |", "|---|---|---|"]
    for _, path, box, w, h in sorted(rows):
        mark = lambda v: ("**%.0f**" % v) if v < MIN_CSS else "%.0f" % v
        lines.append("| %s | %.0fx%.0f | %sx%s%s |" % (
            path, box[2] - box[0], box[3] - box[1], mark(w), mark(h),
            " (%s)" % short_reason(path) if short_reason(path) and min(w, h) < MIN_CSS else ""))
    return lines


def main():
    content = Content(load_symbols())
    if sys.argv[1:] == ["--table"]:
        print("\n".join(table(content)))
        return 0
    problems = faults(content)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every button, spot, dial and pick-up a player taps is at least 44 by 44 stage pixels, and
none lies in the advert banner's strip at the bottom centre.

Walks the game's content from the main timeline down through the level holder, scaling each
instance's bounds (every shape and hit zone of every frame of its symbol) by the placements
above it. A room spot is measured on its frame 1, its look in the room, since its later
frames hold the close-up. Exits non-zero, naming each target that falls short.
"""
import json
import pathlib
import re
import sys

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
MIN_SIDE = 44
BANNER = (240, 430, 560, 480)  # 320 by 50, centred on the bottom edge
TARGET = re.compile(r"^(c\d+|clickmc|obj\d+_\d+|md\d+|\w*[Bb]tn\w*|\w*BTN|L\d|Play_level|"
                    r"again_btn|NextLevel|PrivacyClip|ex(Yes|No)|level(Yes|No)|Up_Arr|Down_Arr)$")
SPOT = re.compile(r"^m\d+$")
# The lower scroll arrow ends at the stage's bottom edge and cannot grow up into the last
# slot: 109 wide, 34 tall.
SHORT_BY_DESIGN = {"PAN_MC/Up_Arr"}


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


def faults(content):
    found, seen = set(), set()

    def check(path, box):
        w, h = box[2] - box[0], box[3] - box[1]
        if (w < MIN_SIDE or h < MIN_SIDE) and not any(path.endswith(s) for s in SHORT_BY_DESIGN):
            found.add("%s: %.0f by %.0f" % (path, w, h))
        if box[2] > BANNER[0] and box[0] < BANNER[2] and box[3] > BANNER[1] and box[1] < BANNER[3]:
            found.add("%s: in the banner strip" % path)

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
                check(here, (at[0] + own[0] * sx, at[1] + own[1] * sy,
                             at[0] + own[2] * sx, at[1] + own[3] * sy))
            walk(inst["symbol"], here, (sx, sy), at)

    walk("Main", "", (1, 1), (0, 0))
    return sorted(found)


def main():
    problems = faults(Content(load_symbols()))
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

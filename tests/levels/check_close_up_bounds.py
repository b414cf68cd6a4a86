#!/usr/bin/env python3
"""Nothing of a level's close-up is drawn under the chrome: on every frame of every spot's
close-up, what is drawn (the object, its lock face, its clue, its pick-ups) stays clear of
the top bar, the Right, Left and Down arrows and the inventory panel.

A close-up's first layer is its backdrop, the wall or table behind the object; it fills the
room area and alone runs under the chrome, with the light over it where that is a shared
backdrop symbol of its own ("L<n>Backdrop_..."). The chrome's rectangles are read from the level
clip, so the check follows the chrome if it moves. Strokes count at half their width, text
by its box; hit zones are never drawn and do not count. Exits non-zero, naming the spot,
the frame, the chrome piece and the overlap.
"""
import math
import re
import sys

from check_tap_targets import load_symbols, union

LEVELS = (1, 2, 3)
CHROME = ("top bar", "RightBtn", "LeftBtn", "DownBtn", "PAN_MC")
STAGE = (800, 480)
SLACK = 0.5  # anti-aliasing: a shape may touch a chrome edge


def _path_points(d):
    """The coordinates of absolute path data (M L C Q Z, and A by its end point)."""
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?", d)
    pts, cmd, nums = [], None, []

    def flush():
        if cmd == "A":
            for i in range(0, len(nums) - 6, 7):
                rx, ry, x, y = nums[i], nums[i + 1], nums[i + 5], nums[i + 6]
                pts.extend([(x - rx, y - ry), (x + rx, y + ry)])
        elif cmd in "MLCQST":
            pts.extend(zip(nums[0::2], nums[1::2]))

    for t in toks:
        if t.isalpha():
            if cmd:
                flush()
            cmd, nums = t.upper(), []
        else:
            nums.append(float(t))
    if cmd:
        flush()
    return pts


def drawn_box(shape):
    """The stage area a shape paints, or None for a hit zone."""
    if shape.get("hit"):
        return None
    half = shape.get("stroke", {}).get("width", 0) / 2 if "stroke" in shape else 0
    if "rect" in shape:
        x, y, w, h = shape["rect"]
        box = (x, y, x + w, y + h)
    elif "ellipse" in shape:
        cx, cy, rx, ry = shape["ellipse"]
        box = (cx - rx, cy - ry, cx + rx, cy + ry)
    elif "polygon" in shape or "line" in shape:
        v = shape.get("polygon") or shape["line"]
        box = (min(v[0::2]), min(v[1::2]), max(v[0::2]), max(v[1::2]))
    elif "path" in shape:
        pts = _path_points(shape["path"])
        box = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
    elif "text" in shape:
        w = shape.get("width") or len(shape["text"]) * shape["size"] * 0.62
        left = {"left": 0, "center": w / 2, "right": w}[shape.get("align", "left")]
        box = (shape["x"] - left, shape["y"], shape["x"] - left + w, shape["y"] + shape["size"] * 1.2)
    else:
        return None
    return box[0] - half, box[1] - half, box[2] + half, box[3] + half


def placed(box, inst):
    """A box in an instance's symbol, in the coordinates of the symbol that places it."""
    if box is None:
        return None
    sx, sy = inst.get("scaleX", 1), inst.get("scaleY", 1)
    a = math.radians(inst.get("rotation", 0))
    corners = [(bx * sx, by * sy) for bx in (box[0], box[2]) for by in (box[1], box[3])]
    turned = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in corners]
    xs, ys = [inst.get("x", 0) + p[0] for p in turned], [inst.get("y", 0) + p[1] for p in turned]
    mask = inst.get("mask")
    box = (min(xs), min(ys), max(xs), max(ys))
    if mask:
        box = (max(box[0], mask[0]), max(box[1], mask[1]), min(box[2], mask[0] + mask[2]),
               min(box[3], mask[1] + mask[3]))
    return box


class Drawing:
    """Drawn bounds of symbols: of a whole symbol (all its frames: any state a child may show),
    and of one frame of a symbol, layer by layer."""

    def __init__(self, symbols):
        self.symbols = symbols
        self.whole = {}

    def key_box(self, key):
        box = None
        for shape in key.get("shapes", []):
            box = union(box, drawn_box(shape))
        if "instance" in key:
            box = union(box, placed(self.box(key["instance"]["symbol"]), key["instance"]))
        return box

    def box(self, name):
        if name not in self.whole:
            self.whole[name] = None  # a symbol inside itself adds nothing
            box = None
            for layer in self.symbols[name].get("layers", []):
                for key in layer["keyframes"]:
                    box = union(box, self.key_box(key))
            self.whole[name] = box
        return self.whole[name]

    def frame_layers(self, name, frame):
        """(layer index, box, instance symbol or None) of what each layer shows on a frame."""
        out = []
        for i, layer in enumerate(self.symbols[name].get("layers", [])):
            shown = [k for k in layer["keyframes"] if k["frame"] <= frame]
            if shown:
                out.append((i, self.key_box(shown[-1]), shown[-1].get("instance", {}).get("symbol")))
        return out


def find_instance(symbols, owner, name):
    for layer in symbols[owner].get("layers", []):
        for key in layer["keyframes"]:
            if key.get("instance", {}).get("name") == name:
                return key["instance"]
    raise SystemExit("check_close_up_bounds: %s has no instance %r" % (owner, name))


def chrome_rects(symbols, drawing, level):
    rects = {}
    for name in CHROME:
        inst = find_instance(symbols, "Level%dClip" % level, name)
        if name == "PAN_MC":  # the panel runs from its left edge to the stage's right edge
            rects[name] = (inst["x"], 0, STAGE[0], STAGE[1])
        else:
            rects[name] = placed(drawing.box(inst["symbol"]), inst)
    return rects


def close_ups(symbols, level):
    """(spot name, close-up symbol) of every spot in every view of the level, the close-up
    being the clip that frame 2 of the spot's clip shows."""
    found = []
    for view in sorted(s for s in symbols if re.fullmatch(r"L%dView\d+" % level, s)):
        for layer in symbols[view]["layers"]:
            for key in layer["keyframes"]:
                spot = key.get("instance", {})
                if not re.fullmatch(r"m\d+", spot.get("name", "")):
                    continue
                for sl in symbols[spot["symbol"]]["layers"]:
                    for k in sl["keyframes"]:
                        inst = k.get("instance", {})
                        if k["frame"] == 2 and inst.get("name") == spot["name"] + "_1":
                            found.append((spot["name"], inst))
    return sorted(found, key=lambda f: int(f[0][1:]))


def overlap(a, b):
    w, h = min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])
    return (w, h) if w > SLACK and h > SLACK else None


def faults(symbols, level):
    drawing = Drawing(symbols)
    chrome = chrome_rects(symbols, drawing, level)
    found = []
    for spot, inst in close_ups(symbols, level):
        name = inst["symbol"]
        for frame in range(1, symbols[name].get("frames", 1) + 1):
            labels = {v: k for k, v in symbols[name].get("labels", {}).items()}
            where = "%s frame %d%s" % (spot, frame, " (%s)" % labels[frame] if frame in labels else "")
            for layer, box, symbol in drawing.frame_layers(name, frame):
                if layer == 0 or box is None or (symbol or "").startswith("L%dBackdrop_" % level):
                    continue  # the backdrop
                box = placed(box, inst)
                for piece, rect in chrome.items():
                    o = overlap(box, rect)
                    if o:
                        found.append("%s: layer %d under the %s by %.0f by %.0f" % (where, layer, piece, *o))
    return found


def main():
    symbols = load_symbols()
    failed = False
    for level in LEVELS:
        problems = faults(symbols, level)
        for line in problems:
            print("level %d %s" % (level, line))
        if problems:
            spots = sorted({p.split()[0] for p in problems}, key=lambda s: int(s[1:]))
            print("%d overlaps in the close-ups of level %d: %s" % (len(problems), level, " ".join(spots)))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

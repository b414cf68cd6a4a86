"""Moving and scaling parts (shape lists and instances), so that one drawing of an object
serves both its small look in the room and its large look in the close-up."""
import copy

from _frames import Inst


def _shape(sh, x, y, s):
    sh = copy.deepcopy(sh)
    for key in ("rect", "ellipse", "polygon", "line"):
        if key in sh:
            v = sh[key]
            if key in ("ellipse", "rect"):
                sh[key] = [x + v[0] * s, y + v[1] * s, v[2] * s, v[3] * s]
            else:
                sh[key] = [(x + c * s) if i % 2 == 0 else (y + c * s) for i, c in enumerate(v)]
            sh[key] = [round(c, 2) for c in sh[key]]
    if "path" in sh:
        sh["path"] = _path(sh["path"], x, y, s)
    if "radius" in sh:
        sh["radius"] = round(sh["radius"] * s, 2)
    if "stroke" in sh:
        sh["stroke"]["width"] = round(max(1.0, sh["stroke"]["width"] * s), 2)
    if "text" in sh:
        sh["x"], sh["y"], sh["size"] = round(x + sh["x"] * s, 2), round(y + sh["y"] * s, 2), max(6, round(sh["size"] * s))
    f = sh.get("fill")
    if isinstance(f, dict):
        if "linear" in f:
            a = f["linear"]
            f["linear"] = [x + a[0] * s, y + a[1] * s, x + a[2] * s, y + a[3] * s]
        else:
            a = f["radial"]
            f["radial"] = [x + a[0] * s, y + a[1] * s, a[2] * s]
    return sh


def _path(d, x, y, s):
    """Absolute path data (M L C Q Z and A with absolute end points) moved and scaled."""
    out, toks = [], d.replace(",", " ").split()
    cmd = None
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            continue
        if cmd == "A":  # rx ry rotation large sweep x y
            a = [float(v) for v in toks[i:i + 7]]
            out += ["%g" % round(a[0] * s, 2), "%g" % round(a[1] * s, 2), "%g" % a[2], "%d" % a[3], "%d" % a[4],
                    "%g" % round(x + a[5] * s, 2), "%g" % round(y + a[6] * s, 2)]
            i += 7
        else:
            px, py = float(toks[i]), float(toks[i + 1])
            out += ["%g" % round(x + px * s, 2), "%g" % round(y + py * s, 2)]
            i += 2
    return " ".join(out)


def place(parts, x, y, s):
    """Parts drawn in their own frame, moved to (x, y) and scaled by s."""
    out = []
    for p in parts:
        if p is None:
            out.append(None)
        elif isinstance(p, Inst):
            q = copy.copy(p)
            q.placement = dict(p.placement)
            q.x, q.y = x + p.x * s, y + p.y * s
            q.placement["scaleX"] = p.placement.get("scaleX", 1) * s
            q.placement["scaleY"] = p.placement.get("scaleY", 1) * s
            out.append(q)
        else:
            out.append([_shape(sh, x, y, s) for sh in p])
    return out


def shapes_at(shape_list, x, y, s):
    return [_shape(sh, x, y, s) for sh in shape_list]


def extent(parts, inst_size=(64, 70)):
    """The box (x0, y0, x1, y1) that parts cover, for fitting an object to the close-up's free
    area. An instance counts as an item-sized box around its origin, scaled; a path by its
    points, text by a box of its size."""
    box = None

    def add(b):
        nonlocal box
        box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))

    for p in parts:
        if p is None:
            continue
        if isinstance(p, Inst):
            sx = abs(p.placement.get("scaleX", 1)) * inst_size[0] / 2
            sy = abs(p.placement.get("scaleY", 1)) * inst_size[1] / 2
            add((p.x - sx, p.y - sy, p.x + sx, p.y + sy))
            continue
        for sh in p:
            if sh.get("hit"):
                continue
            half = sh["stroke"]["width"] / 2 if "stroke" in sh else 0
            if "rect" in sh:
                x, y, w, h = sh["rect"]
                b = (x, y, x + w, y + h)
            elif "ellipse" in sh:
                cx, cy, rx, ry = sh["ellipse"]
                b = (cx - rx, cy - ry, cx + rx, cy + ry)
            elif "polygon" in sh or "line" in sh:
                v = sh.get("polygon") or sh["line"]
                b = (min(v[0::2]), min(v[1::2]), max(v[0::2]), max(v[1::2]))
            elif "path" in sh:
                nums = [float(t) for t in sh["path"].replace(",", " ").split() if not t.isalpha()]
                b = (min(nums[0::2]), min(nums[1::2]), max(nums[0::2]), max(nums[1::2]))
            elif "text" in sh:
                w = len(sh["text"]) * sh["size"] * 0.62
                x0 = sh["x"] - {"left": 0, "center": w / 2, "right": w}[sh.get("align", "left")]
                b = (x0, sh["y"], x0 + w, sh["y"] + sh["size"] * 1.2)
            else:
                continue
            add((b[0] - half, b[1] - half, b[2] + half, b[3] + half))
    return box


def fit(frames, area, centre, largest):
    """(x, y, scale, box) that shows every frame's parts (drawn in their own frame) inside area
    (x0, y0, x1, y1), as large as `largest` at most, as near `centre` as the area allows; box
    is what they cover on the stage."""
    box = None
    for parts in frames:
        b = extent(parts)
        if b:
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
    s = min(largest, (area[2] - area[0]) / (box[2] - box[0]), (area[3] - area[1]) / (box[3] - box[1]))
    x = min(max(centre[0], area[0] - box[0] * s), area[2] - box[2] * s)
    y = min(max(centre[1], area[1] - box[1] * s), area[3] - box[3] * s)
    return x, y, s, (x + box[0] * s, y + box[1] * s, x + box[2] * s, y + box[3] * s)

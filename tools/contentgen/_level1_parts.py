"""Moving and scaling parts (shape lists and instances), so that one drawing of an object
serves both its small look in the room and its large look in the close-up."""
import copy

from _level1_build import Inst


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

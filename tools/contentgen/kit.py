"""Small helpers that build the content format (docs/content-format.md) as Python dicts.

Each generator module next to this one defines build() -> {"symbols": {...}, "sounds": {...}}
and build.py writes it to content/<module>.json.
"""


def _style(d, fill=None, stroke=None, width=2, alpha=None, hit=False):
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = {"color": stroke, "width": width}
    if alpha is not None and alpha != 1:
        d["alpha"] = alpha
    if hit:
        d["hit"] = True
    return d


def _flat(points):
    """Whether every point lies on one line: such a shape encloses nothing, so a fill never shows."""
    (x0, y0), rest = points[0], points[1:]
    return all(abs((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0)) < 1e-9 for x1, y1 in rest for x2, y2 in rest)


def rect(x, y, w, h, fill=None, stroke=None, width=2, radius=0, alpha=None, hit=False):
    if not hit and (w == 0 or h == 0):
        fill = None  # an edge seen side-on: only its outline shows
    d = {"rect": [x, y, w, h]}
    if radius:
        d["radius"] = radius
    return _style(d, fill, stroke, width, alpha, hit)


def ellipse(cx, cy, rx, ry=None, fill=None, stroke=None, width=2, alpha=None, hit=False):
    return _style({"ellipse": [cx, cy, rx, rx if ry is None else ry]}, fill, stroke, width, alpha, hit)


def polygon(points, fill=None, stroke=None, width=2, alpha=None, hit=False):
    flat = [c for p in points for c in p] if points and isinstance(points[0], (list, tuple)) else list(points)
    if not hit and flat and _flat(list(zip(flat[0::2], flat[1::2]))):
        fill = None  # a face seen edge-on: only its outline shows
    return _style({"polygon": flat}, fill, stroke, width, alpha, hit)


def line(x1, y1, x2, y2, stroke="#000000", width=2, alpha=None):
    return _style({"line": [x1, y1, x2, y2]}, None, stroke, width, alpha)


def path(d, fill=None, stroke=None, width=2, alpha=None, hit=False):
    return _style({"path": d}, fill, stroke, width, alpha, hit)


def text(s, x, y, size=16, color="#000000", align="left", bold=False, width=None, alpha=None):
    d = {"text": s, "x": x, "y": y, "size": size, "color": color, "align": align}
    if bold:
        d["bold"] = True
    if width:
        d["width"] = width
    return _style(d, alpha=alpha)


def hit(x, y, w, h):
    """An invisible rectangle that takes taps."""
    return rect(x, y, w, h, fill="#000000", hit=True)


def linear(x0, y0, x1, y1, *stops):
    return {"linear": [x0, y0, x1, y1], "stops": [list(s) for s in stops]}


def radial(cx, cy, r, *stops):
    return {"radial": [cx, cy, r], "stops": [list(s) for s in stops]}


def shapes(frame, *items):
    return {"frame": frame, "shapes": list(items)}


def inst(frame, symbol, name=None, x=0, y=0, tween=False, mask=None, **placement):
    d = {"symbol": symbol, "x": x, "y": y}
    if name:
        d["name"] = name
    if tween:
        d["tween"] = True
    if mask:
        d["mask"] = list(mask)
    d.update(placement)  # scaleX, scaleY, rotation, alpha
    return {"frame": frame, "instance": d}


def empty(frame):
    return {"frame": frame}


def textfield(frame, name, box, size=16, color="#000000", align="left", bold=False, text=""):
    d = {"name": name, "box": list(box), "size": size, "color": color, "align": align, "text": text}
    if bold:
        d["bold"] = True
    return {"frame": frame, "textField": d}


def layer(name, *keyframes):
    return {"name": name, "keyframes": list(keyframes)}


def symbol(layers, frames=1, labels=None, plays_by_itself=False, plays_once=False):
    d = {"frames": frames, "layers": list(layers)}
    if labels:
        d["labels"] = dict(labels)
    if plays_by_itself:
        d["playsByItself"] = True
    if plays_once:
        d["playsOnce"] = True
    return d


def still(*items):
    """A one-frame symbol of shapes."""
    return symbol([layer("art", shapes(1, *items))])


def eased(i, n):
    """Ease-in-out progress of step i of n (0 at i=0, 1 at i=n)."""
    import math
    t = i / n if n else 1
    return 0.5 - 0.5 * math.cos(math.pi * t)


def overshoot(t, amount=0.1):
    """Progress from 0 to 1 that runs past 1 by about `amount` and settles back at t = 1: a
    lid that swings open and rocks back, a drawer that bumps its stop."""
    c = amount * 17.0
    u = t - 1
    return 1 + (c + 1) * u ** 3 + c * u ** 2


def bounce(t, times=2, amount=0.18):
    """Progress from 0 to 1 that arrives early and springs about 1 a few times, dying away:
    a jack on its spring, a dropped lid."""
    import math
    if t <= 0:
        return 0.0
    if t >= 1:
        return 1.0
    arrive = 0.45
    if t < arrive:
        return 0.5 - 0.5 * math.cos(math.pi * t / arrive)
    u = (t - arrive) / (1 - arrive)
    return 1 + amount * math.sin(math.pi * times * u) * (1 - u) ** 2

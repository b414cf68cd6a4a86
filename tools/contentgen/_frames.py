"""Turns frame-by-frame descriptions into symbols, for every level's art.

A frame is a list of parts, bottom first; a part is a list of shapes or one instance
(`Inst`). Part i of every frame goes to layer i, so a clip that lasts several frames is one
live instance (one span) and a named child stays the same clip while it is shown.
"""
import json

from kit import symbol, layer, shapes, empty


class Inst:
    def __init__(self, symbol_name, name=None, x=0, y=0, scale=None, **placement):
        self.symbol_name, self.name, self.x, self.y = symbol_name, name, x, y
        self.placement = dict(placement)
        if scale is not None and scale != 1:
            self.placement.update(scaleX=scale, scaleY=scale)

    def keyframe(self, frame):
        d = {"symbol": self.symbol_name, "x": round(self.x, 2), "y": round(self.y, 2)}
        if self.name:
            d["name"] = self.name
        for k, v in self.placement.items():
            d[k] = round(v, 4) if isinstance(v, float) else v
        return {"frame": frame, "instance": d}


def _rounded(v):
    """Coordinates to a hundredth of a pixel: finer is invisible and only swells the file."""
    if isinstance(v, float):
        return round(v, 2)
    if isinstance(v, list):
        return [_rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: _rounded(x) for k, x in v.items()}
    return v


def _keyframe(part, frame):
    if part is None:
        return empty(frame)
    if isinstance(part, Inst):
        return part.keyframe(frame)
    return shapes(frame, *_rounded(part))


def build(frames, labels=None, plays_by_itself=False):
    """A symbol from a list of frames (frame 1 first), each a list of parts."""
    depth = max((len(f) for f in frames), default=0)
    layers = []
    for i in range(depth):
        keys, last = [], None
        for n, parts in enumerate(frames, start=1):
            kf = _keyframe(parts[i] if i < len(parts) else None, n)
            body = json.dumps({k: v for k, v in kf.items() if k != "frame"}, sort_keys=True)
            if body != last:  # a frame like the one before continues the keyframe
                keys.append(kf)
                last = body
        layers.append(layer("p%d" % i, *keys))
    return symbol(layers, frames=max(1, len(frames)), labels=labels, plays_by_itself=plays_by_itself)


def view_clips(level, view, room, spots, *more):
    """`Clip<v>` of a level ("L<level>View<v>"): the room's walls and furniture, then its spots
    `m<n>` in ascending order (later on top), then what more lies in the room (pick-ups). The
    walls and furniture are a still symbol of their own ("L<level>View<v>Room"): no script
    reaches them, so the renderer may draw them ahead before the view is shown."""
    name = "L%dView%d" % (level, view)
    parts = [Inst(name + "Room")] + [Inst("L%dSpot%d" % (level, n), "m%d" % n) for n in spots]
    return {name: build([parts + list(more)]), name + "Room": build([[room]])}

"""Level 2's own library of symbols made on demand (hit zones), on the frame-by-frame builder
that Level 1 introduced (`build`, `Inst`, `place` are shared)."""
from kit import still, hit
from _level1_build import Inst, build  # noqa: F401  (re-exported for the Level 2 modules)
from _level1_parts import place  # noqa: F401

_extra = {}


def hit_zone(w, h):
    """The symbol of a tap or drop zone: an invisible rectangle of w by h from its origin."""
    name = "L2Zone_%dx%d" % (round(w), round(h))
    if name not in _extra:
        _extra[name] = still(hit(0, 0, round(w), round(h)))
    return name


def registered():
    return dict(_extra)

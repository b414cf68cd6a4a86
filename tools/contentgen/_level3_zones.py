"""The tap and drop zones of Level 3, made on demand: one invisible rectangle symbol per size."""
from kit import still, hit

_zones = {}


def hit_zone(w, h):
    """The symbol of a zone of w by h pixels from its origin (at least 44 a side)."""
    w, h = max(44, round(w)), max(44, round(h))
    name = "L3Zone_%dx%d" % (w, h)
    _zones.setdefault(name, still(hit(0, 0, w, h)))
    return name


def symbols():
    return dict(_zones)

"""A level's symbols made on demand: a tap or drop zone of each size, and art pieces that
several clips show. The level's generator adds them to its content with `symbols()`."""
from kit import still, hit
from _frames import Inst

LEAST_ZONE = 44  # a zone is never narrower or shorter than a fingertip


class Library:
    def __init__(self, level):
        self.level, self._symbols = level, {}

    def register(self, name, sym):
        """Adds a symbol made on demand; returns its name."""
        self._symbols[name] = sym
        return name

    def hit_zone(self, w, h):
        """The symbol of a tap or drop zone: an invisible rectangle of w by h from its origin."""
        w, h = max(LEAST_ZONE, round(w)), max(LEAST_ZONE, round(h))
        name = "L%dZone_%dx%d" % (self.level, w, h)
        if name not in self._symbols:
            self.register(name, still(hit(0, 0, w, h)))
        return name

    def item_name(self, k):
        """The symbol of item k: its pick-up, its panel clip and its drag image alike."""
        return "L%dItem%d" % (self.level, k)

    def items(self, pictures):
        """The item symbols from {item: shapes}: each picture over a 60-pixel tap area, so the
        whole of it is a tap target, 44 pixels at least even where the room shows it smaller."""
        return {self.item_name(k): still(hit(-30, -30, 60, 60), *shapes) for k, shapes in pictures.items()}

    def zone_at(self, name, box, x, y, s):
        """The named zone `name` over an object's zone box (x, y, w, h in its own frame), the
        object drawn at (x, y) scaled by s."""
        zx, zy, zw, zh = box
        return Inst(self.hit_zone(zw * s, zh * s), name, x + zx * s, y + zy * s)

    def symbols(self):
        return dict(self._symbols)

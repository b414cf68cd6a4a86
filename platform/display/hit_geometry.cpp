/*
 * Answers point and bounds questions by walking the display tree downwards from a clip. A point
 * arrives in the coordinates of the clip's parent, is checked against the mask there, and is then
 * mapped by the inverse local matrix for the clip's shapes and children. The search for an input
 * target obeys the mouse flags, while the plain containment test ignores them. Both consult a
 * cached extent first, to skip subtrees the point cannot lie in.
 */
#include "platform/display/hit_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/display/runtime.h"

namespace kestrove {

namespace {

// Straight pieces per curve: more would follow the curve more closely, but each piece is one more
// edge for every fill or stroke test.
constexpr int kCubicSteps = 16;

// At t = 1 only the last weight is left, so the final piece ends exactly on b and joins the next
// segment without a gap.
Point cubicAt(Point a, Point c1, Point c2, Point b, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.x + w1 * c1.x + w2 * c2.x + w3 * b.x, w0 * a.y + w1 * c1.y + w2 * c2.y + w3 * b.y};
}

// Walks the outline as straight pieces (cubics flattened), calling fn(from, to); each
// subpath is closed for filling when `closeForFill`.
template <typename Fn>
void forEachEdge(const std::vector<PathSegment>& path, bool closeForFill, Fn&& fn) {
  Point cur, start;
  bool open = false;
  for (const auto& s : path) {
    switch (s.op) {
      case PathSegment::Op::Move:
        // A subpath that was not closed still needs its last edge for filling; without it the
        // winding count would be wrong for points level with the gap.
        if (open && closeForFill) fn(cur, start);
        cur = start = s.p;
        open = true;
        break;
      case PathSegment::Op::Line:
        fn(cur, s.p);
        cur = s.p;
        break;
      case PathSegment::Op::Cubic: {
        Point prev = cur;
        for (int i = 1; i <= kCubicSteps; ++i) {
          // The curve is evaluated from cur, which must stay at its start until all pieces are
          // done; only prev moves along.
          const Point next = cubicAt(cur, s.c1, s.c2, s.p, static_cast<double>(i) / kCubicSteps);
          fn(prev, next);
          prev = next;
        }
        cur = s.p;
        break;
      }
      case PathSegment::Op::Close:
        fn(cur, start);
        cur = start;
        open = false;
        break;
    }
  }
  if (open && closeForFill) fn(cur, start);
}

// Counts the edges crossing a ray from p towards larger x, +1 for rising y and -1 for falling y.
// One end of each edge is inclusive and the other exclusive, so a vertex shared by two edges is
// not counted twice. In a square from 0 to 10 walked by way of (10,0) to (10,10), the point (5,5)
// meets only that edge and gets winding 1.
bool insideFill(const std::vector<PathSegment>& path, Point p) {
  int winding = 0;
  forEachEdge(path, true, [&](Point a, Point b) {
    if (a.y <= p.y) {
      if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
    } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
      --winding;
    }
  });
  return winding != 0;
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // A segment of no length has no direction to divide by; t = 0 then measures the distance to its
  // single point.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  // Beyond either end the distance is taken to the end point, so a stroke can be hit up to half
  // its width past its ends.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Open subpaths stay open here: the edge that filling would add is not part of the stroke.
bool onStroke(const Shape& s, Point p) {
  const double half = s.stroke.width / 2;
  bool hit = false;
  forEachEdge(s.path, false,
              [&](Point a, Point b) { hit = hit || distanceToSegment(p, a, b) <= half; });
  return hit;
}

// Static text has no font metrics here; its box is estimated from the size and length.
Rect textBox(const Shape& s) {
  // A width given by the content wins; the estimate below serves only text without one.
  if (s.bounds.w > 0) return s.bounds;
  size_t longest = 0, current = 0;
  for (unsigned char c : s.text) {
    if (c == '\n')
      current = 0;
    else if ((c & 0xC0) != 0x80)
      longest = std::max(longest, ++current);
  }
  const double w = 0.58 * s.textStyle.size * static_cast<double>(longest);
  // bounds.x is the anchor that the alignment refers to. With size 20 and a longest line of 8
  // characters, w is 92.8, and centred text anchored at 100 starts at 53.6.
  double left = s.bounds.x;
  if (s.textStyle.align == TextAlign::Center) left -= w / 2;
  if (s.textStyle.align == TextAlign::Right) left -= w;
  return {left, s.bounds.y, w, s.bounds.h};
}

// The mask is in the parent's coordinates, so it has to be tested before the point is mapped into
// the clip's own.
bool maskAllows(const Clip& c, Point inParent) { return !c.mask() || c.mask()->contains(inParent); }

bool ownShapesContain(const std::vector<Shape>& shapes, Point local) {
  return std::any_of(shapes.begin(), shapes.end(),
                     [&](const Shape& s) { return shapeContains(s, local); });
}

}  // namespace

bool shapeContains(const Shape& s, Point local) {
  if (s.kind == Shape::Kind::Text) return textBox(s).contains(local);
  const Rect b = shapeBounds(s);
  // A cheap rejection before the outline is walked. Points on the border pass, and a NaN
  // coordinate is turned away.
  if (!(local.x >= b.x && local.x <= b.x + b.w && local.y >= b.y && local.y <= b.y + b.h))
    return false;
  // A hit zone takes hits over its area even with no fill to draw; a Line counts only by its
  // stroke.
  const bool filled = s.kind != Shape::Kind::Line && (s.fill.kind != Fill::Kind::None || s.hitZone);
  if (filled && insideFill(s.path, local)) return true;
  return s.stroke.present() && onStroke(s, local);
}

Rect shapeBounds(const Shape& s) {
  if (s.kind == Shape::Kind::Text) return textBox(s);
  const double half = s.stroke.present() ? s.stroke.width / 2 : 0;
  return {s.bounds.x - half, s.bounds.y - half, s.bounds.w + 2 * half, s.bounds.h + 2 * half};
}

namespace {

// Closed, as shapeContains tests bounds: a point on the edge may still hit.
bool withinExtent(const Clip& c, Point local) {
  const Rect& e = c.hitExtent();
  return !e.empty() && local.x >= e.x && local.x <= e.x + e.w && local.y >= e.y &&
         local.y <= e.y + e.h;
}

}  // namespace

bool subtreeContains(const Clip& c, Point inParent) {
  if (!c.visible() || c.isTextField() || !maskAllows(c, inParent)) return false;
  // From here on the point is in this clip's coordinates, which is what its children expect as
  // their inParent.
  const Point local = c.localMatrix().inverted().apply(inParent);
  if (!withinExtent(c, local)) return false;
  for (const auto& item : c.displayList()) {
    if (item.shapes && ownShapesContain(*item.shapes, local)) return true;
    if (item.clip && subtreeContains(*item.clip, local)) return true;
  }
  return false;
}

Clip* hitTarget(Clip& c, Point inParent) {
  if (!c.visible() || c.isTextField() || !maskAllows(c, inParent)) return nullptr;
  const Point local = c.localMatrix().inverted().apply(inParent);
  if (!withinExtent(c, local)) return nullptr;
  const auto& items = c.displayList();
  // Topmost first; a clip that keeps its children's input takes any hit inside itself.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->shapes) {
      // Shapes of a clip with the mouse disabled do not block: the search goes on to the items
      // beneath them.
      if (c.mouseEnabled() && ownShapesContain(*it->shapes, local)) return &c;
      continue;
    }
    if (!it->clip) continue;
    if (!c.mouseChildren()) {
      if (c.mouseEnabled() && subtreeContains(*it->clip, local)) return &c;
      continue;
    }
    if (Clip* t = hitTarget(*it->clip, local)) return t;
  }
  return nullptr;
}

Rect subtreeBounds(const Clip& c, const Matrix& parentToStage) {
  const Matrix m = parentToStage * c.localMatrix();
  Rect out;
  for (const auto& item : c.displayList()) {
    if (item.shapes)
      for (const auto& s : *item.shapes) out = out.united(m.mapRect(shapeBounds(s)));
    if (item.clip) out = out.united(subtreeBounds(*item.clip, m));
  }
  // Text fields add to the bounds although the hit tests above pass over them.
  if (c.isTextField()) out = out.united(m.mapRect(c.textField()->box));
  if (c.mask()) {
    // Mapped by the parent's matrix, not by m, since the mask does not move with the clip's own
    // matrix. If nothing is left inside the mask the result is an empty rectangle.
    const Rect mk = parentToStage.mapRect(*c.mask());
    const double l = std::max(out.x, mk.x), t = std::max(out.y, mk.y);
    const double r = std::min(out.x + out.w, mk.x + mk.w), b = std::min(out.y + out.h, mk.y + mk.h);
    out = r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }
  return out;
}

// Clip's geometry API ---------------------------------------------------------------------

const Rect& Clip::hitExtent() const {
  // The cache relies on treeRevision_ changing whenever this clip's content or anything below it
  // does. Visibility and masks are left out of the extent: one that is too large only costs a
  // walk, one too small would lose hits.
  if (hitExtentRevision_ == treeRevision_) return hitExtent_;
  Rect out;
  for (const auto& item : display_) {
    if (item.shapes)
      for (const auto& s : *item.shapes) out = out.united(shapeBounds(s));
    if (item.clip) out = out.united(item.clip->localMatrix().mapRect(item.clip->hitExtent()));
  }
  hitExtent_ = out;
  hitExtentRevision_ = treeRevision_;
  return hitExtent_;
}

Rect Clip::stageBounds() const {
  return subtreeBounds(*this, parent_ ? parent_->stageMatrix() : Matrix{});
}

// Compares bounding boxes only, so two round shapes may overlap here without touching.
bool Clip::hitTestObject(const Clip& other) const {
  return stageBounds().intersects(other.stageBounds());
}

// Starts at this clip, so the visibility and masks of its ancestors play no part.
bool Clip::hitTestPoint(Point stage) const {
  const Point inParent = parent_ ? parent_->globalToLocal(stage) : stage;
  return subtreeContains(*this, inParent);
}

Point Clip::pointerPosition() const {
  // A clip whose runtime is gone reports the origin.
  return runtime_ ? globalToLocal(runtime_->pointer()) : Point{};
}
Point Clip::globalToLocal(Point stage) const { return stageMatrix().inverted().apply(stage); }
Point Clip::localToGlobal(Point local) const { return stageMatrix().apply(local); }

}  // namespace kestrove

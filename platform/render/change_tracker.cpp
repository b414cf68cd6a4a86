/*
 * Walks the clip tree depth first and compares each clip's fresh record with the one from the
 * previous frame, to collect the areas to repaint. Matrices pass down from parent to child, while
 * bounds, costs, opaque areas and content keys come back up through the child records. A flag
 * passed down says that an ancestor has already added its whole area, so nothing below adds it
 * again. Shape measurements live in maps that trackers can share; the update fills them, and
 * painters then only read them.
 */
#include "platform/render/change_tracker.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/glow.h"
#include "platform/render/pressed_look.h"
#include "platform/render/render_keys.h"
#include "platform/render/shape_bounds.h"

namespace kestrove {

namespace {

bool sameGlow(const std::optional<GlowFilter>& a, const std::optional<GlowFilter>& b) {
  return kestrove::sameGlow(a, b ? &*b : nullptr);
}

void mixRect(uint64_t& h, const Rect& r) {
  for (double v : {r.x, r.y, r.w, r.h}) mixKey(h, bitsOf(v));
}

// Two absent masks are equal, and an absent one differs from a present one, even an empty
// rectangle.
bool sameMask(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// What a child contributes to its parent's look: its placement and its content, not which
// clip it is.
uint64_t placementKey(const Clip& child, const ClipRecord& record) {
  // The child's content key is mixed in, so a change deep in the tree alters the key of each clip
  // above it. The local matrix is used rather than the device matrix, so moving an ancestor leaves
  // this key alone.
  uint64_t h = 0x7a3c11;
  const Matrix m = child.localMatrix();
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, record.alpha}) mixKey(h, bitsOf(v));
  mixKey(h, record.visible ? 1 : 2);
  mixKey(h, record.contentKey);
  if (record.mask) mixRect(h, *record.mask);
  if (record.glow) mixGlow(h, *record.glow);
  return h;
}

bool opaqueColor(const Color& c) { return c.a >= 1; }

// An unrounded rectangle's fill in colours without transparency paints its bounds opaque.
Rect opaqueArea(const Shape& shape) {
  if (shape.kind != Shape::Kind::Rect || shape.hitZone || shape.alpha < 1) return {};
  if (shape.fill.kind == Fill::Kind::None) return {};
  for (const PathSegment& s : shape.path)
    if (s.op == PathSegment::Op::Cubic) return {};
  if (shape.fill.kind == Fill::Kind::Solid)
    return opaqueColor(shape.fill.color) ? shape.bounds : Rect{};
  // A gradient without stops claims nothing, and a single stop with alpha below 1 rules out the
  // whole rectangle.
  if (shape.fill.stops.empty()) return {};
  for (const GradientStop& stop : shape.fill.stops)
    if (!opaqueColor(stop.color)) return {};
  return shape.bounds;
}

// The union of two opaque rectangles is seldom a rectangle, so only the bigger is kept: of 10x10
// and 5x30, the second, with 150 pixels. On a tie the first stays.
IntRect larger(const IntRect& a, const IntRect& b) { return b.area() > a.area() ? b : a; }

// Rectangles that only touch give an empty result: 0 to 10 and 10 to 20 make l and r both 10.
Rect intersect(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
  if (r <= l || bt <= t) return {};
  return {l, t, r - l, bt - t};
}

// An empty rectangle must stay empty; otherwise a margin of 1 would turn nothing into a 2x2 area
// to repaint.
Rect grown(const Rect& r, double dx, double dy) {
  if (r.empty()) return r;
  return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy};
}

}  // namespace

// The linear entries have the tighter limit because coordinates multiply them: an error of 1e-9 at
// coordinate 1000 is already 1e-6 of a pixel, the limit for the translation.
bool sameMatrix(const Matrix& a, const Matrix& b) {
  constexpr double kEps = 1e-9;
  return std::abs(a.a - b.a) < kEps && std::abs(a.b - b.b) < kEps && std::abs(a.c - b.c) < kEps &&
         std::abs(a.d - b.d) < kEps && std::abs(a.tx - b.tx) < 1e-6 && std::abs(a.ty - b.ty) < 1e-6;
}

// The glow scale counts too, since glow reach and the pressed nudge depend on it. A matrix within
// tolerance is not stored, so small drifts are measured from the last accepted one and cannot
// creep past unnoticed.
void ChangeTracker::setBaseMatrix(const Matrix& base, double glowScale) {
  if (sameMatrix(base, base_) && glowScale == glowScale_) return;
  base_ = base;
  glowScale_ = glowScale;
  reset();
}

// The extents stay, being in local coordinates that no output matrix affects. The frame counter
// also runs on, so records made afterwards carry newer frame numbers than the ones dropped.
void ChangeTracker::reset() {
  records_.clear();
  rootId_ = 0;
}

// Keyed by address, so a shape must stay where it is while its extent is in use. A call may
// insert, so it must not run while painters on other threads read these maps. References already
// handed out survive later insertions.
const ShapeExtent& ChangeTracker::extentOf(const Shape& shape) {
  const auto [it, made] = extents_->shapes.try_emplace(&shape);
  if (made) it->second = {shapeBounds(shape, backend_), opaqueArea(shape)};
  return it->second;
}

const ShapeExtent& ChangeTracker::extentOf(const std::vector<Shape>& shapes) {
  const auto [it, made] = extents_->groups.try_emplace(&shapes);
  if (made) {
    for (const Shape& shape : shapes) {
      const ShapeExtent& one = extentOf(shape);
      it->second.bounds = it->second.bounds.united(one.bounds);
      if (one.opaque.w * one.opaque.h > it->second.opaque.w * it->second.opaque.h)
        it->second.opaque = one.opaque;
    }
  }
  return it->second;
}

namespace {

// Bounds this wide keep an unmeasured shape from being skipped as out of view, and the empty
// opaque area keeps it from hiding what lies beneath. Being static, it can be returned by
// reference.
const ShapeExtent kUnmeasured{Rect{-1e9, -1e9, 2e9, 2e9}, Rect{}};

template <typename Map, typename Key>
const ShapeExtent& measured(const Map& map, const Key* key) {
  const auto it = map.find(key);
  return it == map.end() ? kUnmeasured : it->second;
}

}  // namespace

const ShapeExtent& ChangeTracker::measuredExtent(const Shape& shape) const {
  return measured(extents_->shapes, &shape);
}

const ShapeExtent& ChangeTracker::measuredExtent(const std::vector<Shape>& shapes) const {
  return measured(extents_->groups, &shapes);
}

namespace {
// What setting up one shape or one text costs, in flat-filled pixels' worth.
constexpr double kShapeSetup = 8000;
constexpr double kTextPaintCost = 4 * kShapeSetup;
}  // namespace

// A solid fill covering 100x50 output pixels costs 8000 + 5000 = 13000; a radial one costs 8000 +
// 6 * 5000 = 38000. A text returns early with 32000 plus its area, and a line counts no fill.
double paintCostOf(const Shape& shape, const Rect& local, const Matrix& device) {
  if (local.empty()) return 0;
  const Rect r = device.mapRect(local);
  const double area = r.w * r.h;
  if (shape.kind == Shape::Kind::Text) return kTextPaintCost + area;
  double cost = kShapeSetup;
  if (shape.kind != Shape::Kind::Line) {
    switch (shape.fill.kind) {
      case Fill::Kind::None:
        break;
      case Fill::Kind::Solid:
        cost += area;
        break;
      case Fill::Kind::Linear:
        cost += 1.4 * area;
        break;
      case Fill::Kind::Radial:
        cost += 6 * area;
        break;
    }
  }
  if (shape.stroke.present()) {
    // The square root of the determinant is the average scale, which holds under rotation too. A
    // stroke of width 3 at scale 2 round a 100x50 box adds 2 * 150 * (6 + 2) = 2400.
    const double scale = std::sqrt(std::abs(device.a * device.d - device.b * device.c));
    cost += 2 * (r.w + r.h) * (shape.stroke.width * scale + 2);
  }
  return cost;
}

// Mapping a turned rectangle gives its bounding box, whose corners it does not paint, so claiming
// that box would hide things still in view.
IntRect opaquePixels(const ShapeExtent& extent, const Matrix& device) {
  if (extent.opaque.empty() || device.b != 0 || device.c != 0) return {};
  return coveredPixels(device.mapRect(extent.opaque));
}

const ClipRecord* ChangeTracker::find(uint64_t clipId) const {
  const auto it = records_.find(clipId);
  return it == records_.end() ? nullptr : &it->second;
}

// The counter goes up first, so that changes found in this walk are stamped with the new frame. On
// a fresh start the whole output is added once and the walk runs as covered.
void ChangeTracker::update(const Clip& stage, Region& region) {
  ++frame_;
  if (rootId_ != stage.id()) {
    reset();
    rootId_ = stage.id();
  }
  // With no records yet, everything is new, background included.
  const bool fresh = records_.empty();
  if (fresh) region.addAll();
  visit(stage, base_, region, fresh);
}

// A null region means the area is already due for repainting. The record is moved out before it is
// erased because its list of children is still needed for the recursion.
void ChangeTracker::drop(uint64_t clipId, Region* region) {
  const auto it = records_.find(clipId);
  if (it == records_.end()) return;
  ClipRecord gone = std::move(it->second);
  records_.erase(it);
  if (region && gone.drawn) region->add(gone.bounds);
  // The children lie inside the parent's bounds, which are already repainted.
  for (uint64_t child : gone.children) drop(child, nullptr);
}

// Child ids are mixed in here, unlike in the content key: swapping child 7 for an identical child
// 8 repaints this clip whole, while a child that merely moves leaves the key as it was and reports
// its own area.
uint64_t ChangeTracker::ownKeyOf(const Clip& clip) const {
  uint64_t h = 0x51ed27;
  for (const DisplayItem& item : clip.displayList()) {
    mixKey(h, item.shapes ? reinterpret_cast<uintptr_t>(item.shapes)
              : item.clip ? item.clip->id()
                          : 0);
  }
  if (clip.isTextField()) {
    mixKey(h, reinterpret_cast<uintptr_t>(clip.textField()));
    mixKey(h, std::hash<std::string>{}(clip.text()));
  }
  return h;
}

// With `covered` set, an ancestor's area already takes in this clip, so the records are refreshed
// but nothing is added to the region. The returned reference points into the map and holds until
// that record is erased.
const ClipRecord& ChangeTracker::visit(const Clip& clip, const Matrix& parentDevice, Region& region,
                                       bool covered) {
  // This pointer stays good through the recursion, since inserting or erasing other records does
  // not move this one.
  ClipRecord* existing = nullptr;
  if (const auto it = records_.find(clip.id()); it != records_.end()) existing = &it->second;
  // Nothing in the subtree changed and it sits where it sat: its records stand.
  if (existing && existing->treeRevision == clip.treeRevision() &&
      sameMatrix(existing->parentDevice, parentDevice)) {
    return *existing;
  }

  ClipRecord next;
  next.treeRevision = clip.treeRevision();
  next.parentDevice = parentDevice;
  next.pressed = clip.shownPressed();
  next.device = parentDevice * clip.localMatrix();
  // Multiplied on the left, the nudge acts in output pixels, and the children inherit it through
  // `device`. The mask is mapped with parentDevice and so stays put.
  if (next.pressed) next.device = pressedNudge(glowScale_) * next.device;
  next.alpha = clip.alpha();
  next.visible = clip.visible();
  next.mask = clip.mask();
  next.glow = clip.glow();
  next.ownKey = ownKeyOf(clip);
  const bool moved = !existing || !sameMatrix(existing->device, next.device);
  next.placedSince = moved ? frame_ : existing->placedSince;

  const bool ownChanged =
      moved || existing->alpha != next.alpha || existing->visible != next.visible ||
      !sameMask(existing->mask, next.mask) || !sameGlow(existing->glow, next.glow) ||
      existing->pressed != next.pressed || existing->ownKey != next.ownKey;
  const bool childrenCovered = covered || ownChanged;

  uint64_t contentKey = 0x51ed27;
  if (next.pressed) mixKey(contentKey, 0x9e55ed);  // shaded: not the look of the clip at rest
  Rect content;
  IntRect opaque;
  for (const DisplayItem& item : clip.displayList()) {
    if (item.shapes) mixKey(contentKey, reinterpret_cast<uintptr_t>(item.shapes));
    // A hidden clip still mixes its shapes into the key, but its children are not visited. They
    // are therefore missing from next.children, and their old records are dropped below.
    if (!next.visible || next.alpha <= 0) continue;
    if (item.shapes) {
      extentOf(*item.shapes);  // measured here, so that painting only looks it up
      for (const Shape& shape : *item.shapes) {
        const ShapeExtent& extent = extentOf(shape);
        if (extent.bounds.empty()) continue;
        content =
            content.united(grown(next.device.mapRect(extent.bounds), kEdgeMargin, kEdgeMargin));
        opaque = larger(opaque, opaquePixels(extent, next.device));
        next.cost += drawCost(shape);
        next.paintCost += paintCostOf(shape, extent.bounds, next.device);
      }
    } else if (item.clip) {
      const ClipRecord& child = visit(*item.clip, next.device, region, childrenCovered);
      next.children.push_back(item.clip->id());
      mixKey(contentKey, placementKey(*item.clip, child));
      if (child.drawn) {
        content = content.united(child.bounds);
        opaque = larger(opaque, child.opaque);
        next.cost += child.cost;
        next.paintCost += child.paintCost;
      }
    }
  }
  if (clip.isTextField()) {
    mixKey(contentKey, reinterpret_cast<uintptr_t>(clip.textField()));
    mixKey(contentKey, std::hash<std::string>{}(clip.text()));
    if (next.visible && next.alpha > 0 && !clip.text().empty()) {
      const TextFieldRef& field = *clip.textField();
      const TextLayout layout = backend_.layoutText(clip.text(), field.style, 0);
      const Rect local = textBounds(layout, field.style, textFieldAnchor(field));
      content = content.united(grown(next.device.mapRect(local), kEdgeMargin, kEdgeMargin));
      next.cost += 4;
      next.paintCost += kTextPaintCost;
    }
  }
  next.contentKey = contentKey;
  // The clip's own placement is not part of this key, so a clip that only moves keeps its
  // contentSince while placedSince advances.
  const bool contentChanged = !existing || existing->contentKey != contentKey;
  next.contentSince = contentChanged ? frame_ : existing->contentSince;
  next.contentBounds = content;
  Rect covers = content;
  if (next.glow && !covers.empty()) {
    const GlowBlur blur = glowBlur(*next.glow, glowScale_);
    covers = grown(covers, blur.reachX() + 1, blur.reachY() + 1);
  }
  // Applied after the glow has widened the area, so the mask cuts the glow as well. If the two do
  // not overlap, the bounds are empty and the clip counts as not drawn.
  if (next.mask) {
    const Rect mask = parentDevice.mapRect(*next.mask);
    covers = intersect(covers, mask);
    opaque = opaque.intersected(coveredPixels(mask));
  }
  // Seen through its own alpha, or knocked out by its glow, nothing of it is opaque.
  const bool seeThrough = next.alpha < 1 || (next.glow && next.glow->knockout);
  next.opaque = seeThrough ? IntRect{} : opaque;
  next.bounds = covers;
  next.drawn = !covers.empty();

  // Children that are no longer shown leave their old area to repaint.
  if (existing) {
    for (uint64_t old : existing->children) {
      if (std::find(next.children.begin(), next.children.end(), old) == next.children.end()) {
        drop(old, childrenCovered ? nullptr : &region);
      }
    }
  }
  // A glow spreads any change inside its clip over the clip's whole area.
  const bool repaintWhole = ownChanged || (next.glow && contentChanged);
  // Both places are needed: a clip moving from columns 0-10 to 50-60 must be erased from the first
  // and painted in the second. Without a glow, a change in a child alone adds nothing here, as the
  // child has added its own area.
  if (repaintWhole && !covered) {
    if (existing && existing->drawn) region.add(existing->bounds);
    if (next.drawn) region.add(next.bounds);
  }
  // Stored last, because the comparisons above still read the previous frame's record through
  // `existing`.
  ClipRecord& stored = records_[clip.id()];
  stored = std::move(next);
  return stored;
}

}  // namespace kestrove

#include "platform/render/change_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/render/glow.h"
#include "platform/render/shape_bounds.h"

namespace kestrove {

namespace {

void mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

uint64_t bitsOf(double v) {
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

void mixRect(uint64_t& h, const Rect& r) {
  for (double v : {r.x, r.y, r.w, r.h}) mix(h, bitsOf(v));
}

bool sameGlow(const std::optional<GlowFilter>& a, const std::optional<GlowFilter>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->color == b->color && a->alpha == b->alpha && a->blurX == b->blurX &&
         a->blurY == b->blurY && a->strength == b->strength && a->quality == b->quality &&
         a->inner == b->inner && a->knockout == b->knockout;
}

bool sameMask(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// What a child contributes to its parent's look: its placement and its own content.
uint64_t placementKey(const Clip& child, const ClipRecord& record) {
  uint64_t h = child.id();
  const Matrix m = child.localMatrix();
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, record.alpha}) mix(h, bitsOf(v));
  mix(h, record.visible ? 1 : 2);
  mix(h, record.contentKey);
  if (record.mask) mixRect(h, *record.mask);
  if (record.glow) {
    const GlowFilter& g = *record.glow;
    for (double v : {g.alpha, g.blurX, g.blurY, g.strength}) mix(h, bitsOf(v));
    mix(h, g.color);
    mix(h, static_cast<uint64_t>(g.quality) * 4 + (g.inner ? 2 : 0) + (g.knockout ? 1 : 0));
  }
  return h;
}

Rect intersect(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
  if (r <= l || bt <= t) return {};
  return {l, t, r - l, bt - t};
}

Rect grown(const Rect& r, double dx, double dy) {
  if (r.empty()) return r;
  return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy};
}

}  // namespace

bool sameMatrix(const Matrix& a, const Matrix& b) {
  constexpr double kEps = 1e-9;
  return std::abs(a.a - b.a) < kEps && std::abs(a.b - b.b) < kEps && std::abs(a.c - b.c) < kEps &&
         std::abs(a.d - b.d) < kEps && std::abs(a.tx - b.tx) < 1e-6 && std::abs(a.ty - b.ty) < 1e-6;
}

void ChangeTracker::setBaseMatrix(const Matrix& base, double glowScale) {
  if (sameMatrix(base, base_) && glowScale == glowScale_) return;
  base_ = base;
  glowScale_ = glowScale;
  reset();
}

void ChangeTracker::reset() {
  for (const auto& [id, record] : records_) backend_.forget(id);
  records_.clear();
  rootId_ = 0;
}

const ClipRecord* ChangeTracker::find(uint64_t clipId) const {
  const auto it = records_.find(clipId);
  return it == records_.end() ? nullptr : &it->second;
}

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

void ChangeTracker::drop(uint64_t clipId, Region* region) {
  const auto it = records_.find(clipId);
  if (it == records_.end()) return;
  ClipRecord gone = std::move(it->second);
  records_.erase(it);
  backend_.forget(clipId);
  if (region && gone.drawn) region->add(gone.bounds);
  // The children lie inside the parent's bounds, which are already repainted.
  for (uint64_t child : gone.children) drop(child, nullptr);
}

uint64_t ChangeTracker::ownKeyOf(const Clip& clip) const {
  uint64_t h = 0x51ed27;
  for (const DisplayItem& item : clip.displayList()) {
    mix(h, item.shapes ? reinterpret_cast<uintptr_t>(item.shapes)
           : item.clip ? item.clip->id()
                       : 0);
  }
  if (clip.isTextField()) {
    mix(h, reinterpret_cast<uintptr_t>(clip.textField()));
    mix(h, std::hash<std::string>{}(clip.text()));
  }
  return h;
}

const ClipRecord& ChangeTracker::visit(const Clip& clip, const Matrix& parentDevice, Region& region,
                                       bool covered) {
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
  next.device = parentDevice * clip.localMatrix();
  next.alpha = clip.alpha();
  next.visible = clip.visible();
  next.mask = clip.mask();
  next.glow = clip.glow();
  next.ownKey = ownKeyOf(clip);

  // A glow spreads whatever changes inside its clip over the clip's whole area.
  const bool ownChanged = !existing || !sameMatrix(existing->device, next.device) ||
                          existing->alpha != next.alpha || existing->visible != next.visible ||
                          !sameMask(existing->mask, next.mask) ||
                          !sameGlow(existing->glow, next.glow) || existing->ownKey != next.ownKey ||
                          next.glow.has_value();
  const bool childrenCovered = covered || ownChanged;

  uint64_t contentKey = next.ownKey;
  Rect content;
  if (next.visible && next.alpha > 0) {
    for (const DisplayItem& item : clip.displayList()) {
      if (item.shapes) {
        for (const Shape& shape : *item.shapes) {
          const Rect local = shapeBounds(shape, backend_);
          if (local.empty()) continue;
          content = content.united(grown(next.device.mapRect(local), kEdgeMargin, kEdgeMargin));
          next.cost += shape.kind == Shape::Kind::Text ? 4 : 1;
        }
      } else if (item.clip) {
        const ClipRecord& child = visit(*item.clip, next.device, region, childrenCovered);
        next.children.push_back(item.clip->id());
        mix(contentKey, placementKey(*item.clip, child));
        if (child.drawn) {
          content = content.united(child.bounds);
          next.cost += child.cost;
        }
      }
    }
    if (clip.isTextField() && !clip.text().empty()) {
      const TextFieldRef& field = *clip.textField();
      const TextLayout layout = backend_.layoutText(clip.text(), field.style, 0);
      const Rect local = textBounds(layout, field.style, textFieldAnchor(field));
      content = content.united(grown(next.device.mapRect(local), kEdgeMargin, kEdgeMargin));
      next.cost += 4;
    }
  }
  next.contentKey = contentKey;
  next.contentSince =
      existing && existing->contentKey == contentKey ? existing->contentSince : frame_;
  next.contentBounds = content;
  Rect covers = content;
  if (next.glow && !covers.empty()) {
    const GlowBlur blur = glowBlur(*next.glow, glowScale_);
    covers = grown(covers, blur.reachX() + 1, blur.reachY() + 1);
  }
  if (next.mask) covers = intersect(covers, parentDevice.mapRect(*next.mask));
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
  if (ownChanged && !covered) {
    if (existing && existing->drawn) region.add(existing->bounds);
    if (next.drawn) region.add(next.bounds);
  }
  ClipRecord& stored = records_[clip.id()];
  stored = std::move(next);
  return stored;
}

}  // namespace kestrove

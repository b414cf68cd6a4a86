/*
 * Turns real-valued device rectangles into whole pixels and gathers them into a region.
 * Region::add rounds outwards, cuts to the bounds and merges, so the listed rectangles lie within
 * the bounds and never overlap. Bounds must be set before adding, since empty ones drop
 * everything.
 */
#include "platform/render/region.h"

#include <algorithm>
#include <cmath>

namespace kestrove {

namespace {
// Beyond this many rectangles a frame repaints their union instead.
constexpr size_t kMaxRects = 8;
}  // namespace

bool IntRect::intersects(const Rect& r) const {
  return !empty() && !r.empty() && x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h;
}

IntRect IntRect::intersected(const IntRect& o) const {
  const int l = std::max(x, o.x), t = std::max(y, o.y);
  const int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  // Rectangles that only share an edge, such as 0 to 4 and 4 to 8, have nothing in common.
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

IntRect IntRect::united(const IntRect& o) const {
  // An empty rectangle must not stretch the union to its position; extents starts from one at 0,
  // 0.
  if (empty()) return o;
  if (o.empty()) return *this;
  const int l = std::min(x, o.x), t = std::min(y, o.y);
  const int r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
  return {l, t, r - l, b - t};
}

namespace {

IntRect pixelsBetween(double l, double t, double r, double b) {
  // Far outside any output: clamp before converting so the ints cannot overflow.
  static constexpr double kLimit = 1 << 24;
  auto clamp = [](double v) { return std::clamp(v, -kLimit, kLimit); };
  const int x0 = static_cast<int>(clamp(l)), y0 = static_cast<int>(clamp(t));
  const IntRect out{x0, y0, static_cast<int>(clamp(r)) - x0, static_cast<int>(clamp(b)) - y0};
  // Rounding inwards can cross over: 0.2 to 0.8 becomes 1 to 0, width -1, which is returned as the
  // plain empty rectangle.
  return out.empty() ? IntRect{} : out;
}

}  // namespace

IntRect coveringPixels(const Rect& r) {
  if (r.empty()) return {};
  return pixelsBetween(std::floor(r.x), std::floor(r.y), std::ceil(r.x + r.w),
                       std::ceil(r.y + r.h));
}

IntRect coveredPixels(const Rect& r) {
  if (r.empty()) return {};
  return pixelsBetween(std::ceil(r.x), std::ceil(r.y), std::floor(r.x + r.w),
                       std::floor(r.y + r.h));
}

void Region::setBounds(IntRect bounds) {
  bounds_ = bounds;
  rects_.clear();
}

void Region::add(const Rect& r) {
  IntRect next = coveringPixels(r).intersected(bounds_);
  if (next.empty()) return;
  // Swallow every rectangle the new one touches, repeating as it grows.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      const IntRect& o = rects_[i];
      const bool touching = o.x <= next.x + next.w && next.x <= o.x + o.w &&
                            o.y <= next.y + next.h && next.y <= o.y + o.h;
      if (touching) {
        // The union comes before the erase because o refers into rects_.
        next = next.united(o);
        rects_.erase(rects_.begin() + static_cast<long>(i));
        merged = true;
        // The grown rectangle may now touch ones already passed, so the scan restarts; each round
        // removes one, so it ends.
        break;
      }
    }
  }
  rects_.push_back(next);
  // A ninth rectangle collapses the list into one.
  if (rects_.size() > kMaxRects) {
    const IntRect all = extents();
    rects_.assign(1, all);
  }
}

bool Region::intersects(const Rect& r) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const IntRect& o) { return o.intersects(r); });
}

IntRect Region::extents() const {
  IntRect all;
  for (const auto& r : rects_) all = all.united(r);
  return all;
}

long long Region::area() const {
  // A plain sum counts no pixel twice, as the rectangles do not overlap.
  long long sum = 0;
  for (const auto& r : rects_) sum += r.area();
  return sum;
}

Region Region::clippedTo(const IntRect& r) const {
  Region part(bounds_);
  // Cuts of separate rectangles stay separate, so they are pushed without the merging in add.
  for (const IntRect& rect : rects_)
    if (const IntRect cut = rect.intersected(r); !cut.empty()) part.rects_.push_back(cut);
  return part;
}

}  // namespace kestrove

#pragma once
// Device-pixel rectangles and the region a frame repaints: a short list of rectangles.
// Nearby or overlapping rectangles are merged, and past a few the region becomes their
// union, so the painter never walks the tree once per tiny rectangle.
#include <vector>

#include "platform/base/geometry.h"

namespace kestrove {

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
  bool intersects(const Rect& r) const;
  IntRect intersected(const IntRect& o) const;
  IntRect united(const IntRect& o) const;
  bool contains(const IntRect& o) const {
    return !o.empty() && x <= o.x && y <= o.y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
  bool operator==(const IntRect&) const = default;
};

// The smallest pixel rectangle that covers `r`.
IntRect coveringPixels(const Rect& r);
// The largest pixel rectangle that `r` covers whole.
IntRect coveredPixels(const Rect& r);

class Region {
 public:
  explicit Region(IntRect bounds = {}) : bounds_(bounds) {}
  void setBounds(IntRect bounds);
  const IntRect& bounds() const { return bounds_; }
  // Adds `r` (clipped to the bounds). Anti-aliased edges spill a pixel: callers pass
  // rectangles already grown for that.
  void add(const Rect& r);
  void addAll() {
    add(Rect{double(bounds_.x), double(bounds_.y), double(bounds_.w), double(bounds_.h)});
  }
  void clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  bool intersects(const Rect& r) const;
  const std::vector<IntRect>& rects() const { return rects_; }
  // The part inside `r`: each rectangle cut to it, none merged anew.
  Region clippedTo(const IntRect& r) const;
  IntRect extents() const;
  long long area() const;

 private:
  IntRect bounds_;
  std::vector<IntRect> rects_;
};

}  // namespace kestrove

#include "platform/content/filled_area_check.h"

#include <cmath>
#include <string>

namespace kestrove {

namespace {

constexpr int kCurveSteps = 16;   // line pieces per cubic when the outline is flattened
constexpr int kSamplesPerPx = 4;  // samples across one pixel, each way

using Polygon = std::vector<Point>;

std::vector<Polygon> flatten(const std::vector<PathSegment>& path) {
  std::vector<Polygon> rings;
  Point at;
  for (const PathSegment& s : path) {
    switch (s.op) {
      case PathSegment::Op::Move:
        rings.push_back({s.p});
        break;
      case PathSegment::Op::Line:
        if (rings.empty()) rings.push_back({at});
        rings.back().push_back(s.p);
        break;
      case PathSegment::Op::Cubic:
        if (rings.empty()) rings.push_back({at});
        for (int i = 1; i <= kCurveSteps; ++i) {
          const double t = double(i) / kCurveSteps, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          rings.back().push_back({a * at.x + b * s.c1.x + c * s.c2.x + d * s.p.x,
                                  a * at.y + b * s.c1.y + c * s.c2.y + d * s.p.y});
        }
        break;
      case PathSegment::Op::Close:
        if (!rings.empty()) rings.push_back({rings.back().front()});
        break;
    }
    if (s.op != PathSegment::Op::Close) {
      at = s.p;
    } else if (!rings.empty()) {
      at = rings.back().front();
    }
  }
  return rings;
}

// Even-odd: a point is inside when a ray from it crosses the outline an odd number of times.
bool inside(const std::vector<Polygon>& rings, double x, double y) {
  bool in = false;
  for (const Polygon& ring : rings) {
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
      const Point& a = ring[i];
      const Point& b = ring[(i + 1) % n];
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) in = !in;
    }
  }
  return in;
}

// The area a ring encloses, signed by its direction (the shoelace formula).
double signedArea(const Polygon& ring) {
  double twice = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const Point& a = ring[i];
    const Point& b = ring[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

}  // namespace

bool fillCoversAPixel(const std::vector<PathSegment>& path, const Rect& bounds) {
  if (!(bounds.w > 0 && bounds.h > 0)) return false;
  const std::vector<Polygon> rings = flatten(path);
  // A ring that encloses a pixel's worth of area shows; only smaller or self-crossing ones
  // (a figure eight's halves cancel) are sampled.
  for (const Polygon& ring : rings)
    if (std::abs(signedArea(ring)) >= 1) return true;
  // Samples at a fraction of a pixel, so that a thin shape still counts; a shape folded flat
  // leaves every sample outside.
  const double step = 1.0 / kSamplesPerPx;
  for (double y = std::floor(bounds.y) + step / 2; y < bounds.y + bounds.h; y += step) {
    for (double x = std::floor(bounds.x) + step / 2; x < bounds.x + bounds.w; x += step) {
      if (inside(rings, x, y)) return true;
    }
  }
  return false;
}

void checkFilledAreas(ContentCheck& check) {
  for (const auto& [name, symbol] : check.library().symbols) {
    for (size_t l = 0; l < symbol.layers.size(); ++l) {
      const Layer& layer = symbol.layers[l];
      for (size_t k = 0; k < layer.keyframes.size(); ++k) {
        const auto& shapes = layer.keyframes[k].shapes;
        for (size_t i = 0; i < shapes.size(); ++i) {
          const Shape& shape = shapes[i];
          if (shape.kind == Shape::Kind::Text || shape.hitZone) continue;
          if (shape.fill.kind == Fill::Kind::None) continue;
          if (fillCoversAPixel(shape.path, shape.bounds)) continue;
          check.failAt(symbol,
                       "/layers/" + std::to_string(l) + "/keyframes/" + std::to_string(k) +
                           "/shapes/" + std::to_string(i),
                       "symbol \"" + name + "\": a filled shape whose fill covers no pixel");
        }
      }
    }
  }
}

}  // namespace kestrove

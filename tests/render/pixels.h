#pragma once
// Reading the renderer's image in tests.
#include <cstdint>
#include <cstdlib>

#include "platform/render/stage_renderer.h"

namespace kestrove::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
};

inline Rgb rgbOf(uint32_t hex) {
  return {static_cast<int>(hex >> 16 & 0xFF), static_cast<int>(hex >> 8 & 0xFF),
          static_cast<int>(hex & 0xFF)};
}

inline Rgb pixelAt(const StageRenderer& r, int x, int y) {
  const auto* row =
      reinterpret_cast<const uint32_t*>(r.pixels() + static_cast<size_t>(y) * r.stride());
  return rgbOf(row[x]);
}

// The pixel under a stage point, at whatever scale the renderer draws.
inline Rgb stagePixel(const StageRenderer& r, double sx, double sy) {
  return pixelAt(r, static_cast<int>(sx * r.width() / 800.0),
                 static_cast<int>(sy * r.height() / 480.0));
}

// The largest difference of any channel over the two images, and how many pixels differ by
// more than `tolerance`.
struct ImageDiff {
  int largest = 0;
  long long over = 0;
};

inline ImageDiff compareImages(const StageRenderer& a, const StageRenderer& b, int tolerance) {
  ImageDiff d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
      const int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.largest = std::max(d.largest, m);
      if (m > tolerance) ++d.over;
    }
  }
  return d;
}

}  // namespace kestrove::test

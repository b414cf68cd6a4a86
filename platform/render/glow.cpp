#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kestrove {

namespace {

// One box blur pass, window 2r+1, with the outside of the image counting as `edge`: along
// each row, or down the columns (walking the rows in order, with a running sum per
// column, so that memory is read in order).
void boxBlur(std::vector<float>& v, int width, int height, int radius, bool rows, float edge) {
  if (radius <= 0) return;
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  const auto w = static_cast<size_t>(width);
  if (rows) {
    std::vector<float> line(w);
    for (int y = 0; y < height; ++y) {
      float* base = v.data() + static_cast<size_t>(y) * w;
      std::copy(base, base + w, line.begin());
      auto at = [&](int i) { return i < 0 || i >= width ? edge : line[static_cast<size_t>(i)]; };
      float sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += at(i);
      for (int i = 0; i < width; ++i) {
        base[i] = sum * norm;
        sum += at(i + radius + 1) - at(i - radius);
      }
    }
    return;
  }
  const std::vector<float> source = v;
  auto row = [&](int y) -> const float* {
    return y < 0 || y >= height ? nullptr : source.data() + static_cast<size_t>(y) * w;
  };
  std::vector<float> sum(w, 0.0f);
  for (int i = -radius; i <= radius; ++i) {
    const float* r = row(i);
    for (size_t x = 0; x < w; ++x) sum[x] += r ? r[x] : edge;
  }
  for (int y = 0; y < height; ++y) {
    float* out = v.data() + static_cast<size_t>(y) * w;
    const float* enter = row(y + radius + 1);
    const float* leave = row(y - radius);
    for (size_t x = 0; x < w; ++x) {
      out[x] = sum[x] * norm;
      sum[x] += (enter ? enter[x] : edge) - (leave ? leave[x] : edge);
    }
  }
}

constexpr double kMaxBlur = 255;
constexpr int kMaxReach = 512;

}  // namespace

int GlowBlur::reachX() const { return std::min(kMaxReach, radiusX * passes + 1); }
int GlowBlur::reachY() const { return std::min(kMaxReach, radiusY * passes + 1); }

GlowBlur glowBlur(const GlowFilter& glow, double scale) {
  auto radius = [&](double blur) {
    return static_cast<int>(std::lround(std::clamp(blur, 0.0, kMaxBlur) * scale / 2));
  };
  return {radius(glow.blurX), radius(glow.blurY), std::clamp(glow.quality, 1, 15)};
}

GlowCoverage glowCoverage(const LayerAlpha& content, const IntRect& contentRect,
                          const GlowFilter& glow, double scale) {
  const GlowBlur blur = glowBlur(glow, scale);
  const int passes = blur.passes, rx = blur.radiusX, ry = blur.radiusY;
  // An inner glow stays inside the layer; an outer one reaches as far as the blur spreads.
  const int padX = glow.inner ? 0 : blur.reachX();
  const int padY = glow.inner ? 0 : blur.reachY();
  const int w = contentRect.w + 2 * padX, h = contentRect.h + 2 * padY;

  auto srcAlpha = [&](int x, int y) -> float {  // x, y in the padded image
    const int cx = x - padX, cy = y - padY;
    if (cx < 0 || cy < 0 || cx >= contentRect.w || cy >= contentRect.h) return 0;
    const size_t at =
        static_cast<size_t>(cy) * content.rowStride + static_cast<size_t>(cx) * content.pixelStep;
    return static_cast<float>(content.alpha[at]) / 255.0f;
  };

  // An inner glow blurs the outside of the shape inwards: its coverage is inverted.
  std::vector<float> coverage(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float a = srcAlpha(x, y);
      coverage[static_cast<size_t>(y) * w + x] = glow.inner ? 1 - a : a;
    }
  }
  const float edge = glow.inner ? 1.0f : 0.0f;
  for (int pass = 0; pass < passes; ++pass) {
    boxBlur(coverage, w, h, rx, true, edge);
    boxBlur(coverage, w, h, ry, false, edge);
  }

  const float gain = static_cast<float>(std::max(0.0, glow.strength * glow.alpha));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float& a = coverage[static_cast<size_t>(y) * w + x];
      a = std::min(1.0f, a * gain);
      const float inside = srcAlpha(x, y);
      // Inner: only where the layer is. Knocked-out outer: only where it is not, since the
      // layer itself will not be drawn over it.
      if (glow.inner)
        a *= inside;
      else if (glow.knockout)
        a *= 1 - inside;
    }
  }
  GlowCoverage out;
  out.rect = {contentRect.x - padX, contentRect.y - padY, w, h};
  out.alpha = std::move(coverage);
  out.red = static_cast<float>((glow.color >> 16) & 0xFF);
  out.green = static_cast<float>((glow.color >> 8) & 0xFF);
  out.blue = static_cast<float>(glow.color & 0xFF);
  return out;
}

}  // namespace kestrove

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

GlowImage makeGlow(cairo_surface_t* content, const IntRect& contentRect, const GlowFilter& glow,
                   double scale) {
  const GlowBlur blur = glowBlur(glow, scale);
  const int passes = blur.passes, rx = blur.radiusX, ry = blur.radiusY;
  // An inner glow stays inside the layer; an outer one reaches as far as the blur spreads.
  const int padX = glow.inner ? 0 : blur.reachX();
  const int padY = glow.inner ? 0 : blur.reachY();
  const int w = contentRect.w + 2 * padX, h = contentRect.h + 2 * padY;

  cairo_surface_flush(content);
  const unsigned char* src = cairo_image_surface_get_data(content);
  const int srcStride = cairo_image_surface_get_stride(content);
  auto srcAlpha = [&](int x, int y) -> float {  // x, y in the padded image
    const int cx = x - padX, cy = y - padY;
    if (cx < 0 || cy < 0 || cx >= contentRect.w || cy >= contentRect.h) return 0;
    const auto* px = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(cy) * srcStride);
    return static_cast<float>(px[cx] >> 24) / 255.0f;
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

  GlowImage out;
  out.rect = {contentRect.x - padX, contentRect.y - padY, w, h};
  out.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* dst = cairo_image_surface_get_data(out.surface);
  const int dstStride = cairo_image_surface_get_stride(out.surface);
  const float r = static_cast<float>((glow.color >> 16) & 0xFF);
  const float g = static_cast<float>((glow.color >> 8) & 0xFF);
  const float b = static_cast<float>(glow.color & 0xFF);
  const float gain = static_cast<float>(std::max(0.0, glow.strength * glow.alpha));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
    for (int x = 0; x < w; ++x) {
      float a = std::min(1.0f, coverage[static_cast<size_t>(y) * w + x] * gain);
      const float inside = srcAlpha(x, y);
      // Inner: only where the layer is. Knocked-out outer: only where it is not, since the
      // layer itself will not be drawn over it.
      if (glow.inner)
        a *= inside;
      else if (glow.knockout)
        a *= 1 - inside;
      // Rounded by adding a half: every value here is at least 0.
      const auto channel = [&](float c) { return static_cast<uint32_t>(c * a + 0.5f); };
      row[x] = (static_cast<uint32_t>(a * 255 + 0.5f) << 24) | (channel(r) << 16) |
               (channel(g) << 8) | channel(b);
    }
  }
  cairo_surface_mark_dirty(out.surface);
  cairo_surface_set_device_offset(out.surface, -out.rect.x, -out.rect.y);
  return out;
}

}  // namespace kestrove

/*
 * Turns a cairo layer into a separate tinted image holding only its glow. The layer's alpha is
 * read in place, glowCoverage spreads it into a float coverage map with its own rectangle, and
 * each coverage value becomes one premultiplied pixel of an image from the shared RasterPool.
 */
#include "platform/render/cairo_glow.h"

#include <bit>
#include <cstdint>

#include "platform/render/glow.h"
#include "platform/render/raster_pool.h"

namespace kestrove {

GlowImage makeGlow(cairo_surface_t* content, const IntRect& contentRect, const GlowFilter& glow,
                   double scale) {
  cairo_surface_flush(content);
  // ARGB32 keeps each pixel as one native-endian word, alpha in its top byte.
  const unsigned char* data = cairo_image_surface_get_data(content);
  // The top byte of a word lies last in memory on a little-endian machine, at offset 3, and first
  // on a big-endian one.
  const int alphaByte = std::endian::native == std::endian::little ? 3 : 0;
  const LayerAlpha alpha{data + alphaByte, 4, cairo_image_surface_get_stride(content)};
  const GlowCoverage coverage = glowCoverage(alpha, contentRect, glow, scale);

  GlowImage out;
  out.rect = coverage.rect;
  const int w = out.rect.w, h = out.rect.h;
  out.surface = RasterPool::shared().image(w, h);
  unsigned char* dst = cairo_image_surface_get_data(out.surface);
  const int dstStride = cairo_image_surface_get_stride(out.surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
    for (int x = 0; x < w; ++x) {
      const float a = coverage.alpha[static_cast<size_t>(y) * w + x];
      // Premultiplied: each channel is the colour times the coverage.
      const auto channel = [&](float c) { return glowByte(c * a); };
      row[x] = (glowByte(a * 255) << 24) | (channel(coverage.red) << 16) |
               (channel(coverage.green) << 8) | channel(coverage.blue);
    }
  }
  cairo_surface_mark_dirty(out.surface);
  // Shifts drawing so that output coordinates address the image directly: with rect.x at 40,
  // output column 45 is image column 5.
  cairo_surface_set_device_offset(out.surface, -out.rect.x, -out.rect.y);
  return out;
}

}  // namespace kestrove

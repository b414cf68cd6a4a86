#include "platform/render/tiled_painter.h"

#include <algorithm>

namespace kestrove {

namespace {

// Bands per thread: more than one evens out bands that cost more than others; each band
// walks the tree and sets up every shape it crosses again, so not many, nor thin.
constexpr int kBandsPerThread = 2;
constexpr int kMinBandRows = 48;

}  // namespace

TiledPainter::TiledPainter(CairoFonts& fonts, const ChangeTracker& tracker, const LayerCache& kept,
                           int workers)
    : pool_(workers) {
  for (int i = 0; i <= workers; ++i) bands_.push_back(std::make_unique<Band>(fonts, kept, tracker));
}

TiledPainter::~TiledPainter() = default;

bool TiledPainter::worthTiling(const Region& region) const {
  return pool_.workers() > 0 && region.area() >= kMinTiledArea;
}

void TiledPainter::paint(const Clip& stage, const Region& region, const Color& background,
                         ScenePainter& framePainter, cairo_surface_t* output) {
  framePainter.makeRasters(stage, region);

  const IntRect extents = region.extents();
  const int threads = pool_.workers() + 1;
  const int rows = std::max(
      kMinBandRows, (extents.h + threads * kBandsPerThread - 1) / (threads * kBandsPerThread));
  const int count = (extents.h + rows - 1) / rows;
  cairo_surface_flush(output);
  unsigned char* data = cairo_image_surface_get_data(output);
  const int width = cairo_image_surface_get_width(output);
  const int height = cairo_image_surface_get_height(output);
  const int stride = cairo_image_surface_get_stride(output);

  pool_.run(count, [&](int task, int thread) {
    const int top = extents.y + task * rows;
    const Region part =
        region.clippedTo({extents.x, top, extents.w, std::min(rows, extents.y + extents.h - top)});
    if (part.empty()) return;
    // The whole output's pixels seen through an image object of the band's own, drawn only
    // inside the band: the same pixel coordinates as one thread's, so the same arithmetic.
    cairo_surface_t* band =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, width, height, stride);
    Band& own = *bands_[thread];
    own.backend.setTarget(band);
    own.painter.paint(stage, part, background, &region);
    cairo_surface_destroy(band);
  });
  cairo_surface_mark_dirty(output);
}

}  // namespace kestrove

#pragma once
// A large repaint drawn in horizontal bands by a small pool of threads: each band with its
// own painter, backend and cairo image over its rows of the output, the tree walk culled to
// the band. The kept rasters the frame needs (glows, whose blur reads across band edges,
// and costly still clips) are made whole beforehand on the calling thread, so the bands
// only read them and the pixels are those of one thread painting the whole region.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/render/cairo_backend.h"
#include "platform/render/change_tracker.h"
#include "platform/render/region.h"
#include "platform/render/scene_painter.h"
#include "platform/render/tile_pool.h"

namespace kestrove {

class TiledPainter {
 public:
  // `workers` threads besides the caller's (0: never tiled). Bands reuse `kept`'s rasters.
  TiledPainter(CairoFonts& fonts, const ChangeTracker& tracker, const LayerCache& kept,
               int workers);
  ~TiledPainter();
  TiledPainter(const TiledPainter&) = delete;
  TiledPainter& operator=(const TiledPainter&) = delete;

  // Whether `region` is large enough to share out; small repaints stay on one thread.
  bool worthTiling(const Region& region) const;
  // Paints `region` of `output` in bands. `framePainter` works on the frame's own backend:
  // it makes the rasters first.
  void paint(const Clip& stage, const Region& region, const Color& background,
             ScenePainter& framePainter, cairo_surface_t* output);

  // Below this many pixels a repaint is not split.
  static constexpr long long kMinTiledArea = 96 * 1024;

 private:
  struct Band {
    Band(CairoFonts& fonts, const LayerCache& kept, const ChangeTracker& tracker)
        : backend(fonts, kept), painter(backend, tracker) {}
    CairoBackend backend;
    ScenePainter painter;
  };

  TilePool pool_;
  std::vector<std::unique_ptr<Band>> bands_;  // per thread of the pool
};

}  // namespace kestrove

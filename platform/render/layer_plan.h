#pragma once
// How a backend draws a layer, the same for every backend: which output pixels its raster
// covers, whether it is kept for later frames, and how much room kept rasters may take.
#include <cstddef>

#include "platform/render/draw_backend.h"
#include "platform/render/layer_cache.h"
#include "platform/render/region.h"

namespace kestrove {

struct LayerPlan {
  IntRect rect;  // empty: nothing of the layer can show
  bool keep = false;
  bool complete = false;  // the whole layer, not cut at the output's edge
};

// `frameBounds` is the whole output, `regionExtents` what this frame repaints; inside a kept
// layer everything is drawn, since the kept raster may show anywhere later.
LayerPlan planLayer(const LayerSpec& spec, const IntRect& frameBounds, const IntRect& regionExtents,
                    bool insideKeptLayer);

// Whether a kept raster of `spec` (spare or not), sized as planLayer sizes it at 4 bytes a
// pixel, would fit in `kept`'s budget beside the rasters that keep their room from it (the
// others are dropped to make room). Drawn `ahead` of being shown, a layer the cache gave up
// gets none.
bool roomForKept(const LayerCache& kept, const LayerSpec& spec, const IntRect& frameBounds,
                 bool ahead);

// Kept rasters may take this many frames' worth of memory at the output's size, and at
// least kLeastKeptBytes: at a small size the screens a player may reach next fit beside the
// one shown.
constexpr size_t kKeptFrames = 5;
constexpr size_t kLeastKeptBytes = size_t{16} << 20;
size_t keptBudgetFor(int width, int height);

}  // namespace kestrove

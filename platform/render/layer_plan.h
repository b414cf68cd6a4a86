#pragma once
// How a backend draws a layer, the same for every backend: which output pixels its raster
// covers and whether it is kept for later frames, and the kept layer's record.
#include <cstddef>
#include <memory>

#include "platform/render/draw_backend.h"
#include "platform/render/layer_cache.h"
#include "platform/render/region.h"

namespace kestrove {

struct LayerPlan {
  IntRect rect;  // empty: nothing of the layer can show
  bool keep = false;
};

// `frameBounds` is the whole output, `regionExtents` what this frame repaints; inside a kept
// layer everything is drawn, since the kept raster may show anywhere later.
LayerPlan planLayer(const LayerSpec& spec, const IntRect& frameBounds, const IntRect& regionExtents,
                    bool insideKeptLayer);

KeptLayer keptLayerOf(const LayerSpec& spec, std::shared_ptr<KeptRaster> raster, size_t bytes);

}  // namespace kestrove

#include "platform/render/layer_plan.h"

#include <algorithm>

namespace kestrove {

LayerPlan planLayer(const LayerSpec& spec, const IntRect& frameBounds, const IntRect& regionExtents,
                    bool insideKeptLayer) {
  IntRect rect = coveringPixels(spec.contentBounds);
  // A kept layer is drawn whole, so that it can be reused anywhere; others only where this
  // frame repaints. Layers far larger than the output are not kept.
  const long long limit = 4 * std::max(1LL, frameBounds.area());
  const bool keep = spec.keep && rect.area() <= limit;
  if (!keep) rect = rect.intersected(insideKeptLayer ? frameBounds : regionExtents);
  if (!keep && spec.glow) rect = rect.intersected(frameBounds);
  return {rect, keep};
}

KeptLayer keptLayerOf(const LayerSpec& spec, std::shared_ptr<KeptRaster> raster, size_t bytes) {
  KeptLayer kept;
  kept.contentKey = spec.contentKey;
  kept.device = spec.device;
  if (spec.glow) kept.glow = *spec.glow;
  kept.glowScale = spec.glowScale;
  kept.raster = std::move(raster);
  kept.bytes = bytes;
  return kept;
}

}  // namespace kestrove

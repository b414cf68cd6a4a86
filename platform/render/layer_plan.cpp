#include "platform/render/layer_plan.h"

#include <algorithm>

namespace kestrove {

LayerPlan planLayer(const LayerSpec& spec, const IntRect& frameBounds, const IntRect& regionExtents,
                    bool insideKeptLayer) {
  // A kept layer is drawn whole (as far as the output reaches), so that it can be reused
  // wherever the region lies; others only where this frame repaints.
  const IntRect whole = coveringPixels(spec.contentBounds);
  IntRect rect = whole.intersected(frameBounds);
  if (!spec.keep && !insideKeptLayer) rect = rect.intersected(regionExtents);
  return {rect, spec.keep, rect == whole};
}

bool roomForKept(const LayerCache& kept, const LayerSpec& spec, const IntRect& frameBounds,
                 bool ahead) {
  const IntRect rect = coveringPixels(spec.contentBounds).intersected(frameBounds);
  if (rect.empty()) return false;
  if (ahead && kept.givenUp(spec)) return false;
  return kept.roomFor(static_cast<size_t>(rect.area()) * 4, spec.spare);
}

size_t keptBudgetFor(int width, int height) {
  return std::max(kLeastKeptBytes,
                  kKeptFrames * static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

}  // namespace kestrove

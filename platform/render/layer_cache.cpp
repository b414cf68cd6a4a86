#include "platform/render/layer_cache.h"

#include <cmath>

namespace kestrove {

namespace {

bool sameLinear(const Matrix& a, const Matrix& b) {
  constexpr double kEps = 1e-9;
  return std::abs(a.a - b.a) < kEps && std::abs(a.b - b.b) < kEps && std::abs(a.c - b.c) < kEps &&
         std::abs(a.d - b.d) < kEps;
}

// A shift by a whole number of pixels, or nothing (a fractional shift would resample).
std::optional<int> wholeShift(double from, double to) {
  const double shift = to - from;
  const double whole = std::round(shift);
  if (std::abs(shift - whole) > 1e-3 || std::abs(whole) > 1e7) return std::nullopt;
  return static_cast<int>(whole);
}

bool sameGlow(const std::optional<GlowFilter>& kept, const GlowFilter* now) {
  if (kept.has_value() != (now != nullptr)) return false;
  if (!now) return true;
  return kept->color == now->color && kept->alpha == now->alpha && kept->blurX == now->blurX &&
         kept->blurY == now->blurY && kept->strength == now->strength &&
         kept->quality == now->quality && kept->inner == now->inner &&
         kept->knockout == now->knockout;
}

}  // namespace

KeptLayer* LayerCache::find(const LayerSpec& spec, uint64_t frame, int& dx, int& dy) {
  const auto it = layers_.find(spec.clipId);
  if (it == layers_.end()) return nullptr;
  KeptLayer& kept = it->second;
  if (kept.contentKey != spec.contentKey || !sameLinear(kept.device, spec.device) ||
      !sameGlow(kept.glow, spec.glow) || kept.glowScale != spec.glowScale) {
    return nullptr;
  }
  const auto sx = wholeShift(kept.device.tx, spec.device.tx);
  const auto sy = wholeShift(kept.device.ty, spec.device.ty);
  if (!sx || !sy) return nullptr;
  dx = *sx;
  dy = *sy;
  kept.lastUsed = frame;
  return &kept;
}

void LayerCache::store(uint64_t clipId, KeptLayer layer, uint64_t frame) {
  forget(clipId);
  layer.lastUsed = frame;
  used_ += layer.bytes;
  layers_[clipId] = layer;
  // Over budget: drop the rasters unused the longest, never the one just made.
  while (used_ > budget_ && layers_.size() > 1) {
    auto oldest = layers_.end();
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
      if (it->first == clipId) continue;
      if (oldest == layers_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    forget(oldest->first);
  }
}

void LayerCache::forget(uint64_t clipId) {
  const auto it = layers_.find(clipId);
  if (it == layers_.end()) return;
  used_ -= it->second.bytes;
  layers_.erase(it);
}

void LayerCache::clear() {
  layers_.clear();
  used_ = 0;
}

}  // namespace kestrove

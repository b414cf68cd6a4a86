#include "platform/render/layer_cache.h"

#include <cmath>

#include "platform/render/render_keys.h"

namespace kestrove {

namespace {

// Where a raster sits within a pixel, to a thousandth: rasters at other fractions differ.
uint64_t fractionOf(double v) {
  return static_cast<uint64_t>(std::llround((v - std::floor(v)) * 1000));
}

// Everything a reusable raster must share with the layer, but its whole-pixel position.
uint64_t lookupKey(const LayerSpec& spec) {
  uint64_t h = spec.contentKey;
  const Matrix& m = spec.device;
  for (double v : {m.a, m.b, m.c, m.d, spec.glowScale}) mixKey(h, bitsOf(v));
  mixKey(h, fractionOf(m.tx));
  mixKey(h, fractionOf(m.ty));
  if (spec.glow) mixGlow(h, *spec.glow);
  return h;
}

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

}  // namespace

KeptLayer* LayerCache::find(const LayerSpec& spec, uint64_t frame, int& dx, int& dy, bool shown) {
  auto* kept = const_cast<KeptLayer*>(peek(spec, dx, dy));
  if (kept) {
    kept->lastUsed = frame;
    if (shown) {
      kept->lastShown = frame;
      seen(lookupKey(spec));
    }
  }
  return kept;
}

const KeptLayer* LayerCache::peek(const LayerSpec& spec, int& dx, int& dy) const {
  const auto it = layers_.find(lookupKey(spec));
  if (it == layers_.end()) return nullptr;
  const KeptLayer& kept = it->second;
  // The key is a hash: what it stands for is checked too.
  if (kept.contentKey != spec.contentKey || !sameLinear(kept.device, spec.device) ||
      !sameGlow(kept.glow, spec.glow) || kept.glowScale != spec.glowScale) {
    return nullptr;
  }
  const auto sx = wholeShift(kept.device.tx, spec.device.tx);
  const auto sy = wholeShift(kept.device.ty, spec.device.ty);
  if (!sx || !sy || (!kept.complete && (*sx || *sy))) return nullptr;
  dx = *sx;
  dy = *sy;
  return &kept;
}

void LayerCache::store(const LayerSpec& spec, std::unique_ptr<KeptRaster> raster, size_t bytes,
                       bool complete, uint64_t frame, bool shown) {
  const uint64_t key = lookupKey(spec);
  if (const auto it = layers_.find(key); it != layers_.end()) {
    used_ -= it->second.bytes;
    layers_.erase(it);
  }
  KeptLayer& kept = layers_[key];
  kept.contentKey = spec.contentKey;
  kept.device = spec.device;
  if (spec.glow) kept.glow = *spec.glow;
  kept.glowScale = spec.glowScale;
  kept.raster = std::move(raster);
  kept.complete = complete;
  kept.bytes = bytes;
  kept.lastUsed = frame;
  kept.lastShown = shown ? frame : 0;
  kept.spare = spec.spare;
  if (shown) seen(key);
  used_ += bytes;
  trim(key);
}

bool LayerCache::givenUp(const LayerSpec& spec) const {
  const auto it = evictedUnseen_.find(lookupKey(spec));
  return it != evictedUnseen_.end() && it->second >= kGiveUpAfter;
}

bool LayerCache::roomFor(size_t bytes, bool spare) const {
  size_t keeping = 0;
  for (const auto& [key, layer] : layers_)
    if (keepsRoom(layer) && (spare || !layer.spare)) keeping += layer.bytes;
  return keeping + bytes <= budget_;
}

void LayerCache::setBudget(size_t budgetBytes) {
  budget_ = budgetBytes;
  trim(0);
  evictedUnseen_.clear();
}

// Over budget: drop first the rasters that do not keep their room, then the spare ones,
// each unused the longest first; never the one just made.
void LayerCache::trim(uint64_t keep) {
  auto rank = [&](const KeptLayer& layer) { return !keepsRoom(layer) ? 0 : layer.spare ? 1 : 2; };
  auto before = [&](const KeptLayer& a, const KeptLayer& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a.lastUsed < b.lastUsed;
  };
  while (used_ > budget_ && !layers_.empty()) {
    auto oldest = layers_.end();
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
      if (keep && it->first == keep) continue;
      if (oldest == layers_.end() || before(it->second, oldest->second)) oldest = it;
    }
    if (oldest == layers_.end()) return;
    if (oldest->second.lastShown == 0) ++evictedUnseen_[oldest->first];
    used_ -= oldest->second.bytes;
    layers_.erase(oldest);
  }
}

void LayerCache::clear() {
  layers_.clear();
  evictedUnseen_.clear();
  used_ = 0;
}

}  // namespace kestrove

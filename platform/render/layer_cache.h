#pragma once
// Rasters of layers kept from earlier frames, found by what they show: the layer's content
// key (which never names a clip), its scale and rotation, its glow and the fraction of a
// pixel it sits at. A fresh clip showing the same content (a view visited again) finds the
// raster of the one before it, and a move by whole output pixels keeps it valid. Memory is
// bounded: past the budget the least recently used rasters go first. The rasters are the
// backend's own; the cache only holds them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/clip.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

// A backend's picture of one layer (its content and glow).
class KeptRaster {
 public:
  virtual ~KeptRaster() = default;
};

struct KeptLayer {
  uint64_t contentKey = 0;
  Matrix device;  // the layer's matrix when it was drawn
  std::optional<GlowFilter> glow;
  double glowScale = 1;
  std::unique_ptr<KeptRaster> raster;
  bool complete = true;  // false: cut at the output's edge, so only good where it was drawn
  size_t bytes = 0;
  uint64_t lastUsed = 0;
};

class LayerCache {
 public:
  explicit LayerCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The kept raster of this layer if it can be reused as drawn now, else null. The whole-
  // pixel shift from where it was drawn goes into `dx`, `dy`.
  KeptLayer* find(const LayerSpec& spec, uint64_t frame, int& dx, int& dy);
  // The same, leaving it unmarked as used: safe from several threads while nothing is stored.
  const KeptLayer* peek(const LayerSpec& spec, int& dx, int& dy) const;
  void store(const LayerSpec& spec, std::unique_ptr<KeptRaster> raster, size_t bytes, bool complete,
             uint64_t frame);
  void clear();
  // A new budget; rasters past it go at once.
  void setBudget(size_t budgetBytes);
  size_t bytes() const { return used_; }
  // Of the rasters last used in `frame` or later.
  size_t bytesUsedSince(uint64_t frame) const;
  size_t budget() const { return budget_; }
  size_t count() const { return layers_.size(); }

 private:
  void trim(uint64_t keep);
  size_t budget_;
  size_t used_ = 0;
  std::unordered_map<uint64_t, KeptLayer> layers_;  // by lookupKey
};

}  // namespace kestrove

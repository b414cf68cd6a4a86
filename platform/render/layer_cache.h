#pragma once
// Rasters of clips kept from earlier frames, one per clip, each valid for the content key
// and output scale it was drawn at and for moves by whole output pixels. Memory is
// bounded: past the budget the least recently used rasters go first. The rasters are the
// backend's own; the cache only decides which are kept and when one can be reused.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/clip.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

// A backend's raster of a layer (and of its glow); released with the kept layer.
class KeptRaster {
 public:
  virtual ~KeptRaster() = default;
};

struct KeptLayer {
  uint64_t contentKey = 0;
  Matrix device;  // the clip's matrix when it was drawn
  std::optional<GlowFilter> glow;
  double glowScale = 1;
  std::shared_ptr<KeptRaster> raster;
  size_t bytes = 0;
  uint64_t lastUsed = 0;
};

class LayerCache {
 public:
  explicit LayerCache(size_t budgetBytes) : budget_(budgetBytes) {}
  ~LayerCache() { clear(); }
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // The kept raster of this layer if it can be reused as drawn now, else null. The whole-
  // pixel shift from where it was drawn goes into `dx`, `dy`.
  KeptLayer* find(const LayerSpec& spec, uint64_t frame, int& dx, int& dy);
  void store(uint64_t clipId, KeptLayer layer, uint64_t frame);
  void forget(uint64_t clipId);
  void clear();
  size_t bytes() const { return used_; }
  size_t count() const { return layers_.size(); }

 private:
  size_t budget_;
  size_t used_ = 0;
  std::unordered_map<uint64_t, KeptLayer> layers_;
};

}  // namespace kestrove

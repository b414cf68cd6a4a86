#pragma once
// Rasters of layers kept from earlier frames, found by what they show: the layer's content
// key (which never names a clip), its scale and rotation, its glow and the fraction of a
// pixel it sits at. A fresh clip showing the same content (a view visited again) finds the
// raster of the one before it, and a move by whole output pixels keeps it valid. Memory is
// bounded: the rasters shown since one frame or used at all (drawn ahead) since another
// keep their room (the renderer's: those shown in the scene before the shown one, which a
// player may go back to, and those of this scene and drawn ahead from it), spare ones
// (quick to draw again) only from other spare ones; past the budget the rest go least
// recently used first. The rasters are the backend's own; the cache only holds them.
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
  uint64_t lastUsed = 0;   // drawn, composited or looked for
  uint64_t lastShown = 0;  // composited onto the output, or drawn to be
  bool spare = false;
};

class LayerCache {
 public:
  explicit LayerCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The kept raster of this layer if it can be reused as drawn now, else null. The whole-
  // pixel shift from where it was drawn goes into `dx`, `dy`. `shown`: for the output, not
  // for drawing ahead.
  KeptLayer* find(const LayerSpec& spec, uint64_t frame, int& dx, int& dy, bool shown = true);
  // The same, leaving it unmarked as used: safe from several threads while nothing is stored.
  const KeptLayer* peek(const LayerSpec& spec, int& dx, int& dy) const;
  void store(const LayerSpec& spec, std::unique_ptr<KeptRaster> raster, size_t bytes, bool complete,
             uint64_t frame, bool shown = true);
  void clear();
  // A new budget; rasters past it go at once.
  void setBudget(size_t budgetBytes);
  size_t bytes() const { return used_; }
  // Rasters shown in `shownSince` or later, or used in `usedSince` or later, keep their room.
  void keepRoomSince(uint64_t shownSince, uint64_t usedSince) {
    keepShownSince_ = shownSince;
    keepUsedSince_ = usedSince;
  }
  // Whether a raster of `bytes` fits beside those that keep their room from it: for a spare
  // one all of them, for another all but the spare ones.
  bool roomFor(size_t bytes, bool spare) const;
  size_t budget() const { return budget_; }
  size_t count() const { return layers_.size(); }

 private:
  void trim(uint64_t keep);
  bool keepsRoom(const KeptLayer& layer) const {
    return layer.lastShown >= keepShownSince_ || layer.lastUsed >= keepUsedSince_;
  }
  size_t budget_;
  size_t used_ = 0;
  uint64_t keepShownSince_ = 0, keepUsedSince_ = 0;
  std::unordered_map<uint64_t, KeptLayer> layers_;  // by lookupKey
};

}  // namespace kestrove

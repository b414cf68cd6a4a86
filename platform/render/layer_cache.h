#pragma once
// Rasters of layers kept from earlier frames, found by what they show: the layer's content
// key (which never names a clip), its scale and rotation, its glow and the fraction of a
// pixel it sits at. A fresh clip showing the same content (a view visited again) finds the
// raster of the one before it, and a move by whole output pixels keeps it valid. Memory is
// bounded: the rasters shown since one frame or used at all (drawn ahead) since another
// keep their room (startScene: those of the last two screens, shown or drawn ahead from
// them, so that turning back and forth between two screens throws out nothing either
// needs), spare ones (quick to draw again) only from other spare ones; past the budget the
// rest go least recently used first. A layer whose rasters drawn ahead keep going before they are
// shown is given up: not drawn ahead again until it is shown or the budget changes (each time it
// would only throw out what the screens around it need). The rasters are the backend's own; the
// cache only holds them.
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
  // A new screen is shown from `firstFrame`: the rasters used since the screen before it was
  // first shown (on the output, or drawn ahead from either screen: a close-up and the view
  // under it, which Down shows again, two views a player turns between) keep their room;
  // older ones give way.
  void startScene(uint64_t firstFrame) {
    keepRoomSince(sceneStart_, sceneStart_);
    sceneStart_ = firstFrame;
  }
  // Rasters shown in `shownSince` or later, or used in `usedSince` or later, keep their room.
  void keepRoomSince(uint64_t shownSince, uint64_t usedSince) {
    keepShownSince_ = shownSince;
    keepUsedSince_ = usedSince;
  }
  // Whether a raster of `bytes` fits beside those that keep their room from it: for a spare
  // one all of them, for another all but the spare ones.
  bool roomFor(size_t bytes, bool spare) const;
  // Whether this layer's rasters drawn ahead went, unseen, kGiveUpAfter times since it was
  // last shown: drawing it ahead again would throw out what the one after it needs.
  bool givenUp(const LayerSpec& spec) const;
  static constexpr int kGiveUpAfter = 2;
  size_t budget() const { return budget_; }
  size_t count() const { return layers_.size(); }

 private:
  void trim(uint64_t keep);
  void seen(uint64_t key) { evictedUnseen_.erase(key); }
  bool keepsRoom(const KeptLayer& layer) const {
    return layer.lastShown >= keepShownSince_ || layer.lastUsed >= keepUsedSince_;
  }
  size_t budget_;
  size_t used_ = 0;
  uint64_t keepShownSince_ = 0, keepUsedSince_ = 0;
  uint64_t sceneStart_ = 0;                          // the shown screen's first frame
  std::unordered_map<uint64_t, KeptLayer> layers_;   // by lookupKey
  std::unordered_map<uint64_t, int> evictedUnseen_;  // by lookupKey: rasters drawn ahead that
                                                     // went before they were shown
};

}  // namespace kestrove

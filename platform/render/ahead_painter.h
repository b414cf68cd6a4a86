#pragma once
// Draws ahead, into a backend's kept rasters, the still art of a screen the game may show
// next (Runtime::screensAhead): placed under its parent as the shown tree's records place
// it, so that the rasters match those of the screen when it is shown. The screen has change
// records of its own, so that the shown tree's stay as they are. Every renderer shares it.
#include <cstdint>

#include "platform/display/runtime.h"
#include "platform/render/change_tracker.h"
#include "platform/render/region.h"
#include "platform/render/scene_painter.h"

namespace kestrove {

class AheadPainter {
 public:
  // `shown`: the records of the tree on the output, drawn through `backend` too.
  AheadPainter(DrawBackend& backend, const ChangeTracker& shown)
      : shown_(shown), tracker_(backend, shown), painter_(backend, tracker_) {}
  ~AheadPainter() { tracker_.reset(); }
  AheadPainter(const AheadPainter&) = delete;
  AheadPainter& operator=(const AheadPainter&) = delete;

  // Kept rasters for up to `maxLayers` of the screen's still art, on an output of `output`
  // pixels. Returns how many it made (0: nothing left for this screen, or its parent was
  // not drawn).
  int prepare(const ScreenAhead& screen, const IntRect& output, int maxLayers,
              const ScenePainter::RoomFor& roomFor, ScenePainter::Worth worth);
  // The next prepare places its screen afresh (the output was drawn anew).
  void forget() { root_ = 0; }

 private:
  const ChangeTracker& shown_;
  ChangeTracker tracker_;
  ScenePainter painter_;
  uint64_t root_ = 0, revision_ = 0;
  Matrix base_;
};

}  // namespace kestrove

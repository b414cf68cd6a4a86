#pragma once
// What the window draws while the game is idle, one raster a step. First what is dear to
// draw for its size: the shown screen's still layers, then the still art of the screens the
// game names as next (Runtime::screensAhead). Then, while the budget has room, the rest of
// them as spare rasters, which give their room to dear ones first. So when a screen and
// those around it do not all fit, what would take longest to draw again is kept.
#include <cstddef>
#include <vector>

#include "platform/display/runtime.h"
#include "platform/render/stage_renderer.h"

namespace kestrove {

class DrawAhead {
 public:
  // `screensAhead` false: the shown screen's layers only.
  explicit DrawAhead(StageRenderer& renderer, bool screensAhead = true)
      : renderer_(renderer), screensAhead_(screensAhead) {}

  // The renderer drew a frame of the shown screen: its layers are looked at again, and on
  // a new scene the screens ahead are asked for afresh.
  void frameDrawn(bool newScene);
  // Makes at most one raster for the game `runtime` runs; false once nothing is left until
  // the next frame.
  bool step(Runtime& runtime);

 private:
  static constexpr int kPasses = 2;  // dear rasters, then spare ones
  StageRenderer& renderer_;
  const bool screensAhead_;
  bool shownPending_[kPasses] = {true, true};
  std::vector<ScreenAhead> ahead_;
  bool asked_ = false;                  // ahead_ holds the game's answer for this scene
  size_t aheadNext_[kPasses] = {0, 0};  // per pass, the first screen ahead not done
};

}  // namespace kestrove

#pragma once
// What the window draws while the game is idle, one raster a step. First what is dear to
// draw for its size: the shown screen's still layers, then the still art of the screens the
// game names as next (Runtime::screensAhead). Then, while the budget has room, the rest of
// them as spare rasters, which give their room to dear ones first. So when a screen and
// those around it do not all fit, what would take longest to draw again is kept. The same
// rule for every renderer: the window's and the page's.
#include <cstddef>
#include <vector>

#include "platform/display/runtime.h"
#include "platform/render/scene_painter.h"

namespace kestrove {

// A renderer that draws ahead.
class AheadRenderer {
 public:
  virtual ~AheadRenderer() = default;
  // Kept rasters for up to `maxLayers` still, costly clips of the last rendered frame that
  // have none (of `worth`). Returns how many it made (0: nothing left until the tree
  // changes).
  virtual int prepare(const Clip& stage, ScenePainter::Worth worth, int maxLayers) = 0;
  // Kept rasters for up to `maxLayers` of the still art of a screen the game may show next.
  // Returns how many it made (0: nothing left for this screen, or its parent was not drawn).
  virtual int prepareAhead(const ScreenAhead& screen, ScenePainter::Worth worth, int maxLayers) = 0;
};

class DrawAhead {
 public:
  // `screensAhead` false: the shown screen's layers only.
  explicit DrawAhead(AheadRenderer& renderer, bool screensAhead = true)
      : renderer_(renderer), screensAhead_(screensAhead) {}

  // The renderer drew a frame of the shown screen: its layers are looked at again, and on
  // a new scene the screens ahead are asked for afresh.
  void frameDrawn(bool newScene);
  // Makes at most one raster for the game `runtime` runs; false once nothing is left until
  // the next frame.
  bool step(Runtime& runtime);

 private:
  static constexpr int kPasses = 2;  // dear rasters, then spare ones
  AheadRenderer& renderer_;
  const bool screensAhead_;
  bool shownPending_[kPasses] = {true, true};
  std::vector<ScreenAhead> ahead_;
  bool asked_ = false;                  // ahead_ holds the game's answer for this scene
  size_t aheadNext_[kPasses] = {0, 0};  // per pass, the first screen ahead not done
};

}  // namespace kestrove

/*
 * Spends idle time on one raster per step, finishing the dear pass over the shown screen and the
 * screens ahead before the spare pass begins. A drawn frame reopens only the shown screen's work,
 * unless the scene is new.
 */
#include "platform/render/draw_ahead.h"

namespace kestrove {

void DrawAhead::frameDrawn(bool newScene) {
  for (bool& pending : shownPending_) pending = true;
  if (!newScene) return;
  ahead_.clear();
  asked_ = false;
  for (size_t& next : aheadNext_) next = 0;
}

bool DrawAhead::step(Runtime& runtime) {
  for (int pass = 0; pass < kPasses; ++pass) {
    const auto worth = pass == 0 ? ScenePainter::Worth::Dear : ScenePainter::Worth::Any;
    if (shownPending_[pass]) {
      if (renderer_.prepare(*runtime.stage(), worth, 1) > 0) return true;
      shownPending_[pass] = false;
    }
    if (!screensAhead_) continue;
    if (!asked_) {
      ahead_ = runtime.screensAhead();
      asked_ = true;
    }
    // Advances the stored index by reference, so the next step resumes at this screen.
    for (size_t& next = aheadNext_[pass]; next < ahead_.size(); ++next)
      if (renderer_.prepareAhead(ahead_[next], worth, 1) > 0) return true;
  }
  return false;
}

}  // namespace kestrove

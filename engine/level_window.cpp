// The close-up window `IN_WIN_PAN`: frame k shows window k, "empty" none. It opens from a
// press on its item (PAN_DOWN_FUN), closes with `CloseBtn`, and uses its item up once
// everything it waits for has been taken.
#include "engine/level_clip_names.h"
#include "engine/level_engine.h"

namespace kestrove {

int LevelEngine::openWindow() const {
  const ClipPtr& window = state_.GME_IW_CLIP;
  if (!window || window->currentLabel() == "empty") return 0;
  return window->currentFrame();
}

void LevelEngine::IN_WIN_PAN_FUN() {
  const ClipPtr& window = state_.GME_IW_CLIP;
  if (!window) return;
  for (int k = 1; k <= state_.GME_IN_WIN_ARR.size(); ++k) {
    const std::string label = "a" + std::to_string(k);
    window->setFrameAction(label, guarded([this, k, label] {
                             const ClipPtr& w = state_.GME_IW_CLIP;
                             w->gotoAndStop(label);
                             tell(def_.words.window(k));
                             if (auto content = w->findChild("in_" + std::to_string(k))) {
                               def_.scripts->runWindowScript(*this, k, content);
                             }
                           }));
  }
}

void LevelEngine::CLOSE_BTN_FUN() {
  state_.GME_IN_WIN_PRESSED = false;
  state_.GME_IN_WIN_NUM = 0;
  if (auto close = findChild(level_clip::CloseBtn)) close->setVisible(false);
  if (state_.GME_IW_CLIP) state_.GME_IW_CLIP->gotoAndStop("empty");
  tellWhere();  // back where the window was opened
}

void LevelEngine::IN_WIN_OBJ_FUN() {
  const int k = openWindow();
  if (!state_.GME_IN_WIN_OBJ_ARR.has(k)) return;
  const WindowDef& when = state_.GME_IN_WIN_OBJ_ARR[k];
  int met = 0;
  for (size_t j = 0; j < when.kinds.size() && j < when.values.size(); ++j) {
    const int item = when.values[j];
    if (when.kinds[j] == 0 && state_.OBJECTTAKE_ARR.has(item) && state_.taken(item)) ++met;
  }
  if (met != 0 && met == static_cast<int>(when.kinds.size()))
    OBJECT_SPLICE_FUN(state_.GME_IN_WIN_ARR[k]);
}

}  // namespace kestrove

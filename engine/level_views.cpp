// Room views, the direction buttons with the two-step Down, and the zoom spots: arming a
// view's spots, zooming in, re-zooming after a continue and deciding when a spot is done.
#include <algorithm>

#include "engine/level_clip_names.h"
#include "engine/level_engine.h"

namespace kestrove {

namespace {

ClipPtr spotIn(const ClipPtr& view, int spot) {
  return view ? view->findChild("m" + std::to_string(spot)) : nullptr;
}

}  // namespace

void LevelEngine::CLIP_FUN(int view) {
  GAME_LEVEL_->gotoAndStop("a" + std::to_string(view));
  state_.GME_FRAME = GAME_LEVEL_->currentFrame();
  takeChromeClips();
  BTN_VISIBLE_FUN();
  const ViewDef& def = def_.view(state_.GME_FRAME);
  const ClipPtr clip = findViewClip(state_.GME_FRAME);
  if (state_.GME_TOPCOUNT > 0) {
    // A game saved while zoomed: that spot comes back zoomed; the others wait for Down.
    state_.GME_CLIP = spotIn(clip, state_.GME_TOPCOUNT);
    ZOOM_RE_SET_FUN(clip);
  } else {
    ZOOM_CALL_FUN(clip, def.firstSpot, def.lastSpot);
  }
  std::vector<int> scripted;
  for (int n = def.firstSpot; n <= def.lastSpot; ++n) scripted.push_back(n);
  scripted.insert(scripted.end(), def.extraScriptSpots.begin(), def.extraScriptSpots.end());
  std::sort(scripted.begin(), scripted.end());
  scripted.erase(std::unique(scripted.begin(), scripted.end()), scripted.end());
  for (int n : scripted) {
    const ClipPtr spot = spotIn(clip, n);
    if (state_.Z_CLIP.has(n)) state_.Z_CLIP[n] = spot;
    if (spot) def_.scripts->runSpotScript(*this, n, spot);
  }
  if (!def.viewPickups.empty()) SINGLE_OBJECT_PROC_FUN(clip, def.viewPickups);
  HINT_HOME_FUN();
  tellWhere();
}

void LevelEngine::BTN_PROCESS_FUN() {
  for (int i = 1; i <= 4; ++i) {
    const ClipPtr& button = state_.GME_VIS_BTNARR[i];
    if (!button) continue;
    button->fields.num = i;
    button->setButtonMode(true);
    button->on(PointerEventType::Tap, "BTN_PROC_ARR",
               guardedListener([this](const PointerEvent& e) {
                 BTN_PROC_ARR(e.currentTarget ? e.currentTarget->fields.num : 0);
               }));
  }
}

void LevelEngine::BTN_PROC_ARR(int num) {
  if (num == 1 || num == 2) {
    state_.GME_TOPCOUNT = 0;
    const std::string& target = state_.GME_LBLARR[state_.GME_FRAME][num];
    if (!target.empty()) GAME_LEVEL_->gotoAndStop(target);
  } else if (num == 4) {
    DOWN_SET_FUN();
  }
}

void LevelEngine::BTN_VISIBLE_FUN() {
  const bool zoomed = state_.GME_TOPCOUNT > 0;
  const bool onView =
      state_.GME_BTNARR.has(state_.GME_FRAME) && !state_.GME_BTNARR[state_.GME_FRAME].empty();
  for (int i = 1; i <= 3; ++i) {
    if (const ClipPtr& b = state_.GME_VIS_BTNARR[i]) {
      b->setVisible(!zoomed && onView && state_.GME_BTNARR[state_.GME_FRAME][i] == 1);
    }
  }
  if (const ClipPtr& down = state_.GME_VIS_BTNARR[4]) down->setVisible(zoomed);
  // The close button shows exactly while a window is open, so every open window can be
  // closed, whatever the player did since opening it.
  if (auto close = findChild(level_clip::CloseBtn)) {
    close->setVisible(openWindow() != 0);
    armButton(close, "CLOSE_BTN_FUN", [this] { CLOSE_BTN_FUN(); });
  }
}

void LevelEngine::DOWN_SET_FUN() {
  if (state_.DOWN_CLIP) {
    // An open lock face closes first; the spot stays zoomed.
    const ClipPtr face = std::move(state_.DOWN_CLIP);
    state_.DOWN_CLIP = nullptr;
    face->gotoAndStop("a1");
    return;
  }
  if (const ClipPtr spot = state_.GME_CLIP) {
    if (Clip* parent = spot->parent()) {
      const int last = std::max(0, parent->numChildren() - 1);
      parent->setChildIndex(*spot, std::clamp(state_.GME_ID, 0, last));
    }
    spot->gotoAndStop(1);
  }
  state_.GME_TOPCOUNT = 0;
  state_.GME_ID = 0;
  state_.GME_CLIP = nullptr;
  BTN_VISIBLE_FUN();
  // The level clip shows the view's frame, so attaching again runs the view's action once
  // more when this callback ends: its spots are armed afresh and their scripts run again.
  CLIP_PROCESS_FUN();
}

void LevelEngine::ZOOM_CALL_FUN(const ClipPtr& view, int first, int last) {
  if (state_.GME_TOPCOUNT != 0 || !view) return;
  for (int n = first; n <= last; ++n) {
    const ClipPtr spot = spotIn(view, n);
    if (!spot) continue;
    spot->stop();
    spot->fields.num = n;
    spot->fields.ind = view->childIndex(*spot);
    ZOOM_CHECK_FUN(n);
    if (state_.COMPLETE_ARR[n] == 0) {
      spot->setButtonMode(true);
      spot->on(PointerEventType::Tap, "ZOOM_PRESS_FUN",
               guardedListener([this](const PointerEvent& e) {
                 if (e.currentTarget) ZOOM_PRESS_FUN(e.currentTarget);
               }));
    } else {
      spot->setButtonMode(false);
      spot->off(PointerEventType::Tap, "ZOOM_PRESS_FUN");
    }
  }
}

void LevelEngine::ZOOM_CHECK_FUN(int spot) {
  const Table<Condition>& refs = state_.completion[spot];
  int met = 0;
  for (const Condition& c : refs) met += state_.conditionValue(c) == 1 ? 1 : 0;
  if (met != 0 && met == refs.size()) state_.COMPLETE_ARR[spot] = 1;
}

void LevelEngine::ZOOM_PRESS_FUN(const ClipPtr& spot) {
  state_.GME_CLIP = spot;
  spot->setButtonMode(false);
  spot->off(PointerEventType::Tap,
            "ZOOM_PRESS_FUN");  // taps inside the close-up must not zoom again
  spot->gotoAndStop(2);
  state_.GME_TOPCOUNT = spot->fields.num;
  state_.GME_ID = spot->fields.ind;
  spot->bringToFront();
  BTN_VISIBLE_FUN();
  tell(def_.words.closeUp(state_.GME_TOPCOUNT));
}

void LevelEngine::ZOOM_RE_SET_FUN(const ClipPtr& /*view*/) {
  const ClipPtr spot = state_.GME_CLIP;
  if (!spot) return;
  spot->setButtonMode(false);
  spot->off(PointerEventType::Tap, "ZOOM_PRESS_FUN");
  spot->gotoAndStop(2);
  spot->bringToFront();  // GME_ID keeps the saved index, so Down puts it back where it was
  BTN_VISIBLE_FUN();
}

}  // namespace kestrove

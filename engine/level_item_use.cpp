// Item use by drag and drop: the press that starts a drag (or opens a close-up window), the
// drag image following the finger, and on release the rule interpreter: the rule's kind
// selects a handler, which tries the rule's target entries in order; the first whose guard
// holds sets its flag and starts its target's animation.
#include "engine/level_clip_names.h"
#include "engine/level_engine.h"
#include "engine/room_sounds.h"

namespace kestrove {

namespace {

constexpr double kFollow = 0.8;  // of the remaining distance, once per displayed frame
constexpr Point kParked{1000, 0};
constexpr double kStageW = 800, kStageH = 480;

std::string closeUpName(int spot) { return "m" + std::to_string(spot) + "_1"; }

}  // namespace

int LevelEngine::draggedItem() const {
  return state_.GME_DRAG_CLIP ? state_.GME_DRAG_CLIP->fields.num : 0;
}

void LevelEngine::PAN_DOWN_FUN(const ClipPtr& md) {
  state_.GME_DRAG_CLIP = md;
  state_.GME_IN_WIN_PRESSED = false;
  state_.GME_IN_WIN_NUM = 0;
  const int n = md->fields.num;
  if (!state_.OBJECT_PROC_ARR.has(n)) return;
  const bool homeOpen = shell_.flags().HOME_PRESSED;

  // A window item opens its window when no other window is open.
  const ClipPtr& window = state_.GME_IW_CLIP;
  for (int k = 1; window && k <= state_.GME_IN_WIN_ARR.size(); ++k) {
    const bool free = window->currentLabel() == "empty" || window->currentFrame() == k;
    if (state_.GME_IN_WIN_ARR[k] == n && free && !homeOpen) {
      state_.GME_IN_WIN_PRESSED = true;
      state_.GME_IN_WIN_NUM = k;
      break;
    }
  }
  if (state_.GME_IN_WIN_PRESSED) {
    window->gotoAndStop(state_.GME_IN_WIN_NUM);  // runs the window's action
    if (auto close = findChild(level_clip::CloseBtn)) close->setVisible(true);
    return;
  }

  if (!state_.OBJECT_PROC_ARR[n].draggable() || homeOpen || !state_.GME_CAL_CLIP) return;
  state_.PAN_PRESSED = true;
  state_.GME_CAL_CLIP->gotoAndStop(n);
  const Point finger = GAME_LEVEL_->pointerPosition();
  state_.GME_CAL_CLIP->setPosition(finger.x, finger.y);
  md->setVisible(false);
  GAME_LEVEL_->on(PointerEventType::EnterFrame, "PAN_ENTER_FUN",
                  guardedListener([this](const PointerEvent&) { PAN_ENTER_FUN(); }));
  // On the stage, so that a release anywhere (outside every clip, off the room) ends the drag.
  runtime().stage()->on(PointerEventType::Release, "PAN_UP_FUN",
                        guardedListener([this](const PointerEvent&) { PAN_UP_FUN(); }));
}

void LevelEngine::PAN_ENTER_FUN() {
  const ClipPtr& image = state_.GME_CAL_CLIP;
  if (!state_.PAN_PRESSED || !image) return;
  const Point finger = GAME_LEVEL_->pointerPosition();
  const double x = image->x() + kFollow * (finger.x - image->x());
  const double y = image->y() + kFollow * (finger.y - image->y());
  image->setPosition(x, y);
  if (x >= kStageW || x <= 0 || y >= kStageH || y <= 0) {
    // At the stage's edge the drag is cancelled; the release that follows finds no target.
    state_.PAN_PRESSED = false;
    parkDragImage();
    if (state_.GME_DRAG_CLIP) state_.GME_DRAG_CLIP->setVisible(true);
  }
}

void LevelEngine::PAN_UP_FUN() {
  state_.PAN_PRESSED = false;
  const int n = draggedItem();
  const int handler = state_.OBJECT_PROC_ARR.has(n) ? state_.OBJECT_PROC_ARR[n].handler() : 0;
  if (handler == 1) MC_HIT_FUN();
  if (handler == 2) IW_HIT_FUN();
  parkDragImage();
  GAME_LEVEL_->off(PointerEventType::EnterFrame, "PAN_ENTER_FUN");
  runtime().stage()->off(PointerEventType::Release, "PAN_UP_FUN");
}

void LevelEngine::parkDragImage() {
  if (const ClipPtr& image = state_.GME_CAL_CLIP) {
    image->gotoAndStop(1);
    image->setPosition(kParked.x, kParked.y);
  }
}

bool LevelEngine::overlapsHitZone(const ClipPtr& target) const {
  if (!target || !state_.GME_CAL_CLIP) return false;
  const ClipPtr zone = target->findChild(level_clip::hitMc);
  return zone && state_.GME_CAL_CLIP->hitTestObject(*zone);
}

bool LevelEngine::sceneGuard(const UseRule& rule, int i) const {
  const int spot = rule.targets[i];
  const ClipPtr& zoomed = state_.GME_CLIP;
  if (state_.GME_TOPCOUNT != spot || !zoomed || zoomed->currentFrame() != 2) return false;
  const ClipPtr closeUp = zoomed->findChild(closeUpName(spot));
  return closeUp && closeUp->currentLabel() == rule.L[i] && overlapsHitZone(closeUp) &&
         openWindow() == 0 && state_.HIT_ID_ARR[rule.F[i]] == 0;
}

bool LevelEngine::viewGuard(const UseRule& rule, int i) const {
  if (GAME_LEVEL_->currentFrame() != rule.V[i] || state_.GME_TOPCOUNT != 0) return false;
  const ClipPtr view = findViewClip(rule.V[i]);
  const ClipPtr spot = view ? view->findChild("m" + std::to_string(rule.targets[i])) : nullptr;
  return spot && spot->currentLabel() == rule.L[i] && overlapsHitZone(spot) && openWindow() == 0 &&
         state_.HIT_ID_ARR[rule.F[i]] == 0;
}

bool LevelEngine::windowGuard(const UseRule& rule, int i) const {
  const int w = rule.targets[i];
  if (openWindow() != w || !state_.GME_IW_CLIP) return false;
  const ClipPtr content = state_.GME_IW_CLIP->findChild("in_" + std::to_string(w));
  return content && content->currentLabel() == rule.L[i] && overlapsHitZone(content) &&
         state_.HIT_ID_ARR[rule.F[i]] == 0;
}

// A rule with one target uses its item up; with more, the item stays hidden in the panel
// until the target's script shows it again or uses it up.
void LevelEngine::useUp(const UseRule& rule) {
  if (!rule.usesItemUp()) return;
  if (state_.GME_DRAG_CLIP) state_.GME_DRAG_CLIP->setVisible(true);
  OBJECT_SPLICE_FUN(draggedItem());
}

void LevelEngine::MC_HIT_FUN() {
  const UseRule rule = state_.OBJECT_PROC_ARR[draggedItem()];  // a copy: effects may run scripts
  for (int i = 1; i <= rule.entries(); ++i) {
    const bool view = rule.kind == RuleKind::ViewSpot;
    if (view ? !viewGuard(rule, i) : !sceneGuard(rule, i)) continue;
    state_.HIT_ID_ARR[rule.F[i]] = 1;
    tell(def_.words.usedOnSpot(draggedItem(), rule.targets[i]));
    shell_.playSound(room_sound::Place);
    if (view) {
      DisabledFunc();
      const ClipPtr spot =
          findViewClip(rule.V[i])->findChild("m" + std::to_string(rule.targets[i]));
      spot->gotoAndPlay(spot->currentFrame() + 1);
      useUp(rule);
      return;
    }
    const ClipPtr closeUp = state_.GME_CLIP->findChild(closeUpName(rule.targets[i]));
    if (rule.kind == RuleKind::ZoomSpot) {
      DisabledFunc();
      closeUp->gotoAndPlay(closeUp->currentFrame() + 1);
      useUp(rule);
      return;
    }
    // Part placing: the part shows on the face; the face moves on once the whole group is there.
    if (auto part = closeUp->findChild("s_" + std::to_string(draggedItem())))
      part->setVisible(true);
    useUp(rule);
    bool group = true;
    for (int g : rule.G) group = group && state_.HIT_ID_ARR[g] == 1;
    if (group) {
      state_.HIT_ID_ARR[rule.C[i]] = 1;
      DisabledFunc();
      closeUp->gotoAndPlay(closeUp->currentFrame() + 1);
    }
    return;
  }
  shell_.playSound(room_sound::Refuse);
  if (state_.GME_DRAG_CLIP) state_.GME_DRAG_CLIP->setVisible(true);  // back to its slot
}

void LevelEngine::IW_HIT_FUN() {
  const UseRule rule = state_.OBJECT_PROC_ARR[draggedItem()];
  for (int i = 1; i <= rule.entries(); ++i) {
    if (!windowGuard(rule, i)) continue;
    state_.HIT_ID_ARR[rule.F[i]] = 1;
    tell(def_.words.usedOnWindow(draggedItem(), rule.targets[i]));
    shell_.playSound(room_sound::Place);
    DisabledFunc();
    const ClipPtr content = state_.GME_IW_CLIP->findChild("in_" + std::to_string(rule.targets[i]));
    content->gotoAndPlay(content->currentFrame() + 1);
    useUp(rule);
    return;
  }
  shell_.playSound(room_sound::Refuse);
  if (state_.GME_DRAG_CLIP) state_.GME_DRAG_CLIP->setVisible(true);
}

}  // namespace kestrove

// The inventory panel: its item clips and layout, scrolling in pages of 399 pixels, picking
// an item up (a 0.2 s scroll to the top and a 0.5 s flight into the panel) and using one up.
#include <algorithm>
#include <cmath>

#include "engine/level_clip_names.h"
#include "engine/level_engine.h"
#include "engine/room_sounds.h"

namespace kestrove {

namespace {

constexpr double kPage = 399;      // five slots
constexpr double kLowest = -3192;  // eight pages down
constexpr double kStepSeconds = 0.5;
constexpr double kToTopSeconds = 0.2;
constexpr double kFlightSeconds = 0.5;
constexpr Point kFlightEnd{735, 95};  // slot nn0 on the stage
constexpr Point kParked{1000, 800};

// The page the content is on or passing: a scroll step always starts from a page, so the
// panel comes to rest on one even when a step interrupts another tween of its y.
double nearestPage(double y) { return std::clamp(std::round(y / kPage) * kPage, kLowest, 0.0); }

}  // namespace

void LevelEngine::OBJECT_DRAG_FUN() {
  for (int n = 1; n <= def_.GME_TOTAL; ++n) {
    const ClipPtr md = findItemClip(n);
    if (!md) continue;
    md->fields.num = n;
    md->setButtonMode(true);
    md->on(PointerEventType::Press, "PAN_DOWN_FUN", guardedListener([this](const PointerEvent& e) {
             if (e.currentTarget) PAN_DOWN_FUN(e.currentTarget);
           }));
  }
}

void LevelEngine::OBJECT_INIT_FUN() {
  for (int n = 1; n <= def_.GME_TOTAL; ++n) {
    if (const ClipPtr md = findItemClip(n)) {
      md->fields.dx = md->x();
      md->fields.dy = md->y();
    }
  }
}

void LevelEngine::SCROLL_FUN() {
  armButton(findChild(level_clip::PAN_MC_Up_Arr), "Up_Arr_FUN", [this] { Up_Arr_FUN(); });
  armButton(findChild(level_clip::PAN_MC_Down_Arr), "Down_Arr_FUN", [this] { Down_Arr_FUN(); });
}

void LevelEngine::OBJECT_PROC_FUN() {
  state_.GME_ARRAY.clear();
  for (int n = 1; n <= def_.GME_TOTAL; ++n) {
    if (state_.taken(n)) state_.GME_ARRAY.insert(state_.GME_ARRAY.begin(), n);
  }
  OBJ_ARRANGE_FUN();
}

void LevelEngine::OBJ_ARRANGE_FUN() {
  if (!state_.GME_PAN_CLIP) return;
  for (size_t k = 0; k < state_.GME_ARRAY.size(); ++k) {
    const ClipPtr md = findItemClip(state_.GME_ARRAY[k]);
    const ClipPtr slot = state_.GME_PAN_CLIP->findChild("nn" + std::to_string(k));
    if (md && slot) md->setPosition(slot->x(), slot->y());
  }
}

void LevelEngine::SINGLE_OBJECT_PROC_FUN(const ClipPtr& container, const std::vector<int>& items) {
  if (!container) return;
  for (int n : items) {
    const ClipPtr target = container->findChild("obj" + std::to_string(n) + "_0");
    if (!target || !state_.OBJECTTAKE_ARR.has(n)) continue;
    if (state_.taken(n)) {
      target->setVisible(false);
      continue;
    }
    target->setButtonMode(true);
    target->fields.num = n;
    target->on(PointerEventType::Tap, "S_CLIP_FUN", guardedListener([this](const PointerEvent& e) {
                 if (e.currentTarget) S_CLIP_FUN(e.currentTarget);
               }));
  }
}

void LevelEngine::S_CLIP_FUN(const ClipPtr& target) {
  const int n = target->fields.num;
  if (!state_.OBJECTTAKE_ARR.has(n)) return;
  shell_.playSound(room_sound::Take);
  target->setVisible(false);
  state_.OBJECTTAKE_ARR[n][1] = 1;
  tell(def_.words.took(n));
  IN_WIN_OBJ_FUN();  // taking what an open window waits for uses the window's item up
  if (!state_.inInventory(n)) state_.GME_ARRAY.insert(state_.GME_ARRAY.begin(), n);
  if (const ClipPtr& image = state_.GME_CAL_CLIP) {
    image->gotoAndStop(n);
    const Point finger = GAME_LEVEL_->pointerPosition();
    image->setPosition(finger.x, finger.y);
    scrollTo(0);
    runtime().tween(image, kFlightEnd.x, kFlightEnd.y, kFlightSeconds, Easing::SineIn,
                    guarded([this] { zoomfun1(); }));
  } else {
    zoomfun1();
  }
}

void LevelEngine::zoomfun1() {
  if (state_.GME_CAL_CLIP) state_.GME_CAL_CLIP->setPosition(kParked.x, kParked.y);
  EnabledFunc();
  OBJ_ARRANGE_FUN();  // only now does the new item show in nn0 and the others move down
}

void LevelEngine::OBJECT_SPLICE_FUN(int item) {
  auto& inv = state_.GME_ARRAY;
  const auto it = std::find(inv.begin(), inv.end(), item);
  if (it == inv.end()) return;
  if (const ClipPtr md = findItemClip(item)) md->setPosition(md->fields.dx, md->fields.dy);
  inv.erase(it);
  OBJ_ARRANGE_FUN();
}

// A pick-up's scroll to the top: no input lock and no completion.
void LevelEngine::scrollTo(double y) {
  if (state_.GME_PAN_CLIP) runtime().tween(state_.GME_PAN_CLIP, std::nullopt, y, kToTopSeconds);
}

void LevelEngine::Up_Arr_FUN() {
  const ClipPtr& content = state_.GME_PAN_CLIP;
  if (!content) return;
  const double page = nearestPage(content->y());
  if (page <= kLowest) return;
  DisabledFunc();
  runtime().tween(content, std::nullopt, page - kPage, kStepSeconds, Easing::Default,
                  guarded([this] { EnabledFunc(); }));
}

void LevelEngine::Down_Arr_FUN() {
  const ClipPtr& content = state_.GME_PAN_CLIP;
  if (!content) return;
  const double page = nearestPage(content->y());
  if (page >= 0) return;
  DisabledFunc();
  runtime().tween(content, std::nullopt, page + kPage, kStepSeconds, Easing::Default,
                  guarded([this] { EnabledFunc(); }));
}

}  // namespace kestrove

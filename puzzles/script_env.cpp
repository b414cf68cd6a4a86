/*
 * Gives puzzle scripts their access to clips, timers and flags. Callbacks passed to at, arm and
 * delay go through guard, which drops them once the object watched by `alive_` is gone. A null
 * clip or an absent label is skipped quietly.
 */
#include "puzzles/script_env.h"

namespace kestrove {

std::function<void()> ScriptEnv::guard(std::function<void()> fn) const {
  // Captures the weak handle and not `this`, so the callback may outlive this ScriptEnv.
  return [alive = alive_, fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

void ScriptEnv::at(const ClipPtr& clip, std::string_view lbl, std::function<void()> fn) const {
  if (!clip || !clip->frameOfLabel(lbl)) return;
  clip->setFrameAction(lbl, guard(std::move(fn)));
}

void ScriptEnv::arm(const ClipPtr& clip, const std::string& key,
                    std::function<void()> onTap) const {
  if (!clip) return;
  clip->setButtonMode(true);
  auto run = guard(std::move(onTap));
  clip->on(PointerEventType::Tap, key, [run](const PointerEvent&) { run(); });
}

void ScriptEnv::disarm(const ClipPtr& clip, const std::string& key) {
  if (!clip) return;
  clip->setButtonMode(false);
  // The key must be the one given to arm, or the handler stays attached.
  clip->off(PointerEventType::Tap, key);
}

void ScriptEnv::delay(double ms, std::function<void()> fn) const {
  engine_->delay(ms, guard(std::move(fn)));
}

void ScriptEnv::setFlag(int k) const {
  // Zero, negative and unlisted numbers are ignored, so a row may pass 0 for no flag.
  if (k > 0 && state().HIT_ID_ARR.has(k)) state().HIT_ID_ARR[k] = 1;
}

bool ScriptEnv::holds(const Progress& p) const {
  switch (p.kind) {
    case Progress::Kind::Flag:
      return flagSet(p.number);
    case Progress::Kind::Taken:
      return p.number > 0 && state().taken(p.number);
    case Progress::Kind::None:
      return false;
  }
  return false;
}

void ScriptEnv::offer(const ClipPtr& container, const Items& items) const {
  if (container && !items.empty()) engine_->SINGLE_OBJECT_PROC_FUN(container, items);
}

std::string label(int j) { return "a" + std::to_string(j); }

}  // namespace kestrove

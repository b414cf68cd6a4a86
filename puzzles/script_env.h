#pragma once
// What every hotspot script works with: the level engine it runs in, and a liveness token
// of the scripts object. Frame actions, tap handlers, delays and tween completions are
// stored on clips that may outlive the level controller, so each one is wrapped to do
// nothing once the scripts (owned by the controller's level definition) are gone. Clips
// are captured weakly (ClipRef): a clip holding an action that holds the clip would never
// be freed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/level_engine.h"
#include "platform/display/clip.h"
#include "puzzles/spot_table.h"

namespace kestrove {

using ClipRef = std::weak_ptr<Clip>;

class ScriptEnv {
 public:
  ScriptEnv(LevelEngine& engine, std::weak_ptr<void> alive)
      : engine_(&engine), alive_(std::move(alive)) {}

  LevelEngine& engine() const { return *engine_; }
  LevelState& state() const { return engine_->state(); }

  // `fn` wrapped so that it runs only while the scripts live.
  std::function<void()> guard(std::function<void()> fn) const;
  // Attaches `fn` at `label` of `clip` (guarded). A label the clip lacks is skipped: the
  // content check reports it, the game goes on.
  void at(const ClipPtr& clip, std::string_view label, std::function<void()> fn) const;
  // A tap zone: shown as a button with the tap handler `key`; disarming removes both.
  void arm(const ClipPtr& clip, const std::string& key, std::function<void()> onTap) const;
  static void disarm(const ClipPtr& clip, const std::string& key);
  void delay(double ms, std::function<void()> fn) const;

  bool flagSet(int k) const { return k > 0 && state().flagSet(k); }
  void setFlag(int k) const;
  bool holds(const Progress& p) const;  // a flag or taken mark that is 1; None never holds
  void lockInput() const { engine_->DisabledFunc(); }
  void play(std::string_view sound) const { engine_->shell().playSound(sound); }
  void unlockInput() const { engine_->EnabledFunc(); }
  void offer(const ClipPtr& container, const Items& items) const;

 private:
  LevelEngine* engine_;
  std::weak_ptr<void> alive_;
};

// "a<j>": the labels of every state chain.
std::string label(int j);

}  // namespace kestrove

#pragma once
// A running fixture level for the hotspot script tests: the real runtime and level engine
// on tests/fixtures/puzzles/ content, a stand-in shell, and the steps a player takes (tap
// a clip, zoom a spot, Down, turn to a view, use an item, open a window, continue a save).
#include <functional>
#include <memory>
#include <string>

#include "engine/level_engine.h"
#include "platform/display/runtime.h"
#include "platform/services/doubles/service_doubles.h"
#include "tests/support/fake_shell.h"

namespace kestrove {

struct PuzzleShell : FakeShell {
  using FakeShell::FakeShell;
  int endOfLevelStarts = 0;  // `ADS_SUBCLIP` played from "a2"
};

class PuzzleHarness {
 public:
  PuzzleHarness();  // a new game, showing view "a1"
  ~PuzzleHarness();

  Runtime& rt() { return *runtime_; }
  LevelEngine& engine() { return *engine_; }
  LevelState& state() { return engine_->state(); }
  PuzzleShell& shell() { return *shell_; }
  ClipPtr level() const { return level_; }
  ClipPtr spot(int n) const;      // `m<n>` in the view shown
  ClipPtr closeUp(int n) const;   // `m<n>_1`
  ClipPtr roomClip(int n) const;  // `m<n>_2`
  ClipPtr window(int k) const;    // `in_<k>`

  bool flag(int k) { return state().flagSet(k); }
  void setFlag(int k);            // as a clue found elsewhere would
  bool tap(const ClipPtr& clip);  // false: nothing of it could be hit (hidden or covered)
  void tapTimes(const ClipPtr& clip, int times);
  void settle();  // until no clip plays, no tween runs, no delay is pending
  void wait(double ms) { runtime_->advance(ms); }
  void view(int v);  // arrive at view "a<v>" (nothing zoomed)
  void zoom(int n);  // tap spot n and settle
  void down();       // tap Down and settle
  // What a matching zoom-spot rule does: the flag set, input locked, the close-up played on.
  void useItemOn(int spot, int flag);
  void useItemInWindow(int k, int flag);
  void openWindow(int k);
  void give(int item);                       // the item taken and in the inventory
  void continueSaved();                      // save, leave, come back and continue
  void releaseEngine() { engine_.reset(); }  // the shell lets the controller go

 private:
  void startEngine();
  void useItemAndPlayOn(int flag, const std::function<ClipPtr()>& target);
  void standInEndOfLevel();
  template <class F>
  void run(F fn) {
    runtime_->run(fn);
  }

  std::unique_ptr<Runtime> runtime_;
  ServiceDoubles doubles_;
  std::unique_ptr<PuzzleShell> shell_;
  ClipPtr level_;
  std::shared_ptr<LevelEngine> engine_;
};

}  // namespace kestrove

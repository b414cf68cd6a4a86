#pragma once
// The runtime: the display tree's root, the one virtual clock and the input dispatcher.
// Everything runs on one thread. Each callback (tap handler, timer step, frame tick,
// tween completion, platform notice) runs to completion, then the deferred frame
// actions of rule 3 (see clip.h) run, repeating until no clip is marked.
//
// One tick, in this order (runtime_clock.cpp runs the phases):
//   0. deferred actions of clips marked by code that ran outside any callback
//   1. due one-shot delays and repeating timers, in time order (ties: in order started);
//      timers started during this phase wait for the next tick
//   2. queued pointer input (press, move, release; taps from press and release)
//   3. playing clips advance one frame (a clip at its last frame goes on at frame 1), in the
//      order the clips were created (parents before their children)
//   4. per-frame (EnterFrame) listeners, in the same order
//   5. tweens step; finished tweens call their completion (a tween started in this tick
//      takes its first step in the next)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/model.h"
#include "platform/display/clip.h"

namespace kestrove {

enum class Easing { Default, SineIn };  // Default: quadratic ease-out

// A screen the game may show next (a neighbouring view, a close-up), for the renderer to draw
// its still art ahead while the game is idle: `root`, a clip of a fresh tree that is not on
// the stage (`tree` keeps it alive), stands where it would stand as a child of `parent`, a
// clip on the stage, placed by its own matrix.
struct ScreenAhead {
  ClipPtr tree;
  ClipPtr root;
  ClipPtr parent;
};

// Cancellable handle of a repeating timer. Cancelling twice, or after the runtime is gone,
// is harmless. Destroying the handle does not cancel the timer.
class TimerHandle {
 public:
  TimerHandle() = default;
  void cancel();
  bool active() const;

 private:
  friend class Runtime;
  struct State;
  std::shared_ptr<State> state_;
};

class Runtime {
 public:
  explicit Runtime(std::shared_ptr<const Library> library);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Library& library() const { return *library_; }
  // The stage: a clip with no symbol whose one child is the main timeline; its listeners
  // see every event that bubbles up, release included.
  ClipPtr stage() const;
  // Creates the main timeline (instance of library().mainSymbol) under the stage.
  ClipPtr start();
  ClipPtr mainTimeline() const;
  // A fresh instance of a symbol, not attached anywhere (for tests and overlays).
  ClipPtr instantiate(std::string_view symbol);

  // Time -----------------------------------------------------------------------------------
  double nowMs() const;
  double frameMs() const;  // 1000 / fps
  uint64_t tickCount() const;
  void tick();              // one frame: advance the clock by frameMs and run the tick
  void advance(double ms);  // run every tick due within the next `ms` milliseconds
  // When the next tick would do anything: now + frameMs while clips play, tweens run or
  // per-frame listeners exist; otherwise the tick of the earliest timer; nullopt if idle.
  std::optional<double> nextWakeMs() const;
  // When the next tick would do anything but handle queued pointer input, which waits for
  // whichever tick comes next.
  std::optional<double> nextScheduledMs() const;
  // Fast-forward over idle ticks to `ms` (the frontend's wall clock), running what is due.
  void advanceTo(double ms);
  // Runs the next tick due by `ms`, if any (false if none is): empty ticks before it are
  // skipped, so after an idle spell the clock resumes at `ms` and queued input is handled
  // there. The window runs one per frame it draws.
  bool stepTo(double ms);

  // A one-shot delay, never cancelled once started. If `owner` is given and has expired by
  // then, the delay is skipped. It runs in the first tick at or after its due time, so at
  // 30 fps a 50 ms delay runs at 66.7 ms and a 120 ms one at 133.3 ms: input is handled and
  // the stage drawn only at ticks, so running it between ticks would change nothing a player
  // sees or can tap, and would break the fixed order of a tick (docs/clock.md).
  void delay(double ms, std::function<void()> fn, std::weak_ptr<void> owner = {});
  // A repeating timer: first at now + ms, then every ms (at least 1 ms); several steps may
  // run in one tick when the interval is shorter than a frame.
  TimerHandle every(double ms, std::function<void()> fn, std::weak_ptr<void> owner = {});
  // Tween x and/or y to targets over `seconds`; a new tween of a property of the same clip
  // replaces the running one (whose completion then never runs). The tween holds the clip
  // weakly: a clip that leaves the tree ends its tween without completion.
  void tween(const ClipPtr& clip, std::optional<double> x, std::optional<double> y, double seconds,
             Easing easing = Easing::Default, std::function<void()> onComplete = {});
  bool tweening(const Clip& clip) const;
  size_t pendingDelays() const;
  size_t activeTweens() const;
  // What keeps the game busy for the replay runner's `settle`: playing clips (other than
  // those of symbols that play by themselves), tweens and pending one-shot delays.
  std::vector<std::string> busyReasons() const;

  // Input ----------------------------------------------------------------------------------
  // Pointer events in stage coordinates, handled at the next tick's input phase. How one
  // gesture is delivered (P: the press target, R: the release target; "nothing" is the stage):
  //   down on P        Press bubbles from P up to the stage (dropped, and P forgotten, while
  //                    the input lock is on and P is inside the main timeline)
  //   move             the pointer position only
  //   up on R          Release reaches the bubble chains of R and of P (each clip once) and the
  //                    stage, lock or no lock, wherever the pointer is
  //   up on R == P     then Tap bubbles from P (dropped while the lock is on, as Press)
  //   up on R != P     no Tap
  // The button a press landed in (P, or the nearest clip P lies in that shows as a button)
  // shows pressed while the pointer is down and over it: it returns when the pointer moves
  // off it and again when it comes back, and at the release. A press the lock drops shows
  // nothing.
  void pointerDown(Point stage);
  void pointerMove(Point stage);
  void pointerUp(Point stage);
  Point pointer() const;
  bool pointerIsDown() const;
  // The button shown pressed now, or null.
  ClipPtr pressedButton() const;
  // Whether the clip under the pointer, or one it lies in, shows as a button (the frontend
  // shows the hand cursor).
  bool pointerOverButton() const;
  // The topmost clip that takes input at the point (masks, visibility, mouseEnabled,
  // mouseChildren respected; the input lock is not consulted here).
  ClipPtr hitTest(Point stage) const;
  // The input lock: while on, nothing inside the main timeline takes taps or presses.
  // Releases still reach their listeners.
  bool inputLocked() const;
  void setInputLocked(bool locked);

  // Runs `fn` as one callback: afterwards the deferred frame actions run. Platform notices
  // (keys, activation, network, adverts) enter the game through here.
  void run(const std::function<void()>& fn);

  // Change tracking: bumps on every visible change anywhere in the tree.
  uint64_t revision() const;

  // The screens the game may show next, most likely first, from `source` while `owner` lives
  // (a level in play names its neighbouring views and close-ups); none without one.
  void setScreensAhead(std::function<std::vector<ScreenAhead>()> source, std::weak_ptr<void> owner);
  std::vector<ScreenAhead> screensAhead() const;

 private:
  friend class Clip;
  friend class ClipInternals;
  struct Impl;
  std::shared_ptr<const Library> library_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrove

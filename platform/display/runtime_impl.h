#pragma once
// Private to the display tree: the runtime's state and the operations on clips that only
// the runtime performs (creating, advancing, destroying). Not for game code.
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/runtime.h"

namespace kestrove {

// The layer index of children added by code: they stay above the timeline's own.
inline constexpr int kCodeLayer = std::numeric_limits<int>::max();

struct TimerHandle::State {
  bool cancelled = false;
  bool finished = false;  // the runtime is gone
};

// Operations on a clip's private state that the runtime and the clip's own files share.
class ClipInternals {
 public:
  static ClipPtr makeInstance(Runtime& rt, const Symbol& symbol, const InstanceRef* ref);
  static ClipPtr makeTextField(Runtime& rt, const TextFieldRef& field);
  static ClipPtr makeStage(Runtime& rt);
  // Shows `frame` (rule 1 and 2 of clip.h) and sets playing.
  static void gotoFrame(Clip& c, int frame, bool play);
  // Brings every layer's display item to the clip's current frame (calls no game code).
  static void syncTimeline(Clip& c);
  static int itemOfLayer(const Clip& c, int layer);
  static DisplayItem makeItem(Clip& c, const Layer& layer, int keyframe);
  static void placeFromTimeline(Clip& child, const Layer& layer, int keyframe, int frame);
  static void advance(Clip& c);  // one frame of play
  static void setPlaying(Clip& c, bool playing);
  static void runAction(Clip& c, int frame);
  static void runMarkedAction(Clip& c, uint64_t markSerial);
  // A clip destroyed by its parent's timeline: detached and inert for good.
  static void kill(Clip& c);
  static void attachSubtree(Clip& c);  // now on the stage: start tracking what it plays
  static void detachSubtree(Clip& c);  // off the stage
  static void bump(Clip& c);           // something visible changed
  static void dispatch(Clip& c, const PointerEvent& event);
  static bool hasListenerOfType(const Clip& c, PointerEventType type);
  static void forget(Runtime& rt);  // for every clip: the runtime is gone
};

struct Runtime::Impl {
  explicit Impl(Runtime& rt) : self(rt) {}

  // Runs `fn` as one callback: when the outermost callback returns, the marked clips run
  // their deferred actions (rule 3).
  template <typename Fn>
  void callback(Fn&& fn) {
    ++depth;
    try {
      fn();
    } catch (...) {
      --depth;
      throw;
    }
    if (--depth == 0) drainMarks();
  }
  void drainMarks();
  void mark(Clip& c);
  void runTick();
  void runDueTimers();
  void stepTweens();
  void processInput();
  bool animating() const;                       // the next tick has something to do
  bool movesEveryFrame() const;                 // clips play, per-frame listeners or tweens run
  std::optional<double> nextTimerTick() const;  // the tick of the earliest live timer
  bool insideMainTimeline(const Clip& c) const;

  Runtime& self;
  ClipPtr stage, main;
  uint64_t nextClipId = 1;
  std::unordered_set<Clip*> live;  // every clip of this runtime that has not been killed

  // What the tick visits, by clip id (the order clips were created: parents before their
  // children). Only clips on the stage are here.
  std::map<uint64_t, Clip*> playing;
  std::map<uint64_t, Clip*> enterFrame;

  struct Mark {
    std::weak_ptr<Clip> clip;
    uint64_t serial;
  };
  std::deque<Mark> marks;
  uint64_t serial = 0;  // bumps at every mark and every action run, to order them
  int depth = 0;        // callbacks running
  bool draining = false;

  double clockMs = 0;
  uint64_t ticks = 0;
  double frameMs = 1000.0 / 30;

  struct Timer {
    double intervalMs = 0;  // 0: a one-shot delay
    std::function<void()> fn;
    std::weak_ptr<void> owner;
    bool hasOwner = false;
    std::shared_ptr<TimerHandle::State> state;
  };
  std::map<std::pair<double, uint64_t>, Timer> timers;  // by (due time, order started)
  uint64_t timerOrder = 0;
  size_t oneShots = 0;

  struct Tween {
    std::weak_ptr<Clip> clip;
    std::optional<double> x0, x1, y0, y1;
    double startMs = 0, durationMs = 0;
    uint64_t startTick = 0;
    Easing easing = Easing::Default;
    std::function<void()> onComplete;
    bool alive = true;
  };
  std::list<Tween> tweens;

  struct PointerInput {
    enum class Kind { Down, Move, Up } kind;
    Point at;
  };
  std::vector<PointerInput> inputQueue;
  Point pointer;
  bool pointerDown = false;
  std::weak_ptr<Clip> pressTarget;
  std::weak_ptr<Clip> pressedButton;  // the button the press landed in, shown pressed or not
  void showPressed(bool shown);       // the pressed look of pressedButton on or off
  void followPressedButton();         // shown pressed while the pointer is over it
  bool inputLocked = false;

  uint64_t revision = 1;

  std::function<std::vector<ScreenAhead>()> screensAhead;
  std::weak_ptr<void> screensAheadOwner;
};

}  // namespace kestrove

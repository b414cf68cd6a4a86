// The virtual clock: the frame tick and its phases, delays, repeating timers and tweens.
#include <cmath>
#include <numbers>

#include "platform/display/runtime.h"
#include "platform/display/runtime_impl.h"

namespace kestrove {

namespace {

constexpr double kEpsilonMs = 1e-6;

// The phases of one tick, run top to bottom (runtime.h lists them for game code).
enum class Phase {
  Deferred,    // actions marked by code that ran outside any callback (rule 3)
  Timers,      // due delays and repeating timers, by due time, ties in the order started
  Input,       // queued pointer events
  Advance,     // playing clips move one frame, in the order the clips were created
  EnterFrame,  // per-frame listeners, in the order the clips were created
  Tweens,      // tweens step; finished ones call their completion
};
constexpr Phase kPhases[] = {Phase::Deferred, Phase::Timers,     Phase::Input,
                             Phase::Advance,  Phase::EnterFrame, Phase::Tweens};

bool hasOwner(const std::weak_ptr<void>& owner) {
  const std::weak_ptr<void> none;
  return owner.owner_before(none) || none.owner_before(owner);
}

double ease(Easing e, double t) {
  switch (e) {
    case Easing::SineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Easing::Default:
      break;
  }
  return 1 - (1 - t) * (1 - t);  // quadratic ease-out
}

// Snapshot of the ids in a tracking map: game code may start, stop or destroy clips meanwhile.
std::vector<uint64_t> idsOf(const std::map<uint64_t, Clip*>& m) {
  std::vector<uint64_t> ids;
  ids.reserve(m.size());
  for (const auto& [id, c] : m) ids.push_back(id);
  return ids;
}

}  // namespace

void Runtime::Impl::runTick() {
  for (Phase phase : kPhases) {
    switch (phase) {
      case Phase::Deferred:
        drainMarks();
        break;
      case Phase::Timers:
        runDueTimers();
        break;
      case Phase::Input:
        processInput();
        break;
      case Phase::Advance:
        for (uint64_t id : idsOf(playing)) {
          auto it = playing.find(id);
          if (it == playing.end()) continue;
          Clip& c = *it->second;
          callback([&] { ClipInternals::advance(c); });
        }
        break;
      case Phase::EnterFrame:
        for (uint64_t id : idsOf(enterFrame)) {
          auto it = enterFrame.find(id);
          if (it == enterFrame.end()) continue;
          ClipPtr c = it->second->shared_from_this();
          ClipInternals::dispatch(*c, {PointerEventType::EnterFrame, c, c, pointer});
        }
        break;
      case Phase::Tweens:
        stepTweens();
        break;
    }
  }
}

void Runtime::Impl::runDueTimers() {
  // Timers started while this phase runs wait for a later tick, so a zero delay cannot loop;
  // a repeating timer keeps its place in the order and may catch up within the phase.
  const uint64_t startedBefore = timerOrder;
  auto nextDue = [&] {
    for (auto j = timers.begin(); j != timers.end() && j->first.first <= clockMs + kEpsilonMs; ++j)
      if (j->first.second < startedBefore) return j;
    return timers.end();
  };
  for (auto it = nextDue(); it != timers.end(); it = nextDue()) {
    auto node = timers.extract(it);
    Timer& timer = node.mapped();
    if (timer.intervalMs == 0) --oneShots;
    if (timer.state->cancelled) continue;
    if (timer.hasOwner && timer.owner.expired()) {
      timer.state->cancelled = true;  // its owner is gone
      continue;
    }
    std::function<void()> fn = timer.fn;
    if (timer.intervalMs > 0) {
      node.key().first += timer.intervalMs;
      timers.insert(std::move(node));
    }
    callback(fn);
  }
}

void Runtime::Impl::stepTweens() {
  if (tweens.empty()) return;
  // Tweens started during this step (by a completion) begin with the next tick.
  auto end = tweens.end();
  for (auto it = tweens.begin(); it != end; ++it) {
    Tween& t = *it;
    if (!t.alive || t.startTick == ticks) continue;
    ClipPtr c = t.clip.lock();
    if (!c || !c->attached()) {
      t.alive = false;  // its clip left the tree: no completion
      continue;
    }
    const double elapsed = clockMs - t.startMs;
    const bool done = t.durationMs <= 0 || elapsed >= t.durationMs - kEpsilonMs;
    const double k = done ? 1 : ease(t.easing, elapsed / t.durationMs);
    const double x = t.x0 ? *t.x0 + (*t.x1 - *t.x0) * k : c->x();
    const double y = t.y0 ? *t.y0 + (*t.y1 - *t.y0) * k : c->y();
    c->setPosition(x, y);
    if (done) {
      t.alive = false;
      if (auto fn = std::move(t.onComplete)) callback(fn);
    }
  }
  tweens.remove_if([](const Tween& t) { return !t.alive; });
}

bool Runtime::Impl::animating() const {
  return movesEveryFrame() || !inputQueue.empty() || !marks.empty();
}

bool Runtime::Impl::movesEveryFrame() const {
  if (!playing.empty() || !enterFrame.empty()) return true;
  for (const auto& t : tweens)
    if (t.alive) return true;
  return false;
}

std::optional<double> Runtime::Impl::nextTimerTick() const {
  for (const auto& [key, timer] : timers)
    if (!timer.state->cancelled) {
      // The tick that will run it: the first at or after its due time.
      const double tick = std::ceil(key.first / frameMs - 1e-9) * frameMs;
      return std::max(tick, static_cast<double>(ticks + 1) * frameMs);
    }
  return std::nullopt;
}

// Time API ------------------------------------------------------------------------------------

double Runtime::nowMs() const { return impl_->clockMs; }
double Runtime::frameMs() const { return impl_->frameMs; }
uint64_t Runtime::tickCount() const { return impl_->ticks; }

void Runtime::tick() {
  ++impl_->ticks;
  impl_->clockMs = std::max(impl_->clockMs, static_cast<double>(impl_->ticks) * impl_->frameMs);
  impl_->runTick();
}

void Runtime::advance(double ms) { advanceTo(impl_->clockMs + std::max(ms, 0.0)); }

std::optional<double> Runtime::nextWakeMs() const {
  if (impl_->animating()) return static_cast<double>(impl_->ticks + 1) * impl_->frameMs;
  return impl_->nextTimerTick();
}

std::optional<double> Runtime::nextScheduledMs() const {
  if (impl_->movesEveryFrame() || !impl_->marks.empty())
    return static_cast<double>(impl_->ticks + 1) * impl_->frameMs;
  return impl_->nextTimerTick();
}

void Runtime::advanceTo(double ms) {
  while (stepTo(ms)) {
  }
}

bool Runtime::stepTo(double ms) {
  Impl& im = *impl_;
  const auto lastTick = static_cast<uint64_t>(std::floor(ms / im.frameMs + 1e-9));
  if (im.ticks >= lastTick) {
    im.clockMs = std::max(im.clockMs, ms);
    return false;
  }
  if (const auto wake = nextScheduledMs(); !wake || *wake > (im.ticks + 1) * im.frameMs) {
    // Nothing moves until the next timer: skip the empty ticks in between. Input that came
    // meanwhile is handled at the present, not in a tick of the idle spell.
    uint64_t wakeTick = wake ? static_cast<uint64_t>(std::llround(*wake / im.frameMs)) : lastTick;
    wakeTick = std::min(wakeTick, lastTick);
    if (wakeTick > im.ticks + 1) im.ticks = wakeTick - 1;
  }
  tick();
  return true;
}

void Runtime::delay(double ms, std::function<void()> fn, std::weak_ptr<void> owner) {
  if (!fn) return;
  Impl::Timer t{0, std::move(fn), owner, hasOwner(owner), std::make_shared<TimerHandle::State>()};
  impl_->timers.emplace(std::make_pair(impl_->clockMs + std::max(ms, 0.0), impl_->timerOrder++),
                        std::move(t));
  ++impl_->oneShots;
}

TimerHandle Runtime::every(double ms, std::function<void()> fn, std::weak_ptr<void> owner) {
  TimerHandle handle;
  handle.state_ = std::make_shared<TimerHandle::State>();
  if (!fn) {
    handle.state_->cancelled = true;
    return handle;
  }
  const double interval = std::max(ms, 1.0);  // a zero interval would never let the tick end
  Impl::Timer t{interval, std::move(fn), owner, hasOwner(owner), handle.state_};
  impl_->timers.emplace(std::make_pair(impl_->clockMs + interval, impl_->timerOrder++),
                        std::move(t));
  return handle;
}

void Runtime::tween(const ClipPtr& clip, std::optional<double> x, std::optional<double> y,
                    double seconds, Easing easing, std::function<void()> onComplete) {
  if (!clip || !clip->runtime_) return;
  for (auto& t : impl_->tweens) {
    if (!t.alive || t.clip.lock() != clip) continue;
    if ((x && t.x0) || (y && t.y0)) t.alive = false;  // replaced: its completion never runs
  }
  Impl::Tween t;
  t.clip = clip;
  if (x) t.x0 = clip->x(), t.x1 = *x;
  if (y) t.y0 = clip->y(), t.y1 = *y;
  t.startMs = impl_->clockMs;
  t.durationMs = std::max(seconds, 0.0) * 1000;
  t.startTick = impl_->ticks;
  t.easing = easing;
  t.onComplete = std::move(onComplete);
  impl_->tweens.push_back(std::move(t));
}

bool Runtime::tweening(const Clip& clip) const {
  for (const auto& t : impl_->tweens)
    if (t.alive && t.clip.lock().get() == &clip) return true;
  return false;
}

size_t Runtime::pendingDelays() const { return impl_->oneShots; }

size_t Runtime::activeTweens() const {
  size_t n = 0;
  for (const auto& t : impl_->tweens) n += t.alive;
  return n;
}

}  // namespace kestrove

// The runtime's life, the stage and main timeline, callbacks and the deferred actions of
// rule 3, and what keeps the game busy.
#include "platform/display/runtime.h"

#include <stdexcept>

#include "platform/display/runtime_impl.h"

namespace kestrove {

void TimerHandle::cancel() {
  // Only raises a flag in the state shared with the timer; a default-constructed handle has no
  // state and does nothing.
  if (state_) state_->cancelled = true;
}

bool TimerHandle::active() const { return state_ && !state_->cancelled && !state_->finished; }

Runtime::Runtime(std::shared_ptr<const Library> library)
    : library_(std::move(library)), impl_(std::make_unique<Impl>(*this)) {
  if (!library_) throw std::invalid_argument("Runtime needs a library");
  // The length of a frame in milliseconds: 25 fps gives 40.
  impl_->frameMs = 1000.0 / library_->stage.fps;
  impl_->stage = ClipInternals::makeStage(*this);
}

Runtime::~Runtime() {
  // Handles may outlive the runtime; this makes their active() return false.
  for (auto& [key, timer] : impl_->timers) timer.state->finished = true;
  ClipInternals::forget(*this);
}

void ClipInternals::forget(Runtime& rt) {
  // Game code may still hold clips: they become inert, and no parent pointer may outlive
  // the clip it points to.
  std::vector<ClipPtr> keep;
  // Strong references keep the clips alive through both loops, so clearing one clip's children
  // cannot free another that is still to be visited.
  for (Clip* c : rt.impl_->live)
    if (auto p = c->weak_from_this().lock()) keep.push_back(std::move(p));
  rt.impl_->live.clear();
  for (auto& c : keep) {
    c->runtime_ = nullptr;
    c->parent_ = nullptr;
    c->onStage_ = false;
    c->playing_ = false;
  }
  // A separate pass, because clearing these can release objects held by game code; by then no clip
  // refers to the runtime or a parent any more.
  for (auto& c : keep) {
    c->listeners_.clear();
    c->actions_.clear();
    c->display_.clear();
    c->displayLayer_.clear();
  }
}

ClipPtr Runtime::stage() const { return impl_->stage; }
ClipPtr Runtime::mainTimeline() const { return impl_->main; }

ClipPtr Runtime::start() {
  // A repeated call returns the existing timeline instead of building a second one.
  if (impl_->main) return impl_->main;
  const Symbol* sym = library_->find(library_->mainSymbol);
  if (!sym)
    throw std::invalid_argument("the main symbol \"" + library_->mainSymbol +
                                "\" is not in the library");
  impl_->main = ClipInternals::makeInstance(*this, *sym, nullptr);
  // The timeline is stored and named before it is attached, so code reached through addChild
  // already finds it complete.
  impl_->main->name_ = "root";
  impl_->stage->addChild(impl_->main);
  return impl_->main;
}

ClipPtr Runtime::instantiate(std::string_view symbol) {
  const Symbol* sym = library_->find(symbol);
  if (!sym) throw std::invalid_argument("no symbol \"" + std::string(symbol) + "\" in the library");
  return ClipInternals::makeInstance(*this, *sym, nullptr);
}

void Runtime::run(const std::function<void()>& fn) {
  if (fn) impl_->callback(fn);
}

uint64_t Runtime::revision() const { return impl_->revision; }

void Runtime::setScreensAhead(std::function<std::vector<ScreenAhead>()> source,
                              std::weak_ptr<void> owner) {
  impl_->screensAhead = std::move(source);
  impl_->screensAheadOwner = std::move(owner);
}

std::vector<ScreenAhead> Runtime::screensAhead() const {
  // The owner is checked at each call. An empty weak pointer counts as expired, so a source set
  // without an owner yields nothing.
  if (!impl_->screensAhead || impl_->screensAheadOwner.expired()) return {};
  return impl_->screensAhead();
}

bool Runtime::inputLocked() const { return impl_->inputLocked; }
void Runtime::setInputLocked(bool locked) { impl_->inputLocked = locked; }

// The weak reference lets a marked clip die before its turn, and the serial gives each marking its
// own number.
void Runtime::Impl::mark(Clip& c) { marks.push_back({c.weak_from_this(), ++serial}); }

void Runtime::Impl::drainMarks() {
  if (draining) return;  // actions run from here are callbacks too; one loop serves them all
  draining = true;
  try {
    // In marking order; actions run here may mark further clips, which join the queue.
    while (!marks.empty()) {
      Mark m = marks.front();
      // Taken off the queue before its action runs, so an action that throws is not met again by
      // the next drain.
      marks.pop_front();
      if (ClipPtr c = m.clip.lock(); c && c->runtime_) ClipInternals::runMarkedAction(*c, m.serial);
    }
  } catch (...) {
    // Left set, the flag would make every later drain return at once. Marks not yet reached stay
    // queued.
    draining = false;
    throw;
  }
  draining = false;
}

// The main timeline counts as inside itself; before start() there is none and the answer is false.
bool Runtime::Impl::insideMainTimeline(const Clip& c) const {
  for (const Clip* p = &c; p; p = p->parent_)
    if (p == main.get()) return true;
  return false;
}

std::vector<std::string> Runtime::busyReasons() const {
  std::vector<std::string> out;
  for (const auto& [id, c] : impl_->playing) {
    // Symbols that play by themselves may never stop, so counting them could keep the game busy
    // for good.
    if (c->symbol_ && c->symbol_->playsByItself) continue;
    out.push_back("clip \"" + c->path() + "\" is playing (frame " + std::to_string(c->frame_) +
                  " of " + std::to_string(c->totalFrames()) + ")");
  }
  for (const auto& t : impl_->tweens)
    if (ClipPtr c = t.clip.lock(); t.alive && c)
      out.push_back("clip \"" + c->path() + "\" is tweening");
  if (impl_->oneShots > 0) {
    double next = 0;
    for (const auto& [key, timer] : impl_->timers)
      if (timer.intervalMs == 0) {
        next = key.first;
        break;
      }
    out.push_back(std::to_string(impl_->oneShots) + " delay(s) pending, the next due at " +
                  std::to_string(static_cast<long long>(next)) + " ms");
  }
  return out;
}

}  // namespace kestrove

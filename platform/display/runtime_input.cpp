// Pointer input: the queue the frontend fills, hit testing and the dispatch of press,
// release and tap by the gesture table in runtime.h.
#include <algorithm>

#include "platform/display/hit_geometry.h"
#include "platform/display/runtime.h"
#include "platform/display/runtime_impl.h"

namespace kestrove {

namespace {

// The chain runs from the target up to its root and is fixed before any handler runs. Its shared
// pointers keep each clip alive while handlers detach or drop clips. A null target gives an empty
// chain.
std::vector<ClipPtr> bubbleChain(Clip* target) {
  std::vector<ClipPtr> chain;
  for (Clip* p = target; p; p = p->parent()) chain.push_back(p->shared_from_this());
  return chain;
}

// Nearest first, the target included, so a button nested in another wins over the outer one.
Clip* buttonOf(Clip* target) {
  for (Clip* p = target; p; p = p->parent())
    if (p->buttonMode()) return p;
  return nullptr;
}

}  // namespace

// Only queued: pointer() and pointerIsDown() keep their old values until processInput reaches the
// event.
void Runtime::pointerDown(Point stage) {
  impl_->inputQueue.push_back({Impl::PointerInput::Kind::Down, stage});
}
void Runtime::pointerMove(Point stage) {
  impl_->inputQueue.push_back({Impl::PointerInput::Kind::Move, stage});
}
void Runtime::pointerUp(Point stage) {
  impl_->inputQueue.push_back({Impl::PointerInput::Kind::Up, stage});
}
Point Runtime::pointer() const { return impl_->pointer; }
bool Runtime::pointerIsDown() const { return impl_->pointerDown; }

// Goes through the stage's display list from its end, so of two overlapping clips the later item
// wins. Items without a clip are skipped.
ClipPtr Runtime::hitTest(Point stage) const {
  const auto& items = impl_->stage->displayList();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->clip)
      if (Clip* t = hitTarget(*it->clip, stage)) return t->shared_from_this();
  return nullptr;
}

// Null also while the press is still held but the pointer has been dragged off the button.
ClipPtr Runtime::pressedButton() const {
  ClipPtr button = impl_->pressedButton.lock();
  return button && button->shownPressed() ? button : nullptr;
}

// Bumps only on a real change, so repeated moves over the same button cost no redraw.
void Runtime::Impl::showPressed(bool shown) {
  ClipPtr button = pressedButton.lock();
  if (!button || button->shownPressed_ == shown) return;
  button->shownPressed_ = shown;
  ClipInternals::bump(*button);
}

// Climbs from the hit clip through its parents, so a hit on a button's child counts as over the
// button.
void Runtime::Impl::followPressedButton() {
  ClipPtr button = pressedButton.lock();
  if (!button) return;
  bool over = false;
  for (ClipPtr c = self.hitTest(pointer); c && !over;
       c = c->parent() ? c->parent()->shared_from_this() : nullptr)
    over = c == button;
  showPressed(over);
}

bool Runtime::pointerOverButton() const {
  for (ClipPtr c = hitTest(impl_->pointer); c;
       c = c->parent() ? c->parent()->shared_from_this() : nullptr)
    if (c->buttonMode()) return true;
  return false;
}

void Runtime::Impl::processInput() {
  // Handlers may queue more input (tests do): that waits for the next tick.
  std::vector<PointerInput> queue;
  queue.swap(inputQueue);
  for (const auto& in : queue) {
    pointer = in.at;
    if (in.kind == PointerInput::Kind::Move) {
      if (pointerDown) followPressedButton();
      continue;
    }
    // Tested per event, after the handlers of earlier ones, so it sees what they changed. A miss
    // falls to the stage.
    ClipPtr hit = self.hitTest(in.at);
    Clip* target = hit ? hit.get() : stage.get();
    auto send = [&](Clip& to, PointerEventType type) {
      ClipInternals::dispatch(to, {type, target->shared_from_this(), nullptr, in.at});
    };
    if (in.kind == PointerInput::Kind::Down) {
      pointerDown = true;
      // Cleared before the lock check: a press refused by the lock leaves no target, so its
      // release cannot become a tap.
      pressTarget.reset();
      showPressed(false);
      pressedButton.reset();
      if (inputLocked && insideMainTimeline(*target)) continue;
      pressTarget = target->weak_from_this();
      if (Clip* button = buttonOf(target)) {
        pressedButton = button->weak_from_this();
        showPressed(true);
      }
      for (const ClipPtr& c : bubbleChain(target)) send(*c, PointerEventType::Press);
      continue;
    }
    pointerDown = false;
    // The look comes back before any handler runs, so a tap that changes the screen finds
    // the button as it was.
    showPressed(false);
    // Only after showPressed, which finds the button through this pointer.
    pressedButton.reset();
    ClipPtr press = pressTarget.lock();
    pressTarget.reset();
    // Press on A, release on its sibling B under P: B, P and P's ancestors come first, then A. P
    // hears the release once.
    std::vector<ClipPtr> reached = bubbleChain(target);
    if (press)
      for (const ClipPtr& c : bubbleChain(press.get()))
        if (std::find(reached.begin(), reached.end(), c) == reached.end()) reached.push_back(c);
    if (std::find(reached.begin(), reached.end(), stage) == reached.end()) reached.push_back(stage);
    for (const ClipPtr& c : reached) send(*c, PointerEventType::Release);
    // The lock is read after the Release handlers, so one that locks input also stops the tap.
    // Both ends must hit the very same clip; sharing a parent button is not enough.
    if (press && press.get() == target && !(inputLocked && insideMainTimeline(*target)))
      for (const ClipPtr& c : bubbleChain(target)) send(*c, PointerEventType::Tap);
  }
}

}  // namespace kestrove

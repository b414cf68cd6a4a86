// A clip's timeline: which keyframe each layer shows, the life of child instances across
// keyframe spans, moving between frames and the frame actions of rules 1 to 3 (clip.h).
#include <algorithm>
#include <stdexcept>

#include "platform/display/clip.h"
#include "platform/display/runtime_impl.h"

namespace kestrove {

namespace {

// The search stops at the first keyframe after `frame`, so the one before it is in force. With
// keyframes at 1, 5 and 9, frame 7 stops at index 2 and gives 1. Callers index with the result
// unchecked, so a layer needs a keyframe at or before the frame.
int keyframeAt(const Layer& layer, int frame) {
  // Keyframes are sorted and the first is at frame 1.
  auto it = std::upper_bound(layer.keyframes.begin(), layer.keyframes.end(), frame,
                             [](int f, const Keyframe& k) { return f < k.frame; });
  return static_cast<int>(it - layer.keyframes.begin()) - 1;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// The placement of a layer's instance on `frame`: the keyframe's, or between it and the next
// keyframe while a motion tween runs.
Placement placementAt(const Layer& layer, int k, int frame) {
  const Keyframe& kf = layer.keyframes[k];
  Placement p = kf.instance->placement;
  if (!kf.instance->tween || k + 1 >= static_cast<int>(layer.keyframes.size())) return p;
  const Keyframe& next = layer.keyframes[k + 1];
  const Placement& q = next.instance->placement;
  // keyframeAt picks the last keyframe at or before `frame`, so the divisor is positive and t
  // stays below 1. Between keyframes 10 and 20, frame 15 gives 0.5.
  const double t = static_cast<double>(frame - kf.frame) / (next.frame - kf.frame);
  return {lerp(p.x, q.x, t),
          lerp(p.y, q.y, t),
          lerp(p.scaleX, q.scaleX, t),
          lerp(p.scaleY, q.scaleY, t),
          lerp(p.rotation, q.rotation, t),
          lerp(p.alpha, q.alpha, t)};
}

std::string missingLabel(const Clip& c, std::string_view label) {
  const std::string where = c.path().empty() ? "the main timeline" : "\"" + c.path() + "\"";
  return where + " has no label \"" + std::string(label) + "\"";
}

}  // namespace

// Brings every layer's display item to the clip's current frame: keeps the live instance
// within a keyframe span (moving it if the timeline still places it), destroys it when
// the span ends and creates a fresh one when a span begins. Calls no game code.
void ClipInternals::syncTimeline(Clip& c) {
  if (!c.symbol_ || !c.runtime_) return;
  const auto& layers = c.symbol_->layers;
  // -1 means the layer has shown no keyframe yet, so the first sync builds its item. Later calls
  // keep the recorded values.
  c.layerKeyframe_.resize(layers.size(), -1);
  bool changed = false;
  for (size_t li = 0; li < layers.size(); ++li) {
    const Layer& layer = layers[li];
    const int k = keyframeAt(layer, c.frame_);
    const int old = c.layerKeyframe_[li];
    const Keyframe& kf = layer.keyframes[k];
    const int slot = itemOfLayer(c, static_cast<int>(li));
    // Keyframes that share a spanStart keep the same child, and with it the state that game code
    // gave it. A keyframe with only shapes does not qualify and is rebuilt below whenever the
    // index changes.
    if (old >= 0 && layer.keyframes[old].spanStart == kf.spanStart &&
        (kf.instance || kf.textField)) {
      if (slot >= 0 && kf.instance && c.display_[slot].clip)
        placeFromTimeline(*c.display_[slot].clip, layer, k, c.frame_);
      c.layerKeyframe_[li] = k;
      continue;
    }
    if (old == k) continue;
    c.layerKeyframe_[li] = k;
    changed = true;
    DisplayItem item = makeItem(c, layer, k);
    if (slot >= 0) {
      if (ClipPtr gone = c.display_[slot].clip) ClipInternals::kill(*gone);
      if (item.shapes || item.clip) {
        c.display_[slot] = item;
      } else {
        // displayLayer_ runs parallel to display_: the same index describes the same item, so both
        // must change together.
        c.display_.erase(c.display_.begin() + slot);
        c.displayLayer_.erase(c.displayLayer_.begin() + slot);
      }
    } else if (item.shapes || item.clip) {
      // Above every item of a lower layer, below the first of a higher one.
      auto pos = std::find_if(c.displayLayer_.begin(), c.displayLayer_.end(),
                              [&](int l) { return l > static_cast<int>(li); });
      // The index is taken once for both lists. With items of layers 0 and 3 present, layer 2 goes
      // in at index 1.
      const auto at = pos - c.displayLayer_.begin();
      c.display_.insert(c.display_.begin() + at, item);
      c.displayLayer_.insert(pos, static_cast<int>(li));
    }
    if (item.clip) {
      item.clip->parent_ = &c;
      // The new child built its own children while off the stage, so none of them is tracked yet.
      // This registers the whole subtree in one pass.
      if (c.onStage_) ClipInternals::attachSubtree(*item.clip);
    }
  }
  if (changed) ClipInternals::bump(c);
}

int ClipInternals::itemOfLayer(const Clip& c, int layer) {
  for (size_t i = 0; i < c.displayLayer_.size(); ++i)
    if (c.displayLayer_[i] == layer) return static_cast<int>(i);
  return -1;
}

DisplayItem ClipInternals::makeItem(Clip& c, const Layer& layer, int k) {
  const Keyframe& kf = layer.keyframes[k];
  DisplayItem item;
  // The item points into the symbol's keyframe rather than copying the shapes, so the library must
  // outlive it.
  if (!kf.shapes.empty()) item.shapes = &kf.shapes;
  if (kf.textField) item.clip = ClipInternals::makeTextField(*c.runtime_, *kf.textField);
  if (kf.instance) {
    // The loader checked that every instance names a symbol of the library.
    const Symbol* sym = c.runtime_->library().find(kf.instance->symbol);
    item.clip = ClipInternals::makeInstance(*c.runtime_, *sym, &*kf.instance);
    // makeInstance sets no placement. Placing by the current frame also puts a child created by a
    // jump into the middle of a tween at its interpolated position.
    placeFromTimeline(*item.clip, layer, k, c.frame_);
  }
  return item;
}

// Once placedByScript_ is set, the timeline no longer moves the child. An unchanged placement
// returns before the bump, so a resting clip does not count as a visible change.
void ClipInternals::placeFromTimeline(Clip& child, const Layer& layer, int k, int frame) {
  if (child.placedByScript_) return;
  const Placement p = placementAt(layer, k, frame);
  if (p.x == child.x_ && p.y == child.y_ && p.scaleX == child.scaleX_ &&
      p.scaleY == child.scaleY_ && p.rotation == child.rotation_ && p.alpha == child.alpha_)
    return;
  child.x_ = p.x;
  child.y_ = p.y;
  child.scaleX_ = p.scaleX;
  child.scaleY_ = p.scaleY;
  child.rotation_ = p.rotation;
  child.alpha_ = p.alpha;
  ClipInternals::bump(child);
}

ClipPtr ClipInternals::makeInstance(Runtime& rt, const Symbol& symbol, const InstanceRef* ref) {
  ClipPtr c(new Clip());
  // The id is taken before syncTimeline creates the children, so a parent's id is lower than
  // theirs. The tick walks its maps in id order and relies on this to visit parents first.
  c->id_ = rt.impl_->nextClipId++;
  c->runtime_ = &rt;
  c->symbol_ = &symbol;
  if (ref) {
    c->name_ = ref->name;
    c->mask_ = ref->mask;
  }
  rt.impl_->live.insert(c.get());
  // Only the flag is set here, since the clip is not on the stage yet; attachSubtree turns it into
  // an entry in the playing map.
  c->playing_ = symbol.playsByItself || symbol.playsOnce;
  ClipInternals::syncTimeline(*c);
  return c;
}

ClipPtr ClipInternals::makeTextField(Runtime& rt, const TextFieldRef& field) {
  ClipPtr c(new Clip());
  c->id_ = rt.impl_->nextClipId++;
  c->runtime_ = &rt;
  c->textField_ = &field;
  c->name_ = field.name;
  c->text_ = field.text;
  rt.impl_->live.insert(c.get());
  return c;
}

ClipPtr ClipInternals::makeStage(Runtime& rt) {
  ClipPtr c(new Clip());
  c->id_ = rt.impl_->nextClipId++;
  c->runtime_ = &rt;
  c->onStage_ = true;
  rt.impl_->live.insert(c.get());
  return c;
}

// The flag is remembered even off the stage, but only clips on the stage with more than one frame
// are tracked for the tick's advance phase.
void ClipInternals::setPlaying(Clip& c, bool playing) {
  c.playing_ = playing;
  if (!c.runtime_) return;
  auto& tracked = c.runtime_->impl_->playing;
  if (playing && c.onStage_ && c.totalFrames() > 1)
    tracked[c.id_] = &c;
  else
    tracked.erase(c.id_);
}

void ClipInternals::gotoFrame(Clip& c, int frame, bool play) {
  if (!c.runtime_ || !c.symbol_) return;
  frame = std::clamp(frame, 1, c.totalFrames());
  // This comes before the early return, so gotoAndPlay on the frame already shown still starts the
  // clip. Out-of-range frames were clamped: with 10 frames, 0 becomes 1 and 99 becomes 10.
  setPlaying(c, play);
  if (frame == c.frame_) return;  // rule 2: the frame already shown runs nothing
  c.frame_ = frame;
  ClipInternals::syncTimeline(c);
  runAction(c, frame);  // rule 1
}

void ClipInternals::advance(Clip& c) {
  if (!c.runtime_ || !c.playing_ || !c.symbol_) return;
  // A symbol that plays once rests on its last frame (from its arrival there, below).
  if (c.symbol_->playsOnce && c.frame_ >= c.totalFrames()) {
    setPlaying(c, false);
    return;
  }
  c.frame_ = c.frame_ >= c.totalFrames() ? 1 : c.frame_ + 1;
  ClipInternals::syncTimeline(c);
  // Stopping before the action runs lets the action have the last word, for instance by calling
  // gotoAndPlay(1).
  if (c.symbol_->playsOnce && c.frame_ == c.totalFrames()) setPlaying(c, false);
  runAction(c, c.frame_);
}

void ClipInternals::runAction(Clip& c, int frame) {
  if (!c.runtime_ || frame < 1 || frame > static_cast<int>(c.actions_.size())) return;
  auto& slot = c.actions_[frame - 1];
  if (!slot.fn) return;
  Runtime::Impl& rt = *c.runtime_->impl_;
  // Written before the callback, because the action may resize or clear actions_ and leave `slot`
  // dangling.
  slot.lastRun = ++rt.serial;
  std::shared_ptr<FrameAction> fn = slot.fn;  // the action may replace or remove itself
  ClipPtr keep = c.shared_from_this();        // and its clip may leave the tree meanwhile
  rt.callback([&] { (*fn)(); });
}

// Looks at the frame shown now, not the one shown when the mark was made. An action that has run
// since the mark is skipped: with mark serial 7, lastRun 5 runs and lastRun 8 does not.
void ClipInternals::runMarkedAction(Clip& c, uint64_t markSerial) {
  const int frame = c.frame_;
  if (frame > static_cast<int>(c.actions_.size())) return;
  const auto& slot = c.actions_[frame - 1];
  if (slot.fn && slot.lastRun < markSerial) runAction(c, frame);
}

// Detaches the whole subtree first, then kills the children before dropping them. A null runtime_
// marks the clip as dead: a second kill returns at once, and timeline calls on handles still held
// do nothing.
void ClipInternals::kill(Clip& c) {
  if (!c.runtime_) return;
  if (c.onStage_) detachSubtree(c);
  Runtime::Impl& rt = *c.runtime_->impl_;
  for (auto& item : c.display_)
    if (item.clip) kill(*item.clip);
  rt.live.erase(&c);
  // Dropping the handlers also breaks the cycles of handlers that captured their own clip.
  c.display_.clear();
  c.displayLayer_.clear();
  c.layerKeyframe_.clear();
  c.listeners_.clear();
  c.actions_.clear();
  c.playing_ = false;
  c.parent_ = nullptr;
  c.runtime_ = nullptr;
}

void ClipInternals::attachSubtree(Clip& c) {
  c.onStage_ = true;
  if (c.runtime_) {
    // Applies the remembered flag again, which works only because onStage_ is already true.
    setPlaying(c, c.playing_);
    if (hasListenerOfType(c, PointerEventType::EnterFrame))
      c.runtime_->impl_->enterFrame[c.id_] = &c;
  }
  for (auto& item : c.display_)
    if (item.clip) attachSubtree(*item.clip);
}

// Leaves playing_ alone, so a clip that is attached again resumes as it was.
void ClipInternals::detachSubtree(Clip& c) {
  c.onStage_ = false;
  if (c.runtime_) {
    c.runtime_->impl_->playing.erase(c.id_);
    c.runtime_->impl_->enterFrame.erase(c.id_);
  }
  for (auto& item : c.display_)
    if (item.clip) detachSubtree(*item.clip);
}

// Public timeline API -------------------------------------------------------------------------

void Clip::gotoAndStop(int frame) { ClipInternals::gotoFrame(*this, frame, false); }
void Clip::gotoAndPlay(int frame) { ClipInternals::gotoFrame(*this, frame, true); }

void Clip::gotoAndStop(std::string_view label) {
  auto f = frameOfLabel(label);
  // An unknown label throws before the frame or the playing state changes.
  if (!f) throw std::invalid_argument(missingLabel(*this, label));
  gotoAndStop(*f);
}

void Clip::gotoAndPlay(std::string_view label) {
  auto f = frameOfLabel(label);
  if (!f) throw std::invalid_argument(missingLabel(*this, label));
  gotoAndPlay(*f);
}

// A dead clip, or one without a symbol, has no timeline to run and stays stopped.
void Clip::play() { ClipInternals::setPlaying(*this, runtime_ != nullptr && symbol_ != nullptr); }
void Clip::stop() { ClipInternals::setPlaying(*this, false); }

// Unlike advance, this does not wrap: on the last frame it only stops.
void Clip::nextFrame() {
  if (frame_ < totalFrames())
    gotoAndStop(frame_ + 1);
  else
    stop();
}

void Clip::prevFrame() {
  if (frame_ > 1)
    gotoAndStop(frame_ - 1);
  else
    stop();
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }

std::string Clip::currentLabel() const {
  return symbol_ ? symbol_->labelAtOrBefore(frame_) : std::string();
}

const std::vector<FrameLabel>& Clip::labels() const {
  // Gives clips without a symbol an empty list that outlives the call, as a reference is returned.
  static const std::vector<FrameLabel> none;
  return symbol_ ? symbol_->labels : none;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
  return symbol_ ? symbol_->frameOfLabel(label) : std::nullopt;
}

void Clip::setFrameAction(int frame, FrameAction action) {
  if (!runtime_ || frame < 1 || frame > totalFrames()) return;
  // Grows only as far as needed: an action for frame 5 makes five slots, the first four possibly
  // empty. Readers therefore check the size first.
  if (static_cast<int>(actions_.size()) < frame) actions_.resize(frame);
  // Must be read before the move below, which leaves `action` in an unspecified state.
  const bool present = static_cast<bool>(action);
  actions_[frame - 1].fn = present ? std::make_shared<FrameAction>(std::move(action)) : nullptr;
  // The frame is already showing, so no arrival would run the new action; the mark defers it
  // instead.
  if (present && frame == frame_) runtime_->impl_->mark(*this);  // rule 3
}

void Clip::setFrameAction(std::string_view label, FrameAction action) {
  auto f = frameOfLabel(label);
  if (!f) throw std::invalid_argument(missingLabel(*this, label));
  setFrameAction(*f, std::move(action));
}

// A mark still pending then finds no slot in runMarkedAction and does nothing.
void Clip::clearFrameActions() { actions_.clear(); }

}  // namespace kestrove

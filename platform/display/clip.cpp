// A clip's place in the tree, its display state and its listeners.
#include "platform/display/clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/runtime_impl.h"

namespace kestrove {

namespace {

// For an unnamed clip this gives the symbol's name in parentheses. walk() compares name() alone,
// so such a step in a path() result does not lead back to the clip.
std::string displayName(const Clip& c) {
  if (!c.name().empty()) return c.name();
  return c.symbol() ? "(" + c.symbol()->name + ")" : "(text)";
}

// Splits "a/b/c"; empty steps ("a//b", a trailing '/') are skipped.
template <typename Fn>
const Clip* walk(const Clip* from, std::string_view path, Fn&& onMissing) {
  const Clip* at = from;
  size_t start = 0;
  // For "a//b" the steps are "a" (start 0), an empty one (start 2) and "b" (start 3); start then
  // becomes 5, past the size of 4, and the loop ends. A missing child makes `at` null, which ends
  // it too unless onMissing throws.
  while (at && start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, end - start);
    start = end + 1;
    if (step.empty()) continue;
    const Clip* next = nullptr;
    for (const auto& item : at->displayList())
      if (item.clip && item.clip->name() == step) {
        next = item.clip.get();
        break;
      }
    if (!next) onMissing(*at, step);
    at = next;
  }
  return at;
}

}  // namespace

Clip::~Clip() {
  // Children that game code still holds outlive their parent: they must not point at it.
  for (auto& item : display_)
    if (item.clip && item.clip->parent_ == this) item.clip->parent_ = nullptr;
  // A killed clip has a null runtime_ and was already taken out of these tables. For any other
  // clip the entries must go now, since they hold raw pointers to it.
  if (!runtime_) return;
  Runtime::Impl& rt = *runtime_->impl_;
  rt.live.erase(this);
  rt.playing.erase(id_);
  rt.enterFrame.erase(id_);
}

bool Clip::attached() const { return onStage_ && runtime_ != nullptr; }

std::string Clip::path() const {
  std::vector<const Clip*> chain;
  for (const Clip* p = this; p; p = p->parent_) {
    // The main timeline and the stage add no step, so the path of the main timeline itself is
    // empty and callers put words in its place.
    if (runtime_ && (p == runtime_->impl_->main.get() || p == runtime_->impl_->stage.get())) break;
    chain.push_back(p);
  }
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    out += (out.empty() ? "" : "/") + displayName(**it);
  return out;
}

ClipPtr Clip::findChild(std::string_view nameOrPath) const {
  const Clip* found = walk(this, nameOrPath, [](const Clip&, std::string_view) {});
  return found && found != this ? std::const_pointer_cast<Clip>(found->shared_from_this())
                                : nullptr;
}

ClipPtr Clip::child(std::string_view nameOrPath) const {
  const Clip* found = walk(this, nameOrPath, [&](const Clip& at, std::string_view step) {
    const std::string where = at.path().empty() ? "the main timeline" : "\"" + at.path() + "\"";
    throw std::runtime_error("no child \"" + std::string(step) + "\" in " + where +
                             " (looking up \"" + std::string(nameOrPath) + "\" from " +
                             (path().empty() ? "the main timeline" : "\"" + path() + "\"") + ")");
  });
  // A missing step has already thrown above, so this catches paths without any step, such as "" or
  // "/", where walk() returns its starting clip.
  if (!found || found == this)
    throw std::runtime_error("empty child path \"" + std::string(nameOrPath) + "\"");
  return std::const_pointer_cast<Clip>(found->shared_from_this());
}

std::vector<ClipPtr> Clip::childClips() const {
  std::vector<ClipPtr> out;
  for (const auto& item : display_)
    if (item.clip) out.push_back(item.clip);
  return out;
}

int Clip::childIndex(const Clip& child) const {
  for (size_t i = 0; i < display_.size(); ++i)
    if (display_[i].clip.get() == &child) return static_cast<int>(i);
  return -1;
}

void Clip::setChildIndex(Clip& child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  // The target is the position after the move. With A B C D, moving A to 2 first leaves B C D and
  // then gives B C A D. display_ and displayLayer_ must change together, because itemOfLayer()
  // uses an index found in one to read the other.
  const int to = std::clamp(index, 0, numChildren() - 1);
  if (from == to) return;
  DisplayItem item = display_[from];
  const int layer = displayLayer_[from];
  display_.erase(display_.begin() + from);
  displayLayer_.erase(displayLayer_.begin() + from);
  display_.insert(display_.begin() + to, item);
  displayLayer_.insert(displayLayer_.begin() + to, layer);
  ClipInternals::bump(*this);
}

void Clip::bringToFront() {
  if (parent_) parent_->setChildIndex(*this, parent_->numChildren() - 1);
}

void Clip::addChild(const ClipPtr& child) {
  if (!child || !runtime_ || child->runtime_ != runtime_) return;
  for (const Clip* p = this; p; p = p->parent_)
    if (p == child.get()) return;  // would make a loop
  // Adding a clip that is already a child moves it to the end. A child that the timeline had
  // placed loses its layer entry this way, so syncTimeline() no longer finds it by layer and will
  // not move or kill it.
  if (child->parent_) child->parent_->removeChild(*child);
  display_.push_back({nullptr, child});
  displayLayer_.push_back(kCodeLayer);
  child->parent_ = this;
  if (onStage_) ClipInternals::attachSubtree(*child);
  ClipInternals::bump(*this);
}

void Clip::removeChild(Clip& child) {
  const int i = childIndex(child);
  if (i < 0) return;
  // The list may hold the last reference, and the child is still used after the erase. Unlike
  // kill(), removal leaves its runtime, listeners and frame actions in place, so it can be added
  // again.
  ClipPtr keep = display_[i].clip;
  display_.erase(display_.begin() + i);
  displayLayer_.erase(displayLayer_.begin() + i);
  child.parent_ = nullptr;
  if (child.onStage_) ClipInternals::detachSubtree(child);
  ClipInternals::bump(*this);
}

// Display state ------------------------------------------------------------------------------

void Clip::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  ClipInternals::bump(*this);
}

void Clip::setX(double v) { setPosition(v, y_); }
void Clip::setY(double v) { setPosition(x_, v); }

void Clip::setPosition(double x, double y) {
  // Set even if the position stays the same: from here on placeFromTimeline() skips the clip
  // altogether, so its scale, rotation and alpha stop following the timeline too. setAlpha() has
  // the same effect on position.
  placedByScript_ = true;
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  ClipInternals::bump(*this);
}

void Clip::setAlpha(double a) {
  placedByScript_ = true;
  if (a == alpha_) return;
  alpha_ = a;
  ClipInternals::bump(*this);
}

Matrix Clip::localMatrix() const {
  Placement p;
  p.x = x_;
  p.y = y_;
  p.scaleX = scaleX_;
  p.scaleY = scaleY_;
  p.rotation = rotation_;
  return p.matrix();
}

Matrix Clip::stageMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor is multiplied on the left, so the clip's own matrix applies first. Without a
  // stage above it, the result is relative to the topmost ancestor.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

void Clip::setMask(std::optional<Rect> mask) {
  mask_ = mask;
  ClipInternals::bump(*this);
}

void Clip::setGlow(std::optional<GlowFilter> glow) {
  glow_ = glow;
  ClipInternals::bump(*this);
}

void Clip::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ClipInternals::bump(*this);
}

void ClipInternals::bump(Clip& c) {
  if (!c.runtime_) return;
  // One counter serves the whole runtime. If it goes from 41 to 42, the changed clip gets 42 as
  // both revisions and each ancestor gets it as treeRevision_ only; siblings and children keep
  // theirs.
  const uint64_t rev = ++c.runtime_->impl_->revision;
  c.ownRevision_ = rev;
  for (Clip* p = &c; p; p = p->parent_) p->treeRevision_ = rev;
}

// Listeners ----------------------------------------------------------------------------------

void Clip::on(PointerEventType type, std::string key, Listener listener) {
  if (!runtime_ || !listener) return;
  auto fn = std::make_shared<Listener>(std::move(listener));
  for (auto& e : listeners_)
    if (e.type == type && e.key == key) {
      e.fn = fn;  // the same handler again: still one
      return;
    }
  listeners_.push_back({type, std::move(key), fn});
  // A clip that is off stage is entered later by attachSubtree(), which looks for EnterFrame
  // listeners.
  if (type == PointerEventType::EnterFrame && onStage_) runtime_->impl_->enterFrame[id_] = this;
}

void Clip::off(PointerEventType type, std::string_view key) {
  std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.type == type && e.key == key; });
  // Other EnterFrame listeners under different keys still need the entry, so it goes only with the
  // last of them.
  if (type == PointerEventType::EnterFrame && runtime_ &&
      !ClipInternals::hasListenerOfType(*this, type))
    runtime_->impl_->enterFrame.erase(id_);
}

bool Clip::hasListener(PointerEventType type, std::string_view key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const ListenerEntry& e) { return e.type == type && e.key == key; });
}

bool ClipInternals::hasListenerOfType(const Clip& c, PointerEventType type) {
  return std::any_of(c.listeners_.begin(), c.listeners_.end(),
                     [&](const auto& e) { return e.type == type; });
}

void ClipInternals::dispatch(Clip& c, const PointerEvent& event) {
  // A snapshot, since a listener may add or remove listeners; one removed meanwhile is skipped.
  std::vector<std::shared_ptr<Listener>> due;
  for (const auto& e : c.listeners_)
    if (e.type == event.type) due.push_back(e.fn);
  if (due.empty() || !c.runtime_) return;
  Runtime::Impl& rt = *c.runtime_->impl_;
  ClipPtr keep = c.shared_from_this();
  PointerEvent ev = event;
  ev.currentTarget = keep;
  for (const auto& fn : due) {
    // Matching is by function object, not key. A listener replaced under its key before its turn
    // is therefore skipped, and its replacement waits for the next event. If a listener kills the
    // clip, the list is empty and the rest are skipped; `keep` makes it valid to look.
    const bool stillThere = std::any_of(c.listeners_.begin(), c.listeners_.end(),
                                        [&](const auto& e) { return e.fn == fn; });
    if (stillThere) rt.callback([&] { (*fn)(ev); });
  }
}

}  // namespace kestrove

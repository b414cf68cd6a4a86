/*
 * Runs a game without a window by owning a runtime, a frame pacer and a simulated wall clock.
 * Construction starts the main timeline; after that a test either ticks the runtime directly or
 * lets the pacer decide when the next tick is due. The pointer helpers queue an event and tick at
 * once, so it has been handled when they return. A tap on a clip first searches for a stage point
 * whose hit leads back to that clip.
 */
#include "platform/display/headless_driver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/loader.h"

namespace kestrove {

HeadlessDriver::HeadlessDriver(std::shared_ptr<const Library> library)
    : runtime_(std::move(library)), pacer_(runtime_) {
  // Started inside run() so that the deferred frame actions of the new timeline have run before
  // the constructor returns.
  runtime_.run([&] { runtime_.start(); });
  drawnRevision_ = runtime_.revision();  // the first frame is on the screen
}

std::shared_ptr<const Library> HeadlessDriver::loadDir(const std::filesystem::path& contentDir) {
  return std::make_shared<const Library>(loadContentDir(contentDir));
}

std::shared_ptr<const Library> HeadlessDriver::loadText(const std::string& manifest,
                                                        const std::vector<std::string>& files) {
  std::vector<ContentSource> sources;
  for (size_t i = 0; i < files.size(); ++i)
    sources.push_back({"file" + std::to_string(i), files[i]});
  return std::make_shared<const Library>(loadContent({"manifest", manifest}, sources));
}

void HeadlessDriver::frames(int n) {
  for (int i = 0; i < n; ++i) runtime_.tick();
}

void HeadlessDriver::wall(double ms, const std::function<void()>& onFrame, double frameCostMs) {
  const double end = wallMs_ + std::max(ms, 0.0);
  for (;;) {
    const auto wait = pacer_.waitMs(wallMs_);
    // Tested before the clock moves: a tick due after the end of the period is left for a later
    // call.
    if (!wait || wallMs_ + *wait > end) break;
    wallMs_ += *wait;
    if (!pacer_.step(wallMs_)) continue;
    if (runtime_.revision() == drawnRevision_) continue;
    drawnRevision_ = runtime_.revision();
    ++framesDrawn_;
    if (onFrame) onFrame();
    wallMs_ += frameCostMs;
  }
  // An idle rest of the period is skipped here, but an overshoot is kept: with ms = 20, a frame
  // drawn at 10 and a cost of 50, the clock ends at 60, not 20.
  wallMs_ = std::max(wallMs_, end);
}

void HeadlessDriver::press(Point stage) {
  runtime_.pointerDown(stage);
  runtime_.tick();
}

void HeadlessDriver::move(Point stage) {
  runtime_.pointerMove(stage);
  runtime_.tick();
}

void HeadlessDriver::release(Point stage) {
  runtime_.pointerUp(stage);
  runtime_.tick();
}

void HeadlessDriver::tap(Point stage) {
  press(stage);
  release(stage);
}

std::optional<Point> HeadlessDriver::pointOn(const Clip& clip) const {
  const Rect b = clip.stageBounds();
  if (b.empty()) return std::nullopt;
  // Climbs from the clip that was hit through its parents, so a hit on something inside the clip
  // counts as well.
  auto lands = [&](Point p) {
    for (ClipPtr t = runtime_.hitTest(p); t;
         t = t->parent() ? t->parent()->shared_from_this() : nullptr)
      if (t.get() == &clip) return true;
    return false;
  };
  // The centre first, then a grid over the bounds.
  const Point centre{b.x + b.w / 2, b.y + b.h / 2};
  if (lands(centre)) return centre;
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      // Samples the centres of 13 by 13 cells: a width of 130 gives offsets 5, 15, up to 125. A
      // hittable spot smaller than a cell can fall between them and be missed.
      const Point p{b.x + b.w * (i + 0.5) / (kSteps + 1), b.y + b.h * (j + 0.5) / (kSteps + 1)};
      if (lands(p)) return p;
    }
  return std::nullopt;
}

void HeadlessDriver::tapOn(const ClipPtr& clip) {
  if (!clip) throw std::invalid_argument("tapOn: no clip");
  auto p = pointOn(*clip);
  if (!p) throw std::runtime_error("tapOn: \"" + clip->path() + "\" cannot be hit anywhere");
  tap(*p);
}

}  // namespace kestrove

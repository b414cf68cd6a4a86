#include "app/replay/pointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/replay/clip_paths.h"
#include "app/replay/query.h"
#include "app/replay/step_failure.h"

namespace kestrove::replay {
namespace {

bool isInside(const Clip& inner, const Clip& outer) {
  for (const Clip* c = &inner; c; c = c->parent()) {
    if (c == &outer) return true;
  }
  return false;
}

// The hit belongs to `clip`: it is the clip or inside it, or a parent that takes its
// children's hits and the point is on the clip's own shapes.
bool hitBelongsTo(const ClipPtr& hit, const Clip& clip, Point p) {
  if (!hit) return false;
  if (isInside(*hit, clip)) return true;
  if (hit->mouseChildren() || !isInside(clip, *hit)) return false;
  return clip.hitTestPoint(p);
}

}  // namespace

std::optional<Point> PointerDriver::hitPoint(const ClipPtr& clip, std::string& why) const {
  const StageInfo& stage = runtime_.library().stage;
  const Rect bounds = clip->stageBounds();
  const double left = std::max(bounds.x, 0.0), top = std::max(bounds.y, 0.0);
  const double right = std::min(bounds.x + bounds.w, stage.width);
  const double bottom = std::min(bounds.y + bounds.h, stage.height);
  if (bounds.empty() || right <= left || bottom <= top) {
    why = "nothing of it is on the stage";
    return std::nullopt;
  }
  // Cell centres of a fine grid over the visible bounds, nearest the centre first.
  constexpr int kGrid = 33;
  const Point centre{(left + right) / 2, (top + bottom) / 2};
  std::vector<Point> candidates{centre};
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      candidates.push_back(
          {left + (right - left) * (i + 0.5) / kGrid, top + (bottom - top) * (j + 0.5) / kGrid});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [&](Point a, Point b) {
    return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(b.x - centre.x, b.y - centre.y);
  });
  for (const Point p : candidates) {
    if (hitBelongsTo(runtime_.hitTest(p), *clip, p)) return p;
  }
  const ClipPtr topmost = runtime_.hitTest(centre);
  why = topmost ? "it is covered everywhere (at its centre the topmost is " +
                      (topmost->path().empty() ? std::string("the stage") : topmost->path()) + ")"
                : "it takes no input anywhere";
  return std::nullopt;
}

Point PointerDriver::tapPoint(const ClipPtr& clip, const std::string& name) const {
  if (const std::string cover = coveredBy(); !cover.empty()) {
    throw StepFailure("cannot tap " + name + ": " + cover +
                      " covers the game (`ads close` or `key back` dismisses it)");
  }
  if (const std::string why = whyHidden(*clip); !why.empty()) {
    throw StepFailure(name + " is not visible: " + why);
  }
  std::string why;
  const auto at = hitPoint(clip, why);
  if (!at) throw StepFailure("cannot tap " + name + ": " + why);
  return *at;
}

void PointerDriver::tap(Point p) {
  const bool covered = !coveredBy().empty();
  press(p);
  if (!covered) runtime_.pointerUp(p);
  runtime_.tick();
  runtime_.tick();
}

// A pointer may leave the stage (a drag that overshoots the window's edge), but not by more
// than a stage's size: no player reaches further, and the steps to a point that far would
// not fit a count.
void PointerDriver::requireNearStage(Point p) const {
  const StageInfo& stage = runtime_.library().stage;
  const Rect reach{-stage.width, -stage.height, 3 * stage.width, 3 * stage.height};
  if (!reach.contains(p)) {
    throw StepFailure(formatNumber(p.x) + " " + formatNumber(p.y) + " is far outside the stage");
  }
}

void PointerDriver::press(Point p) {
  requireNearStage(p);
  runtime_.pointerMove(p);
  if (coveredBy().empty()) runtime_.pointerDown(p);
  runtime_.tick();
}

void PointerDriver::moveTo(Point p) {
  requireNearStage(p);
  const Point from = runtime_.pointer();
  const double distance = std::hypot(p.x - from.x, p.y - from.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / kStepPx)));
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    runtime_.pointerMove({from.x + (p.x - from.x) * t, from.y + (p.y - from.y) * t});
    runtime_.tick();
  }
}

void PointerDriver::release() {
  runtime_.pointerUp(runtime_.pointer());
  runtime_.tick();
}

}  // namespace kestrove::replay

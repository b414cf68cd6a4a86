#include "app/replay/pointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/replay/clip_paths.h"
#include "app/replay/query.h"
#include "app/replay/step_failure.h"

namespace kestrove::replay {
namespace {

// A clip counts as inside itself, since the walk up the parents starts at the clip and ends at the
// null parent.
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

// The part of a clip's bounds on the stage, by its edges.
struct Visible {
  double left, top, right, bottom;
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

std::optional<Visible> visibleBounds(const Clip& clip, const StageInfo& stage) {
  const Rect bounds = clip.stageBounds();
  const Visible v{std::max(bounds.x, 0.0), std::max(bounds.y, 0.0),
                  std::min(bounds.x + bounds.w, stage.width),
                  std::min(bounds.y + bounds.h, stage.height)};
  if (bounds.empty() || v.right <= v.left || v.bottom <= v.top) return std::nullopt;
  return v;
}

}  // namespace

bool PointerDriver::lands(Point p, const ClipPtr& clip) const {
  return hitBelongsTo(runtime_.hitTest(p), *clip, p);
}

std::vector<Point> PointerDriver::tapCandidates(const ClipPtr& clip) const {
  const auto visible = visibleBounds(*clip, runtime_.library().stage);
  if (!visible) return {};
  // Cell centres of a fine grid over the visible bounds, nearest the centre first (the
  // centre itself leads), each distance worked out once.
  constexpr int kGrid = 33;
  const Point centre = visible->centre();
  std::vector<std::pair<double, Point>> byDistance{{0.0, centre}};
  byDistance.reserve(kGrid * kGrid + 1);
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const Point p{visible->left + (visible->right - visible->left) * (i + 0.5) / kGrid,
                    visible->top + (visible->bottom - visible->top) * (j + 0.5) / kGrid};
      byDistance.push_back({std::hypot(p.x - centre.x, p.y - centre.y), p});
    }
  }
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Point> points;
  points.reserve(byDistance.size());
  for (const auto& [distance, p] : byDistance) points.push_back(p);
  return points;
}

std::optional<Point> PointerDriver::hitPoint(const ClipPtr& clip, std::string& why) const {
  const auto visible = visibleBounds(*clip, runtime_.library().stage);
  if (!visible) {
    why = "nothing of it is on the stage";
    return std::nullopt;
  }
  // Most taps land at the centre, the search's first point: the grid is laid out and
  // sorted only when that is covered.
  const Point centre = visible->centre();
  if (lands(centre, clip)) return centre;
  const std::vector<Point> candidates = tapCandidates(clip);
  for (auto p = candidates.begin() + 1; p != candidates.end(); ++p) {
    if (lands(*p, clip)) return *p;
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
  // The cover is read before the press, because the press runs a frame that may itself bring up an
  // advert. A press the game received still gets its release then, and one that landed on a cover
  // sends none.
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

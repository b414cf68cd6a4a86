#pragma once
// The pointer as a player moves it, one frame per step: the runner's taps, presses, moves,
// releases and drags. Input is queued and handled at the next tick, so every step ticks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/runtime.h"

namespace kestrove::replay {

class PointerDriver {
 public:
  // What covers the whole game now ("the full-screen interstitial advert"), or "": as in
  // the window, presses then land on the cover and the game never sees them.
  using CoverProbe = std::function<std::string()>;

  explicit PointerDriver(Runtime& runtime, CoverProbe cover = {})
      : runtime_(runtime), cover_(std::move(cover)) {}

  // A stage point at which `clip` or a clip inside it is the topmost hit (or a parent that
  // takes its children's hits), as near its centre as there is one; else nullopt and `why`.
  std::optional<Point> hitPoint(const ClipPtr& clip, std::string& why) const;
  // Where a tap on `clip` is tried, in order: the centre of its part on the stage, then the
  // cells of a fine grid over that part, nearest the centre first; empty when none is on it.
  std::vector<Point> tapCandidates(const ClipPtr& clip) const;
  // Whether a tap at `p` reaches `clip`, as hitPoint judges it.
  bool lands(Point p, const ClipPtr& clip) const;
  // The same for a clip the script names; throws StepFailure when it is not visible or
  // cannot be hit ("cannot tap NAME: it is covered everywhere ...") or the game is covered.
  Point tapPoint(const ClipPtr& clip, const std::string& name) const;

  // Press, a frame, release, a frame, then one more frame. Under a cover the press and its
  // release land on the cover; the frames still run.
  void tap(Point p);
  // Moves there and presses; one frame. Throws StepFailure for a point more than a stage's
  // size outside the stage, as moveTo does.
  void press(Point p);
  // Moves in steps of at most kStepPx, one frame each, ending exactly at `p`.
  void moveTo(Point p);
  // Releases where the pointer is; one frame.
  void release();

  static constexpr double kStepPx = 40;

 private:
  std::string coveredBy() const { return cover_ ? cover_() : std::string(); }
  void requireNearStage(Point p) const;

  Runtime& runtime_;
  CoverProbe cover_;
};

}  // namespace kestrove::replay

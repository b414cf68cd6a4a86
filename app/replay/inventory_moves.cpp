#include "app/replay/inventory_moves.h"

#include <algorithm>
#include <string>

#include "app/replay/clip_paths.h"
#include "app/replay/level_probe.h"
#include "app/replay/settle.h"
#include "app/replay/step_failure.h"

namespace kestrove::replay {
namespace {

constexpr double kScrollSettleMs = 5000;
constexpr int kMaxScrollTaps = 12;    // the panel has nine pages
constexpr int kDragImageFrames = 30;  // one second for the drag image to catch up

Point centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

ClipPtr levelClipOrFail(ReplaySession& session) {
  ClipPtr level = currentLevelClip(session);
  if (!level) throw StepFailure("no level is on the stage");
  return level;
}

// The part of the panel that is shown: the mask nearest above the item clip, in stage
// coordinates; the whole stage when there is none.
Rect visiblePart(const Clip& item, const StageInfo& stage) {
  for (const Clip* c = &item; c; c = c->parent()) {
    if (c->mask() && c->parent()) return c->parent()->stageMatrix().mapRect(*c->mask());
  }
  return {0, 0, stage.width, stage.height};
}

// Item n's panel clip, scrolled into the panel's visible part.
ClipPtr itemInView(ReplaySession& session, PointerDriver& pointer, int item) {
  const ClipPtr level = levelClipOrFail(session);
  const std::string name = "md" + std::to_string(item);
  // An item that is not in the inventory stands at home, outside the panel: no scrolling
  // brings it into view.
  if (const auto state = readLevel(session)) {
    if (std::find(state->inventory.begin(), state->inventory.end(), item) ==
        state->inventory.end()) {
      throw StepFailure("item " + std::to_string(item) + " is not in the inventory");
    }
  }
  const ClipPtr clip = level->findChild("PAN_MC/CONT_MC/" + name);
  if (!clip) throw StepFailure("the inventory panel has no item clip " + name);
  const StageInfo& stage = session.runtime().library().stage;
  for (int taps = 0;; ++taps) {
    const Rect shown = visiblePart(*clip, stage);
    const Point centre = centreOf(clip->stageBounds());
    if (shown.contains(centre)) return clip;
    if (taps == kMaxScrollTaps) {
      throw StepFailure(name + " is still outside the panel's visible part after " +
                        std::to_string(taps) + " scroll taps");
    }
    const bool later = centre.y >= shown.y + shown.h;
    const std::string arrowName = later ? "PAN_MC/Up_Arr" : "PAN_MC/Down_Arr";
    const ClipPtr arrow = level->findChild(arrowName);
    if (!arrow)
      throw StepFailure(name + " is outside the panel's visible part and there is no " + arrowName);
    pointer.tap(pointer.tapPoint(arrow, "~/" + arrowName));
    settle(session.runtime(), kScrollSettleMs);  // a step that does not finish shows below
    const Point after = centreOf(clip->stageBounds());
    if (after.x == centre.x && after.y == centre.y) {
      throw StepFailure(name + " is outside the panel's visible part and tapping ~/" + arrowName +
                        " did not scroll it");
    }
  }
}

}  // namespace

void dragItem(ReplaySession& session, PointerDriver& pointer, int item, const ClipPtr& target,
              const std::string& targetPath) {
  const ClipPtr clip = itemInView(session, pointer, item);
  pointer.press(pointer.tapPoint(clip, "md" + std::to_string(item)));
  pointer.moveTo(centreOf(target->stageBounds()));

  Runtime& runtime = session.runtime();
  const ClipPtr image = levelClipOrFail(session)->findChild("called");
  auto over = [&] { return image && shownOnStage(*image) && image->hitTestObject(*target); };
  for (int frame = 0; frame < kDragImageFrames && !over(); ++frame) runtime.tick();
  if (!over()) {
    pointer.release();
    throw StepFailure("the drag image never came over " + targetPath);
  }
  pointer.release();
  settleOrFail(runtime, kDefaultSettleMs);
}

void tapItem(ReplaySession& session, PointerDriver& pointer, int item) {
  const ClipPtr clip = itemInView(session, pointer, item);
  pointer.tap(pointer.tapPoint(clip, "md" + std::to_string(item)));
  settleOrFail(session.runtime(), kDefaultSettleMs);
}

}  // namespace kestrove::replay

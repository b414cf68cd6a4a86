/*
 * Wires the frame actions that carry a lock's close-up from its closed face through the lock face
 * and the opening animation to the open face. The entry point picks the four-label or six-label
 * wiring, and both build on the same closed-label and opening steps. Progress is kept in the
 * level's flags, so a label shown again tests them afresh and skips a stage already done. The
 * actions hold the row and the lock faces by reference, so both must stay in place for as long as
 * an action can run.
 */
#include "puzzles/lock_spot.h"

#include <functional>
#include <string>
#include <utility>

namespace kestrove {
namespace {

void stopAt(const ClipRef& weak, const std::string& lbl) {
  if (ClipPtr c = weak.lock()) c->gotoAndStop(lbl);
}

// The closed face's tap zone (`Z_<n>_CLIP_CLICK`): opens the face and remembers it for Down.
void armClosedFace(const ScriptEnv& env, int spot, const ClipPtr& closeUp) {
  const std::string k = "Z_" + std::to_string(spot) + "_CLIP_CLICK";
  ClipPtr zone = closeUp->findChild("clickmc");
  ClipRef weak = closeUp, weakZone = zone;
  env.arm(zone, k, [env, weak, weakZone, k] {
    ClipPtr c = weak.lock();
    if (!c) return;
    env.state().DOWN_CLIP = c;
    // Disarmed before the move to "a2", so the tap handler does not linger on the lock face; the
    // "a1" action arms it again.
    ScriptEnv::disarm(weakZone.lock(), k);
    c->gotoAndStop("a2");
  });
}

void showPlacedParts(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp) {
  for (const PlacedPart& part : row.placed) {
    if (ClipPtr picture = closeUp->findChild("s_" + std::to_string(part.item))) {
      // Sets the picture either way, so the function can run again after a flag changes. A part
      // whose flag is 0 stays hidden.
      picture->setVisible(env.flagSet(part.flag));
    }
  }
}

void attachOpening(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                   const std::string& openingLabel, const std::string& openLabel) {
  ClipRef weak = closeUp;
  const bool fourLabels = row.form == SpotForm::LockSpot;
  env.at(closeUp, openingLabel, [env, &row, fourLabels] {
    env.lockInput();
    // Set as the animation starts, not when it ends: a close-up shown afresh after an interrupted
    // opening then goes on to its open face.
    env.setFlag(solvedFlag(row));
    env.engine().tell(env.engine().words().opened(row.spot));
    if (fourLabels) env.state().DOWN_CLIP = nullptr;  // from now on Down leaves the zoom
    if (int item = consumedAtOpening(row.lock)) env.engine().OBJECT_SPLICE_FUN(item);
  });
  env.at(closeUp, openLabel, [env, &row, weak, openLabel] {
    // Stops the timeline on the open face, then releases the input lock taken at the opening
    // label.
    stopAt(weak, openLabel);
    env.unlockInput();
    env.offer(weak.lock(), row.reward);
  });
}

// A closed-face label: once the lock's flag is set the face goes on to "a4"; until then it
// rests on `label` and `ready` readies what that label shows.
void atClosedLabel(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                   const std::string& label, std::function<void(const ClipPtr&)> ready) {
  ClipRef weak = closeUp;
  env.at(closeUp, label, [env, &row, weak, label, ready = std::move(ready)] {
    ClipPtr c = weak.lock();
    if (!c) return;
    // Returning before `ready` keeps a finished face from being armed. For four labels "a4" is the
    // open face; for six it is the puzzle face, whose own action tests `laterFlag`.
    if (env.flagSet(row.flag)) return c->gotoAndStop("a4");
    c->gotoAndStop(label);
    ready(c);
  });
}

void attachFourLabels(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                      LockFaces& faces) {
  atClosedLabel(env, row, closeUp, "a1",
                [env, &row](const ClipPtr& c) { armClosedFace(env, row.spot, c); });
  atClosedLabel(env, row, closeUp, "a2",
                [env, &row, &faces](const ClipPtr& c) { faces.setUp(env, row, c, "a3"); });
  attachOpening(env, row, closeUp, "a3", "a4");
}

void attachSixLabels(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                     LockFaces& faces) {
  ClipRef weak = closeUp;
  atClosedLabel(env, row, closeUp, "a1", [env, &row](const ClipPtr& c) {
    showPlacedParts(env, row, c);
    armClosedFace(env, row.spot, c);
  });
  atClosedLabel(env, row, closeUp, "a2",
                [env, &row](const ClipPtr& c) { showPlacedParts(env, row, c); });
  env.at(closeUp, "a3", [env, &row] {
    env.state().DOWN_CLIP = nullptr;
    env.lockInput();
    env.setFlag(row.flag);
  });
  env.at(closeUp, "a4", [env, &row, weak, &faces] {
    ClipPtr c = weak.lock();
    if (!c) return;
    // With both stages done, a zoom-in goes "a1", "a4", "a6" and never sets up the puzzle.
    if (env.flagSet(row.laterFlag)) return c->gotoAndStop("a6");
    env.unlockInput();  // the puzzle face follows an animation
    c->gotoAndStop("a4");
    faces.setUp(env, row, c, "a5");
  });
  attachOpening(env, row, closeUp, "a5", "a6");
}

}  // namespace

int consumedAtOpening(const LockKind& lock) {
  if (const auto* cycle = std::get_if<ClickCycle>(&lock)) {
    // With `consumed` 12 and the default `consumeAt` a click cycle gives 12; a token board gives 0
    // unless its row names `Opening`.
    return cycle->consumeAt == ConsumeAt::Opening ? cycle->consumed : 0;
  }
  if (const auto* board = std::get_if<TokenBoard>(&lock)) {
    return board->consumeAt == ConsumeAt::Opening ? board->consumed : 0;
  }
  return 0;  // dials take their item at the solving tap; order-click locks have none
}

void attachLockSpot(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                    LockFaces& faces) {
  if (!closeUp) return;
  if (row.form == SpotForm::SixLabelLockSpot)
    attachSixLabels(env, row, closeUp, faces);
  else
    attachFourLabels(env, row, closeUp, faces);
}

}  // namespace kestrove

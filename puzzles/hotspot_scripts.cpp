/*
 * Turns the rows of the spot and window tables into behaviour on clips. The constructor refuses
 * faulty tables, and the tables stay unchanged afterwards, so handlers can keep pointers into
 * them. For a spot with a close-up, the room look is attached first and the close-up's script
 * waits until the clip reaches "a2"; a window's content gets its script at once. The row's form
 * then becomes a list of stages for attachChain, except for single-face forms and locks, which
 * have routes of their own.
 */
#include "puzzles/hotspot_scripts.h"

#include <algorithm>
#include <stdexcept>

#include "puzzles/lock_spot.h"
#include "puzzles/room_look.h"
#include "puzzles/spot_table_check.h"
#include "puzzles/stage_chain.h"

namespace kestrove {
namespace {

constexpr int kLeaveZoomMs = 120;

// The exit lock's and inner door's final rest: the first time, leave the zoom a moment
// after the animation, so the door opens in the room view.
void leaveZoomOnce(const ScriptEnv& env, const DoorRow& door) {
  if (env.flagSet(door.delayedFlag)) {
    env.unlockInput();  // already left once: nothing else would release the lock
    return;
  }
  env.delay(kLeaveZoomMs, [env, &door] {
    // Set only when the delay fires, so a wait that is cut short leaves the flag clear and the
    // next final rest tries again.
    env.setFlag(door.delayedFlag);
    if (door.releaseAfterDelay) env.unlockInput();
    env.engine().DOWN_SET_FUN();
  });
}

// A two-target item: used up once both targets are done, else back in its panel slot.
void settleSharedItem(const ScriptEnv& env, const SharedItem& shared) {
  // With two targets, one flag set and one clear leaves allDone false, so the item's panel clip is
  // shown again; both set uses the item up. The guard flag keeps a later final rest from using it
  // up a second time.
  bool allDone = true;
  for (int f : shared.targetFlags) allDone = allDone && env.flagSet(f);
  if (allDone && !env.flagSet(shared.guardFlag)) {
    env.setFlag(shared.guardFlag);
    env.engine().OBJECT_SPLICE_FUN(shared.item);
  } else if (ClipPtr panelClip = env.engine().findItemClip(shared.item)) {
    panelClip->setVisible(true);
  }
}

// Single-label close-ups: "a1" only.
void attachSingleFace(const ScriptEnv& env, const ClipPtr& clip, int seenFlag,
                      const Items& reward) {
  // The handler is left on the clip itself, so it holds the clip weakly; a strong pointer would
  // let the clip keep itself alive.
  ClipRef weak = clip;
  env.at(clip, "a1", [env, weak, seenFlag, reward] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop("a1");
    env.setFlag(seenFlag);
    env.offer(c, reward);
  });
}

StageChain::Stage stage(int flag, Trigger trigger) { return {flag, trigger}; }

}  // namespace

HotspotScripts::HotspotScripts(SpotTable spots, WindowTable windows, const GlowFilter& successGlow)
    : spots_(std::move(spots)), windows_(std::move(windows)), faces_(successGlow) {
  // The check reads the members because the parameters have been moved from by now. One exception
  // carries all the faults, each on its own indented line.
  const auto problems = spotTableProblems(spots_, windows_);
  if (problems.empty()) return;
  std::string message = "spot table:";
  for (const auto& p : problems) message += "\n  " + p;
  throw std::invalid_argument(message);
}

// The pointer leads into spots_, so it stays good as long as this object lives. A spot without a
// row gives null, and runSpotScript then attaches nothing.
const SpotRow* HotspotScripts::spotRow(int spot) const {
  for (const auto& row : spots_) {
    if (row.spot == spot) return &row;
  }
  return nullptr;
}

const WindowRow* HotspotScripts::windowRow(int window) const {
  for (const auto& row : windows_) {
    if (row.window == window) return &row;
  }
  return nullptr;
}

ScriptEnv HotspotScripts::envFor(LevelEngine& engine) {
  // Another engine gets a fresh token. Assigning it lets go of the old one, so actions attached
  // for the earlier engine find their token gone and do nothing.
  if (engine_ != &engine) {
    engine_ = &engine;
    alive_ = std::make_shared<char>(0);
  }
  return ScriptEnv(engine, alive_);
}

void HotspotScripts::runSpotScript(LevelEngine& engine, int spot, const ClipPtr& spotClip) {
  const SpotRow* row = spotRow(spot);
  if (!row || !spotClip) return;
  const ScriptEnv env = envFor(engine);
  if (row->form == SpotForm::RoomViewTarget) {
    // This form returns early, so it gets neither the room look nor the "a2" action below.
    attachRoomViewTarget(env, *row, spotClip);
    return;
  }
  attachRoomLook(env, *row, spotClip);
  // `Z_<n>_CLIP_FUN_2`: zoomed in (also when a game saved while zoomed is continued).
  ClipRef weak = spotClip;
  env.at(spotClip, "a2", [this, env, row, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop("a2");
    // Spot 3 looks for the child "m3_1", and only once the clip stands on "a2". If there is no
    // such child, attachCloseUp leaves without attaching anything.
    attachCloseUp(env, *row, c->findChild("m" + std::to_string(row->spot) + "_1"));
  });
}

void HotspotScripts::attachCloseUp(const ScriptEnv& env, const SpotRow& row,
                                   const ClipPtr& closeUp) {
  if (!closeUp) return;
  StageChain chain;
  chain.reward = row.reward;
  chain.tapKey = "Z_" + std::to_string(row.spot) + "_CLIP_CLICK";
  switch (row.form) {
    case SpotForm::ItemOneShot:
      chain.stages = {stage(row.flag, Trigger::Item)};
      break;
    case SpotForm::TapOneShot:
      chain.stages = {stage(row.flag, Trigger::Tap)};
      break;
    case SpotForm::ReplayingOneShot:
      chain.stages = {stage(row.flag, Trigger::Item)};
      chain.replay = true;
      break;
    case SpotForm::SharedItemOneShot:
      chain.stages = {stage(row.flag, Trigger::Item)};
      if (row.shared) {
        chain.atFinalRest = [env, &row](const ClipPtr&) { settleSharedItem(env, *row.shared); };
      }
      break;
    case SpotForm::TwoStageChain:
      // Only the first trigger comes from the row; the second stage is always opened by an item.
      chain.stages = {stage(row.flag, row.firstTrigger), stage(row.laterFlag, Trigger::Item)};
      break;
    case SpotForm::ChainedAnimation:
      chain.stages = {stage(row.flag, Trigger::Item), stage(row.laterFlag, Trigger::Auto)};
      break;
    case SpotForm::ExitLock:
    case SpotForm::InnerDoor:
      chain.stages = {stage(row.flag, Trigger::Item)};
      // The chain must not release the input at its last rest, because leaveZoomOnce settles that:
      // at once if the zoom was left before, otherwise after its delay and only if the door row
      // asks for it.
      chain.releaseAtFinalRest = false;
      if (row.door) {
        chain.atFinalRest = [env, &row](const ClipPtr&) { leaveZoomOnce(env, *row.door); };
      }
      break;
    case SpotForm::ItemInView:
      // The single-face forms have no stages, so they return past attachChain. This one passes 0
      // in place of a flag, while LookToLearn passes its flag and an empty reward.
      return attachSingleFace(env, closeUp, 0, row.reward);
    case SpotForm::LookToLearn:
      return attachSingleFace(env, closeUp, row.flag, {});
    case SpotForm::LockSpot:
    case SpotForm::SixLabelLockSpot:
      return attachLockSpot(env, row, closeUp, faces_);
    case SpotForm::RoomViewTarget:
      return;
  }
  attachChain(env, chain, closeUp);
}

bool HotspotScripts::continueEndsOnFinalPage(const LevelState& state) const {
  // One matching door is enough. An exit with another restore label does not count, even when its
  // flag is set.
  return std::any_of(spots_.begin(), spots_.end(), [&](const SpotRow& row) {
    return row.form == SpotForm::ExitLock && row.door && row.door->restoreLabel == "a4" &&
           state.flagSet(row.door->exitFlag);
  });
}

void HotspotScripts::runWindowScript(LevelEngine& engine, int window, const ClipPtr& content) {
  const WindowRow* row = windowRow(window);
  if (!row || !content) return;
  const ScriptEnv env = envFor(engine);
  if (ClipPtr pan = engine.state().GME_IW_CLIP) pan->gotoAndStop(label(window));
  StageChain chain;
  chain.reward = row->reward;
  chain.tapKey = "Z_in_" + std::to_string(window) + "_CLIP_CLICK";
  switch (row->form) {
    case WindowForm::LookToLearn:
      // Unlike the spot form of the same name, a window's look can also offer a reward.
      return attachSingleFace(env, content, row->flag, row->reward);
    case WindowForm::ItemOneShot:
      chain.stages = {stage(row->flag, Trigger::Item)};
      break;
    case WindowForm::TapOneShot:
      chain.stages = {stage(row->flag, Trigger::Tap)};
      break;
    case WindowForm::RevealOneShot:
      chain.stages = {stage(row->flag, Trigger::Auto)};
      break;
    case WindowForm::TwoStageChain:
      chain.stages = {stage(row->flag, Trigger::Item), stage(row->laterFlag, Trigger::Item)};
      break;
  }
  attachChain(env, chain, content);
}

}  // namespace kestrove

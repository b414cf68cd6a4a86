/*
 * Turns a list of stages into frame actions on a close-up clip: the flags decide which label an
 * entry lands on, and each stage's trigger decides how play leaves the rest before it. Setting a
 * flag as its animation starts is what lets a later entry skip that stage.
 */
#include "puzzles/stage_chain.h"

namespace kestrove {
namespace {

// Stage 1 comes to rest at "a3" and stage 2 at "a5"; the animation between them is "a4".
int restLabel(int stage) { return 2 * stage + 1; }  // stage 0 is the entry "a1"

// Starts stage s from the rest label before it, by its trigger (an item needs nothing).
void armTrigger(const ScriptEnv& env, const StageChain& chain, const ClipPtr& clip, int s) {
  const Trigger trigger = chain.stages[static_cast<size_t>(s - 1)].trigger;
  const std::string anim = label(2 * s);
  if (trigger == Trigger::Auto) {
    clip->gotoAndPlay(anim);
  } else if (trigger == Trigger::Tap) {
    ClipPtr zone = clip->findChild("clickmc");
    ClipRef weakClip = clip, weakZone = zone;
    const std::string key = chain.tapKey;
    // Disarmed before it acts, so a second tap does nothing.
    env.arm(zone, key, [weakClip, weakZone, key, anim] {
      ScriptEnv::disarm(weakZone.lock(), key);
      if (auto c = weakClip.lock()) c->gotoAndPlay(anim);
    });
  }
}

}  // namespace

void attachChain(const ScriptEnv& env, const StageChain& chain, const ClipPtr& clip) {
  if (!clip || chain.stages.empty()) return;
  const int last = static_cast<int>(chain.stages.size());
  ClipRef weak = clip;

  env.at(clip, "a1", [env, chain, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    if (env.flagSet(chain.stages[0].flag)) {
      if (chain.replay)
        c->gotoAndPlay("a2");
      else
        c->gotoAndStop(label(restLabel(1)));
      return;
    }
    c->gotoAndStop("a1");
    armTrigger(env, chain, c, 1);
  });

  for (int s = 1; s <= last; ++s) {
    const int flag = chain.stages[static_cast<size_t>(s - 1)].flag;
    env.at(clip, label(2 * s), [env, flag] {
      env.lockInput();
      env.setFlag(flag);
    });
    // With a single stage no middle rest is attached, and "a3" gets only the final action below.
    if (s < last) {
      env.at(clip, label(restLabel(s)), [env, chain, weak, s] {
        ClipPtr c = weak.lock();
        if (!c) return;
        // Stages are stored from 0, so index s is stage s + 1: at "a3" (s = 1) this reads the
        // second stage's flag and may jump to "a5".
        if (env.flagSet(chain.stages[static_cast<size_t>(s)].flag)) {
          c->gotoAndStop(label(restLabel(s + 1)));
          return;
        }
        c->gotoAndStop(label(restLabel(s)));
        // A self-starting next stage keeps the lock on through both animations.
        if (chain.stages[static_cast<size_t>(s)].trigger != Trigger::Auto) env.unlockInput();
        armTrigger(env, chain, c, s + 1);
      });
    }
  }

  env.at(clip, label(restLabel(last)), [env, chain, weak, last] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop(label(restLabel(last)));
    // Runs again on later visits to a finished chain, so a step that must happen once needs a
    // guard of its own.
    if (chain.atFinalRest) chain.atFinalRest(c);
    if (chain.releaseAtFinalRest) env.unlockInput();
    env.offer(c, chain.reward);
  });
}

}  // namespace kestrove

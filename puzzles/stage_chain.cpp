#include "puzzles/stage_chain.h"

namespace kestrove {
namespace {

int restLabel(int stage) { return 2 * stage + 1; }  // stage 0 is the entry "a1"

// Starts stage s from the rest label before it, by its trigger (an item needs nothing).
void armTrigger(const ScriptEnv& env, const ChainSpec& spec, const ClipPtr& clip, int s) {
  const Trigger trigger = spec.stages[static_cast<size_t>(s - 1)].trigger;
  const std::string anim = label(2 * s);
  if (trigger == Trigger::Auto) {
    clip->gotoAndPlay(anim);
  } else if (trigger == Trigger::Tap) {
    ClipPtr zone = clip->findChild("clickmc");
    ClipRef weakClip = clip, weakZone = zone;
    const std::string key = spec.tapKey;
    // Disarmed before it acts, so a second tap does nothing.
    env.arm(zone, key, [weakClip, weakZone, key, anim] {
      ScriptEnv::disarm(weakZone.lock(), key);
      if (auto c = weakClip.lock()) c->gotoAndPlay(anim);
    });
  }
}

}  // namespace

void attachChain(const ScriptEnv& env, const ChainSpec& spec, const ClipPtr& clip) {
  if (!clip || spec.stages.empty()) return;
  const int last = static_cast<int>(spec.stages.size());
  ClipRef weak = clip;

  env.at(clip, "a1", [env, spec, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    if (env.flagSet(spec.stages[0].flag)) {
      if (spec.replay)
        c->gotoAndPlay("a2");
      else
        c->gotoAndStop(label(restLabel(1)));
      return;
    }
    c->gotoAndStop("a1");
    armTrigger(env, spec, c, 1);
  });

  for (int s = 1; s <= last; ++s) {
    const int flag = spec.stages[static_cast<size_t>(s - 1)].flag;
    env.at(clip, label(2 * s), [env, flag] {
      env.lockInput();
      env.setFlag(flag);
    });
    if (s < last) {
      env.at(clip, label(restLabel(s)), [env, spec, weak, s] {
        ClipPtr c = weak.lock();
        if (!c) return;
        if (env.flagSet(spec.stages[static_cast<size_t>(s)].flag)) {
          c->gotoAndStop(label(restLabel(s + 1)));
          return;
        }
        c->gotoAndStop(label(restLabel(s)));
        // A self-starting next stage keeps the lock on through both animations.
        if (spec.stages[static_cast<size_t>(s)].trigger != Trigger::Auto) env.unlockInput();
        armTrigger(env, spec, c, s + 1);
      });
    }
  }

  env.at(clip, label(restLabel(last)), [env, spec, weak, last] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop(label(restLabel(last)));
    if (spec.atFinalRest) spec.atFinalRest(c);
    if (spec.releaseAtFinalRest) env.unlockInput();
    env.offer(c, spec.reward);
  });
}

}  // namespace kestrove

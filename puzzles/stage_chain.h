#pragma once
// The chain of stages on a close-up clip (a spot's `m<n>_1` or a window's `in_<k>`): rest
// labels "a1", "a3", "a5" and animation labels "a2", "a4" between them.
//   animation "a<2s>":  input lock on, stage s's flag set.
//   rest "a<2s+1>":     the next stage's flag set: jump to the next rest label, whose own
//                       action carries on (so the clip lands on the deepest stage reached);
//                       else stop, release the input lock and arm the next stage's trigger.
//   entry "a1":         stage 1's flag set: jump to "a3" (a replaying one-shot plays "a2"
//                       again instead); else stop and arm stage 1's trigger.
//   final rest:         stop, the form's own step, release the input lock, offer rewards.
#include <functional>
#include <string>
#include <vector>

#include "puzzles/script_env.h"

namespace kestrove {

struct StageChain {
  struct Stage {
    int flag = 0;
    Trigger trigger = Trigger::Item;
  };
  std::vector<Stage> stages;
  Items reward;
  bool replay = false;             // once done, every entry replays "a2"
  std::string tapKey;              // the tap zone's handler name, `Z_<n>_CLIP_CLICK`
  bool releaseAtFinalRest = true;  // the exit lock keeps the input locked
  std::function<void(const ClipPtr& clip)> atFinalRest;  // the form's own step, or empty
};

void attachChain(const ScriptEnv& env, const StageChain& chain, const ClipPtr& clip);

}  // namespace kestrove

#pragma once
// The spot as seen in the room (`Z_<n>_CLIP_FUN_1`, and `Z_<n>_CLIP_FUN_3` on "a3"),
// rebuilt from the flags each time the spot clip shows its room frame, and the doors that
// open by themselves in the room view once their door-open flag is 1.
#include "puzzles/script_env.h"

namespace kestrove {

// Attaches the room-view actions of `row` to the spot clip `m<n>` (not "a2": the zoom).
void attachRoomLook(const ScriptEnv& env, const SpotRow& row, const ClipPtr& spotClip);

// Room-view target: a spot never zoomed whose own frames are the stage (view object).
void attachRoomViewTarget(const ScriptEnv& env, const SpotRow& row, const ClipPtr& spotClip);

}  // namespace kestrove

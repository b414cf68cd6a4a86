#pragma once
// The lock spot's close-up clip: closed face with `clickmc`, lock (or puzzle) face, opening
// animation and open face; the six-label form puts a first face, where items are used, and
// its animation before the puzzle face. While the lock face is open `DOWN_CLIP` holds the
// close-up, so that Down first closes the face (and the next opening starts over).
//
//   four labels: "a1" closed  "a2" lock face  "a3" opening  "a4" open
//   six labels:  "a1" closed  "a2" first face  "a3" animation  "a4" puzzle face
//                "a5" opening  "a6" open
#include "puzzles/lock_faces.h"
#include "puzzles/script_env.h"

namespace kestrove {

void attachLockSpot(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                    LockFaces& faces);

// The item a lock takes out of the inventory in its opening animation's action, or 0.
int consumedAtOpening(const LockKind& lock);

}  // namespace kestrove

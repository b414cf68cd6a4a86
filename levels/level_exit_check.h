#pragma once
// The content check's play of a level on its facts: every progress state reachable from a new
// game is explored (levels/level_solver.h), as `kestrove-solve --dead-ends` does. A level
// whose exit door no order of play reaches is named by its first stage that no play reaches
// (a view that leads to itself, a clue shown nowhere); one where some order of play strands
// the player, by the way into the first such state. Each problem is one line,
// `FILE: /pointer: level N ...`.
#include <string>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {

// The rooms have a few hundred progress states; a level with more than this many is refused
// as too large to check rather than explored without end.
inline constexpr size_t kMaxCheckedStates = 200'000;

std::vector<std::string> exitProblems(const LevelFacts& facts);

}  // namespace kestrove

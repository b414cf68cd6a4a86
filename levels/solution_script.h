#pragma once
// A play written as replay-script lines (app/replay/README.md): each player action becomes
// the taps, drags and settles that make it, followed by the checks that it worked (the flag
// it sets, the item taken, the zoom). `startLines` enters the level from a fresh launch and
// starts a new game; `kestrove --solve N` prints both.
#include <string>
#include <vector>

#include "levels/player_actions.h"

namespace kestrove {

std::vector<std::string> startLines(int level);
std::vector<std::string> scriptLines(const LevelFacts& facts,
                                     const std::vector<PlayerAction>& play);

}  // namespace kestrove

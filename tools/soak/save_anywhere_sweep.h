#pragma once
// The save-anywhere sweep: for every level with a facts file, at each step of the solver's
// playthrough, the game goes to the background (which saves), starts again, continues the
// level from its play page, and the solver finishes the room from the record found. No
// step may strand the player: each continued play must reach the final page.
#include <filesystem>
#include <ostream>

#include "app/game.h"

namespace kestrove::soak {

// 0 when every step of every level continues to the final page; 1 at the first that does
// not, after printing the level, the step and a script that shows it.
int runSaveAnywhereSweep(const GameContent& content, const std::filesystem::path& contentDir,
                         std::ostream& out);

}  // namespace kestrove::soak

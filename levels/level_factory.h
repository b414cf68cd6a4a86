#pragma once
// The levels the shell can enter: level 1 is built; levels 2 and 3 are not yet, and their
// entries give no controller (the shell then stays at the level holder).
#include "engine/shell_link.h"

namespace kestrove {

LevelFactory makeLevelFactory();

}  // namespace kestrove

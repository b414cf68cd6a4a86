#pragma once
// The levels the shell can enter: each level with a facts file is the one engine configured
// by its facts; a level without one gives no controller (the shell then stays at the level
// holder).
#include "engine/shell_link.h"
#include "levels/level_facts.h"
#include "levels/level_shelf.h"

namespace kestrove {

LevelFactory makeLevelFactory(LevelCatalog levels);
// The same with each level's facts read as the shell first enters it.
LevelFactory makeLevelFactory(std::shared_ptr<LevelShelf> shelf);

}  // namespace kestrove

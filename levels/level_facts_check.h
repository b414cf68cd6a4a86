#pragma once
// The one check of a level's tables as a whole, run when a level is read (so the factory
// never builds a faulty level) and by `kestrove --check-content`. Beside the engine's and the
// spot table's own checks it checks what ties rows together: each view's spot range holds
// only its own spots, each form has the stages, items, guard and door it needs and nothing it
// ignores, an item's targets are of one kind and several only for shared items, each flag is set by
// one row, each lock's clue is given somewhere else, each used item is offered, an inner door opens
// a hidden button. One line per fault: "level N spot S: fact".
#include <string>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {

std::vector<std::string> levelFactsFaults(const LevelFacts& facts);

}  // namespace kestrove

#pragma once
// Faults inside a level's spot and window tables, found without any content: a row whose
// form lacks what it needs (a door, a lock, a second stage), a door its room look would
// never show, lock data that cannot work (answer and wrap lists of other lengths, a board
// whose goal is not its start rearranged, neighbour lists that are not symmetric), numbers
// used twice. HotspotScripts refuses tables with faults, and the content check lists them.
#include <string>
#include <vector>

#include "puzzles/spot_table.h"

namespace kestrove {

std::vector<std::string> spotTableProblems(const SpotTable& spots, const WindowTable& windows);

}  // namespace kestrove

#pragma once
// Whether a token board's goal can be reached from its start by the board's own moves: on an
// exchange board any arrangement of a connected group of cells can be reached by swapping
// neighbours, so each group must hold the same symbols at the start and in the goal; the
// empty-cell slide is searched move by move (a few hundred arrangements).
#include "puzzles/spot_table.h"

namespace kestrove {

// Expects consistent tables (equal lengths, symmetric neighbour lists in range).
bool goalReachable(const TokenBoard& board);

}  // namespace kestrove

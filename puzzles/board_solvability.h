#pragma once
// Whether a token board's goal can be reached from its start by the board's own moves: on an
// exchange board any arrangement of a connected group of cells can be reached by swapping
// neighbours, so each group must hold the same symbols at the start and in the goal; the
// empty-cell slide is searched move by move (a few hundred arrangements). boardSolution finds
// the moves themselves.
#include <optional>
#include <vector>

#include "puzzles/spot_table.h"

namespace kestrove {

// Expects consistent tables (equal lengths, symmetric neighbour lists in range).
bool goalReachable(const TokenBoard& board);

// One move: tap `first`, then `second` (an exchange's two cells; a slide's piece, then the
// empty cell it moves into).
struct BoardMove {
  int first = 0;
  int second = 0;
  bool operator==(const BoardMove&) const = default;
};
// A shortest list of moves from the start to the goal, or nullopt when there is none.
std::optional<std::vector<BoardMove>> boardSolution(const TokenBoard& board);

}  // namespace kestrove

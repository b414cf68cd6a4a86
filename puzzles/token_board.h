#pragma once
// The sliding-token board's rules, free of clips. Cells are numbered from 1; each cell
// keeps its token clip and shows a symbol (the clip's frame). The board face
// (lock_faces.cpp) turns each outcome into glows, glides and the input lock.
//
// Exchange board:  idle --tap--> selected --tap neighbour--> moving --finishMove--> idle
//                                         --tap other------> rejected --dropSelection--> idle
// Empty-cell slide: a piece is selected and its neighbouring empty cells are highlighted;
// only a neighbouring empty cell takes it; any other second tap drops the selection at once.
#include <vector>

#include "puzzles/spot_table.h"

namespace kestrove {

class BoardLogic {
 public:
  enum class Outcome {
    Ignored,      // nothing changes (an empty cell tapped with nothing selected, a tap mid-move)
    Selected,     // the tapped cell is the first token now
    MoveStarted,  // first() and second() glide into each other's places
    Rejected,     // exchange boards: the selection is dropped after the short delay
    Dropped,      // empty-cell slide: the selection was dropped at once
  };

  explicit BoardLogic(const TokenBoard& board);

  void reset();  // the start table, nothing selected
  Outcome tap(int cell);
  void finishMove();     // the two glides are done: the symbols change places
  void dropSelection();  // after a rejection's delay
  bool goalMet(bool gateOpen) const;

  int symbol(int cell) const { return symbols_.at(static_cast<size_t>(cell - 1)); }
  int cells() const { return static_cast<int>(symbols_.size()); }
  int first() const { return first_; }    // 0: none
  int second() const { return second_; }  // 0: none
  int glowCount() const { return glowCount_; }
  bool isNeighbour(int from, int to) const;
  // Whether the token on `from` may go to `to`: a neighbour on an exchange board, a neighbouring
  // empty cell on a slide.
  bool mayMove(int from, int to) const;

 private:
  bool isEmpty(int cell) const;
  void clearHighlights();
  Outcome tapExchange(int cell);
  Outcome tapSlide(int cell);

  TokenBoard board_;
  std::vector<int> symbols_;
  int first_ = 0;
  int second_ = 0;
  int glowCount_ = 0;
};

}  // namespace kestrove

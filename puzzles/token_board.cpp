/*
 * Keeps a token board's symbols and the current selection, and turns taps into outcomes for the
 * caller to animate. A tap is checked first, then handled by the rules of the board's kind, with
 * first_ and second_ carrying the selection between calls. MoveStarted leaves the symbols as they
 * were; finishMove swaps them, so goalMet sees the new position only after that call.
 */
#include "puzzles/token_board.h"

#include <algorithm>

namespace kestrove {

BoardLogic::BoardLogic(const TokenBoard& board) : board_(board) { reset(); }

void BoardLogic::reset() {
  symbols_ = board_.start;
  first_ = second_ = glowCount_ = 0;
}

bool BoardLogic::isNeighbour(int from, int to) const {
  if (from < 1 || from > static_cast<int>(board_.neighbours.size())) return false;
  const auto& list = board_.neighbours[static_cast<size_t>(from - 1)];
  return std::find(list.begin(), list.end(), to) != list.end();
}

bool BoardLogic::mayMove(int from, int to) const {
  if (!isNeighbour(from, to)) return false;
  return board_.kind == BoardKind::Exchange || (!isEmpty(from) && isEmpty(to));
}

bool BoardLogic::isEmpty(int cell) const {
  const int s = symbol(cell);
  return s == board_.emptyFrame || s == board_.highlightFrame;
}

void BoardLogic::clearHighlights() {
  if (board_.kind != BoardKind::EmptyCell) return;  // exchange boards may use any frame
  for (int& s : symbols_) {
    if (s == board_.highlightFrame) s = board_.emptyFrame;
  }
}

BoardLogic::Outcome BoardLogic::tap(int cell) {
  // A nonzero second_ means a move is under way, so taps are ignored until finishMove,
  // dropSelection or reset clears it.
  if (cell < 1 || cell > cells() || second_ != 0) return Outcome::Ignored;
  return board_.kind == BoardKind::Exchange ? tapExchange(cell) : tapSlide(cell);
}

BoardLogic::Outcome BoardLogic::tapExchange(int cell) {
  ++glowCount_;
  if (first_ == 0) {
    first_ = cell;
    glowCount_ = 1;
    return Outcome::Selected;
  }
  glowCount_ = 2;
  if (isNeighbour(first_, cell)) {
    second_ = cell;
    return Outcome::MoveStarted;
  }
  return Outcome::Rejected;  // the first token stays lit until dropSelection()
}

BoardLogic::Outcome BoardLogic::tapSlide(int cell) {
  if (first_ == 0) {
    if (isEmpty(cell)) return Outcome::Ignored;
    first_ = cell;
    glowCount_ = 1;
    // at() throws if the board has no neighbour list for this cell.
    const auto& around = board_.neighbours.at(static_cast<size_t>(cell - 1));
    for (int n : around) {
      if (symbol(n) == board_.emptyFrame)
        symbols_[static_cast<size_t>(n - 1)] = board_.highlightFrame;
    }
    return Outcome::Selected;
  }
  glowCount_ = 2;
  // Highlights go before the move starts; otherwise finishMove would swap a highlight frame into
  // the vacated cell, and symbols_ would not equal a goal written with empty frames.
  clearHighlights();
  if (isEmpty(cell) && isNeighbour(first_, cell)) {
    second_ = cell;
    return Outcome::MoveStarted;
  }
  first_ = 0;
  glowCount_ = 0;
  return Outcome::Dropped;
}

void BoardLogic::finishMove() {
  if (first_ == 0 || second_ == 0) return;
  // With first_ 1 and second_ 2, symbols 5, 7 become 7, 5.
  std::swap(symbols_[static_cast<size_t>(first_ - 1)], symbols_[static_cast<size_t>(second_ - 1)]);
  first_ = second_ = glowCount_ = 0;
}

void BoardLogic::dropSelection() {
  clearHighlights();
  first_ = second_ = glowCount_ = 0;
}

bool BoardLogic::goalMet(bool gateOpen) const {
  if (board_.gate != 0 && !gateOpen) return false;
  return symbols_ == board_.goal;
}

}  // namespace kestrove

#include "puzzles/token_board.h"

#include <algorithm>

namespace kestrove {

BoardLogic::BoardLogic(const TokenBoard& spec) : spec_(spec) { reset(); }

void BoardLogic::reset() {
  symbols_ = spec_.start;
  first_ = second_ = glowCount_ = 0;
}

bool BoardLogic::isNeighbour(int from, int to) const {
  if (from < 1 || from > static_cast<int>(spec_.neighbours.size())) return false;
  const auto& list = spec_.neighbours[static_cast<size_t>(from - 1)];
  return std::find(list.begin(), list.end(), to) != list.end();
}

bool BoardLogic::isEmpty(int cell) const {
  const int s = symbol(cell);
  return s == spec_.emptyFrame || s == spec_.highlightFrame;
}

void BoardLogic::clearHighlights() {
  if (spec_.kind != BoardKind::EmptyCell) return;  // exchange boards may use any frame
  for (int& s : symbols_) {
    if (s == spec_.highlightFrame) s = spec_.emptyFrame;
  }
}

BoardLogic::Outcome BoardLogic::tap(int cell) {
  if (cell < 1 || cell > cells() || second_ != 0) return Outcome::Ignored;
  return spec_.kind == BoardKind::Exchange ? tapExchange(cell) : tapSlide(cell);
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
    const auto& around = spec_.neighbours.at(static_cast<size_t>(cell - 1));
    for (int n : around) {
      if (symbol(n) == spec_.emptyFrame)
        symbols_[static_cast<size_t>(n - 1)] = spec_.highlightFrame;
    }
    return Outcome::Selected;
  }
  glowCount_ = 2;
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
  std::swap(symbols_[static_cast<size_t>(first_ - 1)], symbols_[static_cast<size_t>(second_ - 1)]);
  first_ = second_ = glowCount_ = 0;
}

void BoardLogic::dropSelection() {
  clearHighlights();
  first_ = second_ = glowCount_ = 0;
}

bool BoardLogic::goalMet(bool gateOpen) const {
  if (spec_.gate != 0 && !gateOpen) return false;
  return symbols_ == spec_.goal;
}

}  // namespace kestrove

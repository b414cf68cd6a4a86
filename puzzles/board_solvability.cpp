/*
 * Answers whether a token board can be solved and lists the moves that solve it. Exchange boards
 * are judged by comparing the symbols of each connected group, which needs no search; the other
 * kind is searched breadth first. boardSolution runs that judgement before its own search, so an
 * exchange board without a solution is turned down before its arrangements are walked through.
 */
#include "puzzles/board_solvability.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace kestrove {
namespace {

const std::vector<int>& around(const TokenBoard& b, int cell) {
  // Cells count from 1, the lists from 0.
  return b.neighbours[static_cast<size_t>(cell - 1)];
}

bool exchangeReachable(const TokenBoard& b) {
  const int n = static_cast<int>(b.start.size());
  std::vector<bool> seen(static_cast<size_t>(n + 1), false);
  for (int first = 1; first <= n; ++first) {
    if (seen[static_cast<size_t>(first)]) continue;
    std::vector<int> from, to, stack{first};
    seen[static_cast<size_t>(first)] = true;
    // Collects one connected group with the symbols it has and the symbols it needs. Sorted, a
    // start of 3, 1, 2 equals a goal of 1, 2, 3, while 1, 1, 2 against 1, 2, 2 fails, and one
    // failing group settles the board.
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      from.push_back(b.start[static_cast<size_t>(c - 1)]);
      to.push_back(b.goal[static_cast<size_t>(c - 1)]);
      for (int next : around(b, c)) {
        if (!seen[static_cast<size_t>(next)]) {
          seen[static_cast<size_t>(next)] = true;
          stack.push_back(next);
        }
      }
    }
    std::sort(from.begin(), from.end());
    std::sort(to.begin(), to.end());
    if (from != to) return false;
  }
  return true;
}

// A shortest list of moves by breadth-first search over the arrangements: on an exchange board
// a move swaps two neighbouring cells; on an empty-cell slide it moves a piece into a
// neighbouring empty cell (first: the piece, second: the empty cell).
std::optional<std::vector<BoardMove>> searchMoves(const TokenBoard& b) {
  // A highlighted empty cell is still empty, so a piece may move into either.
  auto isEmpty = [&](char symbol) { return symbol == b.emptyFrame || symbol == b.highlightFrame; };
  const bool slide = b.kind == BoardKind::EmptyCell;
  // Each symbol is narrowed to one char, so the symbols must fit in a char to stay distinct.
  auto text = [](const std::vector<int>& cells) { return std::string(cells.begin(), cells.end()); };
  const std::string start = text(b.start), goal = text(b.goal);
  // An arrangement is one character per cell; each one found remembers where it came from.
  std::unordered_map<std::string, std::pair<std::string, BoardMove>> cameFrom{{start, {}}};
  std::deque<std::string> queue{start};
  while (!queue.empty()) {
    const std::string board = queue.front();
    queue.pop_front();
    // The queue runs in order of move count, so the first match is a shortest one. A start equal
    // to the goal gives an empty list, not nullopt.
    if (board == goal) {
      std::vector<BoardMove> path;
      for (std::string at = board; at != start;) {
        const auto& [before, move] = cameFrom.at(at);
        // The walk runs from goal to start, so each move goes in at the front.
        path.insert(path.begin(), move);
        at = before;
      }
      return path;
    }
    for (int cell = 1; cell <= static_cast<int>(board.size()); ++cell) {
      const char symbol = board[static_cast<size_t>(cell - 1)];
      if (slide && isEmpty(symbol)) continue;
      for (int next : around(b, cell)) {
        const char other = board[static_cast<size_t>(next - 1)];
        // On an exchange board, swapping equal symbols changes nothing, and `next < cell` skips
        // the second listing of a pair that was already tried from its lower cell.
        if (slide ? !isEmpty(other) : (other == symbol || next < cell)) continue;
        std::string moved = board;
        std::swap(moved[static_cast<size_t>(cell - 1)], moved[static_cast<size_t>(next - 1)]);
        // The emplace fails for an arrangement already found, which keeps its earlier, no longer
        // route and ends the search on boards with loops.
        if (cameFrom.emplace(moved, std::pair{board, BoardMove{cell, next}}).second) {
          queue.push_back(std::move(moved));
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool goalReachable(const TokenBoard& board) {
  return board.kind == BoardKind::Exchange ? exchangeReachable(board)
                                           : searchMoves(board).has_value();
}

std::optional<std::vector<BoardMove>> boardSolution(const TokenBoard& board) {
  if (!goalReachable(board)) return std::nullopt;
  return searchMoves(board);
}

}  // namespace kestrove

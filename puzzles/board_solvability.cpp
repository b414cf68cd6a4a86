#include "puzzles/board_solvability.h"

#include <algorithm>
#include <deque>
#include <set>

namespace kestrove {
namespace {

const std::vector<int>& around(const TokenBoard& b, int cell) {
  return b.neighbours[static_cast<size_t>(cell - 1)];
}

bool exchangeReachable(const TokenBoard& b) {
  const int n = static_cast<int>(b.start.size());
  std::vector<bool> seen(static_cast<size_t>(n + 1), false);
  for (int first = 1; first <= n; ++first) {
    if (seen[static_cast<size_t>(first)]) continue;
    std::vector<int> from, to, stack{first};
    seen[static_cast<size_t>(first)] = true;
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

bool slideReachable(const TokenBoard& b) {
  auto isEmpty = [&](int symbol) { return symbol == b.emptyFrame || symbol == b.highlightFrame; };
  std::set<std::vector<int>> seen{b.start};
  std::deque<std::vector<int>> queue{b.start};
  while (!queue.empty()) {
    const std::vector<int> board = queue.front();
    queue.pop_front();
    if (board == b.goal) return true;
    for (int cell = 1; cell <= static_cast<int>(board.size()); ++cell) {
      if (isEmpty(board[static_cast<size_t>(cell - 1)])) continue;
      for (int next : around(b, cell)) {
        if (!isEmpty(board[static_cast<size_t>(next - 1)])) continue;
        std::vector<int> moved = board;
        std::swap(moved[static_cast<size_t>(cell - 1)], moved[static_cast<size_t>(next - 1)]);
        if (seen.insert(moved).second) queue.push_back(std::move(moved));
      }
    }
  }
  return false;
}

}  // namespace

bool goalReachable(const TokenBoard& board) {
  return board.kind == BoardKind::Exchange ? exchangeReachable(board) : slideReachable(board);
}

}  // namespace kestrove

// The sliding-token boards without clips: exchanges, rejections, the gate and the
// empty-cell slide.
#include "puzzles/token_board.h"

#include <gtest/gtest.h>

#include <utility>

namespace kestrove {
namespace {

// Level 1 spot 35: a 3 by 3 grid numbered row by row, gate flag 39.
const TokenBoard kLevel1Board{
    .start = {1, 2, 3, 4, 5, 6, 5, 3, 2},
    .neighbours =
        {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {6, 8}},
    .goal = {5, 4, 2, 2, 6, 3, 3, 1, 5},
    .gate = 39};

// Level 3 spot 3: pieces 1..3, empty cells 5, columns joined top to bottom and the
// middle row joined across.
const TokenBoard kSlide{
    .kind = BoardKind::EmptyCell,
    .start = {1, 2, 3, 5, 5, 5, 5, 5, 5},
    .neighbours = {{4}, {5}, {6}, {1, 7, 5}, {2, 8, 4, 6}, {3, 9, 5}, {4}, {5}, {6}},
    .goal = {5, 5, 5, 5, 5, 5, 2, 3, 1}};

std::vector<int> symbols(const BoardLogic& b) {
  std::vector<int> out;
  for (int c = 1; c <= b.cells(); ++c) out.push_back(b.symbol(c));
  return out;
}

void exchange(BoardLogic& b, int a, int c) {
  ASSERT_EQ(b.tap(a), BoardLogic::Outcome::Selected);
  ASSERT_EQ(b.tap(c), BoardLogic::Outcome::MoveStarted) << a << " and " << c;
  b.finishMove();
}

TEST(ExchangeBoard, TheLevel1BoardIsSolvedInEightExchanges) {
  BoardLogic board(kLevel1Board);
  const std::pair<int, int> moves[] = {{1, 4}, {1, 2}, {4, 7}, {1, 4},
                                       {5, 6}, {6, 9}, {3, 6}, {7, 8}};
  for (auto [a, c] : moves) {
    EXPECT_FALSE(board.goalMet(true));
    exchange(board, a, c);
  }
  EXPECT_EQ(symbols(board), kLevel1Board.goal);
  EXPECT_FALSE(board.goalMet(false));  // not before the clue is found
  EXPECT_TRUE(board.goalMet(true));
}

TEST(ExchangeBoard, NeighboursSwapAndOthersAreRejected) {
  BoardLogic board(kLevel1Board);
  EXPECT_EQ(board.tap(1), BoardLogic::Outcome::Selected);
  EXPECT_EQ(board.glowCount(), 1);
  EXPECT_EQ(board.tap(5), BoardLogic::Outcome::Rejected);  // not a neighbour of 1
  EXPECT_EQ(board.first(), 1);                             // still lit until the delay drops it
  board.dropSelection();
  EXPECT_EQ(board.first(), 0);
  EXPECT_EQ(symbols(board), kLevel1Board.start);

  EXPECT_EQ(board.tap(1), BoardLogic::Outcome::Selected);
  EXPECT_EQ(board.tap(1), BoardLogic::Outcome::Rejected);  // the selected token again
  board.dropSelection();

  exchange(board, 1, 2);
  EXPECT_EQ(board.symbol(1), 2);
  EXPECT_EQ(board.symbol(2), 1);
}

TEST(ExchangeBoard, TapsDuringAMoveAreIgnoredAndSameSymbolsStayPut) {
  BoardLogic board(kLevel1Board);
  board.tap(5);
  board.tap(6);  // 5 and 6: symbols 5 and 6
  EXPECT_EQ(board.tap(9), BoardLogic::Outcome::Ignored);
  board.finishMove();
  EXPECT_EQ(board.symbol(5), 6);
  BoardLogic same(TokenBoard{.start = {4, 4}, .neighbours = {{2}, {1}}, .goal = {4, 4}});
  exchange(same, 1, 2);
  EXPECT_EQ(symbols(same), (std::vector<int>{4, 4}));
  EXPECT_TRUE(same.goalMet(false)) << "a board without a gate flag counts symbols only";
}

TEST(EmptyCellSlide, APieceMovesOnlyIntoANeighbouringEmptyCell) {
  BoardLogic board(kSlide);
  EXPECT_EQ(board.tap(4), BoardLogic::Outcome::Ignored) << "empty cell with nothing selected";
  EXPECT_EQ(board.tap(1), BoardLogic::Outcome::Selected);
  EXPECT_EQ(symbols(board), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5})) << "cell 4 highlighted";
  EXPECT_EQ(board.tap(4), BoardLogic::Outcome::MoveStarted);
  EXPECT_EQ(board.symbol(4), 5) << "highlights back to plain empty as the move starts";
  board.finishMove();
  EXPECT_EQ(symbols(board), (std::vector<int>{5, 2, 3, 1, 5, 5, 5, 5, 5}));
}

TEST(EmptyCellSlide, AnyOtherSecondTapDropsTheSelectionAtOnce) {
  struct Case {
    int piece, second;
    const char* why;
  };
  const Case cases[] = {
      {1, 5, "a non-neighbouring empty cell"},
      {1, 2, "another piece"},
      {2, 2, "the selected piece itself"},
  };
  for (const auto& c : cases) {
    BoardLogic board(kSlide);
    ASSERT_EQ(board.tap(c.piece), BoardLogic::Outcome::Selected);
    EXPECT_EQ(board.tap(c.second), BoardLogic::Outcome::Dropped) << c.why;
    EXPECT_EQ(board.first(), 0) << c.why;
    EXPECT_EQ(symbols(board), kSlide.start) << c.why << ": no highlight left";
  }
}

TEST(EmptyCellSlide, TheSlideReachesItsGoal) {
  BoardLogic board(kSlide);
  auto slide = [&](int from, int to) {
    ASSERT_EQ(board.tap(from), BoardLogic::Outcome::Selected);
    ASSERT_EQ(board.tap(to), BoardLogic::Outcome::MoveStarted) << from << " to " << to;
    board.finishMove();
  };
  // Piece 1 from the left column to the right one through the middle row, and so on.
  slide(1, 4);
  slide(4, 5);
  slide(5, 6);
  slide(6, 9);  // 1 at cell 9
  slide(3, 6);
  slide(6, 5);
  slide(5, 8);  // 3 at cell 8
  slide(2, 5);
  slide(5, 4);
  slide(4, 7);  // 2 at cell 7
  EXPECT_TRUE(board.goalMet(false));
}

}  // namespace
}  // namespace kestrove

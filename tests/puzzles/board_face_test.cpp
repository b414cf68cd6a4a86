// Sliding-token boards on the fixture level: the exchange board (Level 1's board, with its
// gate flag and consumed item), the empty-cell slide of a six-label lock spot and the
// placed parts of the other six-label spot.
#include <gtest/gtest.h>

#include <utility>

#include "puzzles/lock_faces.h"
#include "tests/puzzles/puzzle_harness.h"

namespace kestrove {
namespace {

// Plays sliding-token puzzles through taps, waits and flags, and reads the result from the clips.
// A token is looked up afresh by its cell number, counted from 1, and what it shows is its current
// frame. After a glide the token clips are back in their own cells with their frames changed, so a
// board is compared as a list of frames and not by position. The helpers open a spot and let it
// settle before a test goes on, because input is locked while tokens move.
ClipPtr token(PuzzleHarness& h, int spot, int cell) {
  return h.closeUp(spot)->child("m" + std::to_string(cell));
}

// Reads the board cell by cell, so the entry at index 0 belongs to cell 1.
std::vector<int> board(PuzzleHarness& h, int spot, int cells) {
  std::vector<int> out;
  for (int c = 1; c <= cells; ++c) out.push_back(token(h, spot, c)->currentFrame());
  return out;
}

// The order matters: the close-up has to be open before its clickmc can be tapped, and the face
// must settle before tokens are used.
void openBoard(PuzzleHarness& h) {
  h.view(2);
  h.zoom(10);
  h.tap(h.closeUp(10)->child("clickmc"));
  h.settle();
}

// The first tap selects and the second moves. Settling afterwards lets the glide finish, as the
// next tap would otherwise meet locked input.
void exchange(PuzzleHarness& h, int spot, int a, int b) {
  h.tap(token(h, spot, a));
  h.tap(token(h, spot, b));
  h.settle();
}

TEST(ExchangeBoardFace, NeighboursGlideAndSwapOthersGlowBriefly) {
  PuzzleHarness h;
  openBoard(h);
  EXPECT_EQ(board(h, 10, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 5, 3, 2}));
  const double homeX = token(h, 10, 1)->x();

  h.tap(token(h, 10, 1));
  EXPECT_TRUE(token(h, 10, 1)->glow().has_value());
  EXPECT_EQ(token(h, 10, 1)->glow()->alpha, 3) << "the board's own glow";
  // On a grid of three columns, cell 5 is diagonal to cell 1, and only cells sharing a side are
  // neighbours.
  ASSERT_TRUE(h.tap(token(h, 10, 5)));  // not a neighbour of 1
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_EQ(h.rt().pendingDelays(), 1u);
  h.wait(100);  // 50 ms, at the next frame tick
  EXPECT_FALSE(token(h, 10, 1)->glow().has_value()) << "dropped after 50 ms";
  EXPECT_FALSE(h.rt().inputLocked());

  h.tap(token(h, 10, 1));
  h.tap(token(h, 10, 2));
  EXPECT_TRUE(h.rt().inputLocked()) << "locked while the tokens glide";
  EXPECT_TRUE(token(h, 10, 2)->glow().has_value());
  h.wait(200);
  // Positions change only during the glide. At the end both clips return home and their frames are
  // exchanged, which the checks after settle confirm.
  EXPECT_NE(token(h, 10, 1)->x(), homeX) << "mid-glide";
  h.settle();
  EXPECT_EQ(token(h, 10, 1)->x(), homeX) << "each token back in its own cell";
  EXPECT_EQ(board(h, 10, 2), (std::vector<int>{2, 1}));
  EXPECT_FALSE(token(h, 10, 1)->glow().has_value());
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(ExchangeBoardFace, EightExchangesSolveItOnceTheGateIsSet) {
  PuzzleHarness h;
  h.give(13);
  openBoard(h);
  // The order counts, as the moves build on one another. The first turns 1 2 3 / 4 5 6 / 5 3 2
  // into 4 2 3 / 1 5 6 / 5 3 2, and the second brings the 4 to cell 2.
  const std::pair<int, int> moves[] = {{1, 4}, {1, 2}, {4, 7}, {1, 4},
                                       {5, 6}, {6, 9}, {3, 6}, {7, 8}};
  for (auto [a, b] : moves) exchange(h, 10, a, b);
  EXPECT_EQ(board(h, 10, 9), (std::vector<int>{5, 4, 2, 2, 6, 3, 3, 1, 5}));
  EXPECT_EQ(h.closeUp(10)->currentLabel(), "a2") << "the goal does not count before the clue";

  h.setFlag(17);
  h.tap(token(h, 10, 1));  // a token tapped twice: the rejected tap runs the goal test
  h.tap(token(h, 10, 1));
  EXPECT_TRUE(h.flag(18));
  EXPECT_FALSE(h.state().inInventory(13)) << "the clue item leaves as the board is solved";
  h.settle();
  EXPECT_EQ(h.closeUp(10)->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
}

// The board opens as soon as its last move ends: the move's glide is its beat of success.
TEST(ExchangeBoardFace, TheMoveThatSolvesItLightsEveryTokenAsItGlides) {
  PuzzleHarness h;
  h.give(13);
  h.setFlag(17);
  openBoard(h);
  // The solving sequence without its last exchange, cells 7 and 8, which is tapped by hand below
  // so that the glide can be watched.
  const std::pair<int, int> moves[] = {{1, 4}, {1, 2}, {4, 7}, {1, 4}, {5, 6}, {6, 9}, {3, 6}};
  for (auto [a, b] : moves) exchange(h, 10, a, b);
  for (int c = 1; c <= 9; ++c) EXPECT_FALSE(token(h, 10, c)->glow()) << "token " << c;
  std::vector<ClipPtr> tokens;
  for (int c = 1; c <= 9; ++c) tokens.push_back(token(h, 10, c));
  // The vector counts from zero, so index 6 is cell 7.
  h.tap(tokens[6]);
  h.tap(tokens[7]);
  h.wait(200);  // mid-glide
  EXPECT_FALSE(h.flag(18));
  for (int c = 1; c <= 9; ++c) {
    ASSERT_TRUE(tokens[c - 1]->glow()) << "token " << c;
    EXPECT_EQ(tokens[c - 1]->glow()->color, kDefaultSuccessGlow.color) << "token " << c;
  }
  h.settle();
  EXPECT_TRUE(h.flag(18));
  EXPECT_EQ(h.closeUp(10)->currentLabel(), "a4");
}

TEST(ExchangeBoardFace, AControllerReleasedMidGlideIsNeverCalledBack) {
  PuzzleHarness h;
  openBoard(h);
  // Kept from before the release, so the clip can still be read once the controller is gone.
  ClipPtr first = token(h, 10, 1);
  h.tap(first);
  h.tap(token(h, 10, 2));
  h.wait(100);
  h.releaseEngine();  // the glides and their completions outlive the controller
  h.wait(1000);
  // A completed move would have left frame 2 on this token.
  EXPECT_EQ(first->currentFrame(), 1) << "the move was never completed";
}

TEST(ExchangeBoardFace, ReopeningAnUnsolvedBoardShowsTheStartAgain) {
  PuzzleHarness h;
  openBoard(h);
  exchange(h, 10, 1, 2);
  h.tap(token(h, 10, 5));  // left selected
  // Goes back one face only. The close-up stays open, so its clickmc can be tapped again.
  h.down();
  h.tap(h.closeUp(10)->child("clickmc"));
  h.settle();
  EXPECT_EQ(board(h, 10, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 5, 3, 2}));
  EXPECT_FALSE(token(h, 10, 5)->glow().has_value());
  exchange(h, 10, 1, 2);  // nothing left over from the last selection
  EXPECT_EQ(board(h, 10, 2), (std::vector<int>{2, 1}));
}

// The first face must have settled before the item is used on it.
void openSlide(PuzzleHarness& h) {
  h.view(3);
  h.zoom(13);
  h.tap(h.closeUp(13)->child("clickmc"));
  h.settle();
  h.useItemOn(13, 20);  // the item used on the first face plays on to the puzzle face
}

TEST(EmptyCellSlideFace, PiecesMoveOnlyIntoNeighbouringEmptyCells) {
  PuzzleHarness h;
  openSlide(h);
  ASSERT_EQ(h.closeUp(13)->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked()) << "the puzzle face releases the lock";
  EXPECT_EQ(h.state().DOWN_CLIP, nullptr) << "Down leaves the zoom from here";

  h.tap(token(h, 13, 1));
  // Frame 5 is the empty cell. Of the neighbours of cell 1, cell 2 is occupied and cell 4 is
  // empty, so only cell 4 changes, from 5 to 4, to mark it as a target. Dropping the selection
  // turns it back to 5.
  EXPECT_EQ(board(h, 13, 9), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5})) << "cell 4 highlighted";
  EXPECT_EQ(token(h, 13, 1)->glow()->color, 0xFF0000u);
  h.tap(token(h, 13, 5));  // empty but not a neighbour of 1: dropped at once
  EXPECT_FALSE(h.rt().inputLocked());
  EXPECT_FALSE(token(h, 13, 1)->glow().has_value());
  EXPECT_EQ(board(h, 13, 9), (std::vector<int>{1, 2, 3, 5, 5, 5, 5, 5, 5}));

  h.tap(token(h, 13, 1));
  h.tap(token(h, 13, 4));
  h.settle();
  EXPECT_EQ(board(h, 13, 9), (std::vector<int>{5, 2, 3, 1, 5, 5, 5, 5, 5}))
      << "the source is empty";
}

TEST(EmptyCellSlideFace, SolvedItOpensAfter700ms) {
  PuzzleHarness h;
  openSlide(h);
  // Three pieces are walked one after another: 1 ends in cell 9, 3 in cell 8 and 2 in cell 7. The
  // order keeps each path free of the other pieces.
  const std::pair<int, int> slides[] = {{1, 4}, {4, 5}, {5, 6}, {6, 9}, {3, 6},
                                        {6, 5}, {5, 8}, {2, 5}, {5, 4}, {4, 7}};
  for (auto [a, b] : slides) {
    h.tap(token(h, 13, a));
    h.tap(token(h, 13, b));
    // A fixed wait and not settle, which would also run the delayed opening that is timed below.
    h.wait(450);  // the 0.4 s glide
  }
  EXPECT_TRUE(h.flag(21));
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_EQ(h.closeUp(13)->currentLabel(), "a4");
  EXPECT_FALSE(token(h, 13, 7)->buttonMode()) << "no token reacts once solved";
  // The last 450 ms wait ran about 50 ms past the glide, so this reaches some 650 ms after the
  // solve, still short of 700. The next 120 ms cross it.
  h.wait(600);
  EXPECT_EQ(h.closeUp(13)->currentLabel(), "a4");
  h.wait(120);
  EXPECT_NE(h.closeUp(13)->currentLabel(), "a4") << "the opening started 700 ms after";
  h.settle();
  EXPECT_EQ(h.closeUp(13)->currentLabel(), "a6");
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(SixLabelLockSpot, PlacedPartsShowFromTheirFlags) {
  PuzzleHarness h;
  h.setFlag(22);
  h.view(3);
  h.zoom(14);
  // Flag 22 alone shows s_18 and leaves s_19 hidden. The same must hold on the next face, a2,
  // which is checked after the tap.
  EXPECT_TRUE(h.closeUp(14)->child("s_18")->visible());
  EXPECT_FALSE(h.closeUp(14)->child("s_19")->visible());
  h.tap(h.closeUp(14)->child("clickmc"));
  h.settle();
  EXPECT_EQ(h.closeUp(14)->currentLabel(), "a2");
  EXPECT_TRUE(h.closeUp(14)->child("s_18")->visible());
  EXPECT_FALSE(h.closeUp(14)->child("s_19")->visible());
  // Two steps back: the first leaves the a2 face and the second the close-up, so that zooming in
  // again picks the face from the flags.
  h.down();
  h.down();
  h.setFlag(24);  // both parts placed: the close-up goes straight to the puzzle face
  h.zoom(14);
  EXPECT_EQ(h.closeUp(14)->currentLabel(), "a4");
  exchange(h, 14, 1, 2);
  exchange(h, 14, 2, 3);  // 1 2 3 -> 2 1 3 -> 2 3 1
  EXPECT_TRUE(h.flag(25));
  h.settle();
  EXPECT_EQ(h.closeUp(14)->currentLabel(), "a6");
  // The object behind the lock can be tapped only now that the opening has reached its last face.
  EXPECT_TRUE(h.closeUp(14)->child("obj20_0")->buttonMode());
}

}  // namespace
}  // namespace kestrove

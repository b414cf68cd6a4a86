// Faults in spot and window tables that the scripts refuse before any content is shown.
#include "puzzles/spot_table_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "puzzles/board_solvability.h"

namespace kestrove {
namespace {

// A table without faults that the cases below damage one entry at a time. They reach rows by
// position, t[0] being spot 1 and t[5] spot 6, so a new row belongs at the end. Several values
// depend on each other: each dial answer is below its wrap frame, the exit lock's room flag equals
// its door-open flag 5, and the 7 required clicks fit in a sequence of 9.
SpotTable goodTable() {
  return {
      {.spot = 1, .view = 1, .form = SpotForm::ItemOneShot, .flag = 1, .reward = {2}},
      {.spot = 2,
       .view = 1,
       .form = SpotForm::LockSpot,
       .flag = 2,
       .reward = {3},
       .lock = DialLock{.answer = {12, 5, 5}, .wrap = {13, 13, 9}, .gate = 10}},
      {.spot = 3,
       .view = 1,
       .form = SpotForm::LockSpot,
       .flag = 3,
       .lock = TokenBoard{.start = {1, 2, 3}, .neighbours = {{2}, {1, 3}, {2}}, .goal = {2, 3, 1}}},
      {.spot = 4,
       .view = 2,
       .form = SpotForm::ExitLock,
       .flag = 4,
       .room = RoomClip{.when = flag(5)},
       .door = DoorRow{.delayedFlag = 5, .doorOpenFlag = 5, .exitFlag = 6}},
      {.spot = 5, .view = 2, .form = SpotForm::TwoStageChain, .flag = 7, .laterFlag = 8},
      {.spot = 6,
       .view = 2,
       .form = SpotForm::LockSpot,
       .flag = 9,
       .lock = OrderClick{.sequence = {1, 1, 2, 2, 2, 2, 3, 3, 3}, .required = 7, .gate = 16}},
  };
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

TEST(SpotTableCheck, ASoundTableHasNoProblems) {
  // Comparing the joined text with an empty string, instead of testing for an empty list, makes a
  // failure print the problems themselves.
  EXPECT_EQ(joined(spotTableProblems(goodTable(), {{.window = 1, .flag = 38}})), "");
}

TEST(SpotTableCheck, TheGameBoardsCanReachTheirGoals) {
  const std::vector<std::vector<int>> grid = {
      {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {6, 8}};
  // Entry n lists the neighbours of cell n, counting from 1. The columns are joined only through
  // cells 4, 5 and 6, so a piece going from cell 1 to cell 9 passes 4, 5 and 6.
  const std::vector<std::vector<int>> columns = {{4},       {5}, {6}, {1, 7, 5}, {2, 8, 4, 6},
                                                 {3, 9, 5}, {4}, {5}, {6}};
  EXPECT_TRUE(goalReachable(TokenBoard{.start = {1, 2, 3, 4, 5, 6, 5, 3, 2},
                                       .neighbours = grid,
                                       .goal = {5, 4, 2, 2, 6, 3, 3, 1, 5}}));
  // Seven cells in which cell 6 can be reached only through cell 7. Start and goal hold the same
  // symbols, two each of 1, 2 and 3 and one 4, as exchanges only move symbols around.
  EXPECT_TRUE(goalReachable(
      TokenBoard{.start = {2, 3, 1, 2, 3, 4, 1},
                 .neighbours = {{2, 4}, {1, 5}, {4, 7}, {1, 3, 5}, {2, 4}, {7}, {3, 6}},
                 .goal = {1, 1, 2, 4, 2, 3, 3}}));
  EXPECT_TRUE(goalReachable(TokenBoard{.kind = BoardKind::EmptyCell,
                                       .start = {1, 2, 3, 5, 5, 5, 5, 5, 5},
                                       .neighbours = columns,
                                       .goal = {5, 5, 5, 5, 5, 5, 2, 3, 1}}));
}

TEST(SpotTableCheck, NamesTheRowAndTheFault) {
  struct Case {
    std::function<void(SpotTable&)> change;
    const char* reported;
  };
  const Case cases[] = {
      {[](SpotTable& t) {
         // Leaves two wrap frames for three answers, so dial c3 has none.
         std::get<DialLock>(t[1].lock).wrap = {13, 13};
       },
       "spot 2: wrap frames"},
      {[](SpotTable& t) { std::get<DialLock>(t[1].lock).answer[2] = 9; },
       "spot 2: dial c3's answer"},
      {[](SpotTable& t) {
         // The start holds 1, 2 and 3, but this goal asks for two 3s and no 1, which no series of
         // exchanges can produce.
         std::get<TokenBoard>(t[2].lock).goal = {2, 3, 3};
       },
       "spot 3: the goal"},
      {[](SpotTable& t) {
         // Cell 1 lists cell 2, but cell 2 no longer lists cell 1. Links have to be mutual, and
         // the report names the pair.
         std::get<TokenBoard>(t[2].lock).neighbours = {{2}, {3}, {2}};
       },
       "spot 3: cells 1 and 2"},
      {[](SpotTable& t) { t[2].lock = {}; }, "spot 3: a lock spot needs its lock"},
      {[](SpotTable& t) {  // cell 3 cut off: its symbol can never leave
         auto& board = std::get<TokenBoard>(t[2].lock);
         // The links stay mutual and the goal keeps its symbols, so neither of the two faults
         // above applies. Cells 1 and 2 can still trade, but cell 3 keeps its 3 where the goal
         // wants 1.
         board.neighbours = {{2}, {1}, {}};
       },
       "spot 3: the goal cannot be reached"},
      {[](SpotTable& t) {  // a slide whose only piece is walled in
         // Piece 1 sits in cell 1, which has no neighbours, while the goal wants it in cell 3.
         // Cells 2 and 3 are linked but both empty, so no move exists at all.
         t[2].lock = TokenBoard{.kind = BoardKind::EmptyCell,
                                .start = {1, 5, 5},
                                .neighbours = {{}, {3}, {2}},
                                .goal = {5, 5, 1}};
       },
       "spot 3: the goal cannot be reached"},
      {[](SpotTable& t) { t[3].door.reset(); },
       "spot 4: an exit lock or inner door needs its door"},
      {[](SpotTable& t) { t[3].room = RoomFixed{}; }, "spot 4: the door stands"},
      {[](SpotTable& t) { t[3].room = RoomClip{.when = flag(4)}; },
       "spot 4: its room flag must be the door-open flag 5"},
      {[](SpotTable& t) { t[4].laterFlag = 0; }, "spot 5: its form needs the later stage's flag"},
      {[](SpotTable& t) { std::get<OrderClick>(t[5].lock).required = 10; },
       "spot 6: the required count"},
      {[](SpotTable& t) { t.push_back(t[0]); }, "spot 1: listed twice"},
      {[](SpotTable& t) { t[0].flag = 0; }, "spot 1: its form needs a stage flag"},
  };
  for (const auto& c : cases) {
    // Every case starts from an undamaged table, so the reported fault comes from its own change.
    // No windows are passed, which leaves the spot rows as the sole source of problems.
    SpotTable table = goodTable();
    c.change(table);
    const std::string problems = joined(spotTableProblems(table, {}));
    EXPECT_NE(problems.find(c.reported), std::string::npos) << c.reported << "\ngot:\n" << problems;
  }
}

}  // namespace
}  // namespace kestrove

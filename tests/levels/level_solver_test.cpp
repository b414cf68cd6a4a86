// Every level in the content is played by its solver from its facts alone: it reaches the open
// exit door, uses up every item it picks up, and no order of play strands the player (every
// progress state reachable from a new game can still reach the door). A small room built to
// strand is caught, and a saved play is finished from where it stands.
#include "levels/level_solver.h"

#include <gtest/gtest.h>

#include <iostream>

#include "engine/level_state.h"
#include "engine/save_record.h"
#include "levels/player_actions.h"

namespace kestrove {
namespace {

const LevelCatalog& catalog() {
  static const LevelCatalog levels = loadLevelCatalog(KESTROVE_SOURCE_DIR "/content");
  return levels;
}

std::vector<int> levelNumbers() {
  std::vector<int> out;
  for (const auto& [level, facts] : catalog()) out.push_back(level);
  return out;
}

class EveryLevel : public testing::TestWithParam<int> {
 protected:
  const LevelFacts& facts() const { return *catalog().at(GetParam()); }
};

TEST_P(EveryLevel, IsSolvedFromANewGameUsingUpEveryItemItPicksUp) {
  const LevelSolver solver(facts());
  const auto moves = solver.solve(solver.newGame());
  ASSERT_TRUE(moves) << "the exit door cannot be reached";
  ProgressState s = solver.newGame();
  for (const SolverMove& m : *moves) s = solver.apply(s, m);
  EXPECT_TRUE(solver.won(s));
  for (int n = 1; n <= facts().definition.GME_TOTAL; ++n) {
    EXPECT_FALSE(s.held(n)) << "item " << n << " (" << facts().itemName(n) << ") is left over";
  }
}

TEST_P(EveryLevel, NoOrderOfPlayStrandsThePlayer) {
  const LevelSolver solver(facts());
  const auto found = solver.explore(solver.newGame());
  std::cout << "level " << GetParam() << ": " << found.states
            << " progress states reachable from a new game\n";
  RecordProperty("states", std::to_string(found.states));
  EXPECT_TRUE(found.finished);
  EXPECT_EQ(found.deadEnds, 0u) << [&] {
    std::string way;
    for (const SolverMove& m : found.toDeadEnd) way += "\n  " + describeMove(facts(), m);
    return "a way into a dead end:" + way;
  }();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levelNumbers()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(DeadEndCheck, FindsTheRoomWhereALockUsesUpAnotherLocksClue) {
  const LevelFacts facts =
      readLevelFacts(KESTROVE_SOURCE_DIR "/tests/fixtures/levels/stranding_facts.json");
  const LevelSolver solver(facts);
  EXPECT_TRUE(solver.solve(solver.newGame())) << "read the postcard first and the room opens";
  const auto found = solver.explore(solver.newGame());
  EXPECT_GT(found.deadEnds, 0u);
  ASSERT_FALSE(found.toDeadEnd.empty());
  // The way in ends with the safe opening before the postcard was read.
  const SolverMove& last = found.toDeadEnd.back();
  EXPECT_EQ(last.kind, SolverMove::Kind::OpenLock);
  EXPECT_EQ(last.spot, 2);
  ProgressState s = solver.newGame();
  for (const SolverMove& m : found.toDeadEnd) s = solver.apply(s, m);
  EXPECT_FALSE(s.flag(3)) << "the postcard was never read";
  EXPECT_FALSE(solver.solve(s));
}

const PlayerAction* find(const std::vector<PlayerAction>& play, PlayerAction::Kind kind, int spot,
                         int window = 0) {
  for (const PlayerAction& a : play) {
    if (a.kind == kind && a.spot == spot && a.window == window) return &a;
  }
  return nullptr;
}

TEST(Solver, PlaysEveryFormFromItsFactsAlone) {
  const LevelFacts facts =
      readLevelFacts(KESTROVE_SOURCE_DIR "/tests/fixtures/levels/every_form_facts.json");
  const LevelSolver solver(facts);
  const auto found = solver.explore(solver.newGame());
  EXPECT_EQ(found.deadEnds, 0u);
  const PlayStart start{.progress = solver.newGame()};
  const auto moves = orderedByPlace(solver, start, solver.solve(start.progress).value());
  ProgressState s = solver.newGame();
  for (const SolverMove& m : moves) {
    s = solver.apply(s, m);
    if (m.kind == SolverMove::Kind::Use && m.item == 2) {  // the gear serves both wheels
      EXPECT_EQ(s.held(2), !(s.flag(2) && s.flag(3)));
    }
  }
  EXPECT_TRUE(solver.won(s));

  const auto play = playerActions(solver, start, moves);
  using Kind = PlayerAction::Kind;
  ASSERT_TRUE(find(play, Kind::EnterAnswer, 5));
  EXPECT_EQ(find(play, Kind::EnterAnswer, 5)->values, (std::vector<int>{2, 3}));  // wheels
  ASSERT_TRUE(find(play, Kind::EnterAnswer, 9));
  EXPECT_EQ(find(play, Kind::EnterAnswer, 9)->buttons, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(find(play, Kind::EnterAnswer, 4));  // the slide: the piece in cell 2 down
  EXPECT_EQ(find(play, Kind::EnterAnswer, 4)->board, (std::vector<BoardMove>{{2, 4}}));
  // The third view is reached only through the inner door, after its crank has turned.
  const auto door = std::find_if(play.begin(), play.end(), [](const PlayerAction& a) {
    return a.kind == Kind::Drag && a.spot == 6;
  });
  const auto third = std::find_if(play.begin(), play.end(), [](const PlayerAction& a) {
    return a.kind == Kind::Turn && a.toView == 3;
  });
  ASSERT_NE(door, play.end());
  EXPECT_TRUE(door->leavesZoom);
  EXPECT_LT(door, third);
  // The coin goes into the slot machine in the room view, nothing zoomed.
  const auto coin = std::find_if(play.begin(), play.end(), [](const PlayerAction& a) {
    return a.kind == Kind::Drag && a.spot == 13;
  });
  ASSERT_NE(coin, play.end());
  EXPECT_NE(std::prev(coin)->kind, Kind::ZoomIn);
  EXPECT_TRUE(find(play, Kind::Drag, 0, 2));
  EXPECT_TRUE(find(play, Kind::Take, 0, 2));
  EXPECT_TRUE(play.back().endsLevel);
}

TEST(Solver, FinishesAPlayFromItsSavedRecordWhereTheGameStands) {
  const LevelFacts& facts = *catalog().at(1);
  const LevelSolver solver(facts);
  const auto whole = solver.solve(solver.newGame()).value();
  // A play saved halfway, zoomed into the spot of its next move.
  ProgressState half = solver.newGame();
  const size_t played = whole.size() / 2;
  for (size_t i = 0; i < played; ++i) half = solver.apply(half, whole[i]);
  const LevelDefinition def = facts.engineDefinition();
  LevelState state = initialLevelState(def);
  for (int k = 1; k <= def.flagCount; ++k) state.HIT_ID_ARR[k] = half.flag(k) ? 1 : 0;
  for (int n = 1; n <= def.GME_TOTAL; ++n) {
    state.OBJECTTAKE_ARR[n][1] = half.isTaken(n) ? 1 : 0;
    if (half.held(n)) state.GME_ARRAY.push_back(n);
  }
  state.GME_FRAME = 3;
  state.GME_TOPCOUNT = 12;

  std::string problem;
  const auto start = playStartFromRecord(solver, encodeRecord(state), problem);
  ASSERT_TRUE(start) << problem;
  EXPECT_EQ(start->progress, half);
  EXPECT_EQ(start->view, 2);
  const auto rest = solver.solve(start->progress);
  ASSERT_TRUE(rest);
  EXPECT_EQ(rest->size(), whole.size() - played);
  const auto actions = playerActions(solver, *start, *rest);
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.front().kind, PlayerAction::Kind::ZoomOut);
  EXPECT_EQ(actions.front().spot, 12);
}

TEST(Solver, RefusesARecordThatDoesNotFitTheLevel) {
  const LevelSolver solver(*catalog().at(1));
  std::string problem;
  EXPECT_FALSE(playStartFromRecord(solver, {{"HIT_ID_ARR", {StoredList{}}}}, problem));
  EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace kestrove

// What the game tells a player who cannot see the stage, on the real game: Level 1 played
// from the first screen to its final page by the way its solver finds.
#include <gtest/gtest.h>

#include <sstream>

#include "app/replay/runner.h"
#include "levels/level_facts.h"
#include "levels/level_solver.h"
#include "levels/player_actions.h"
#include "levels/solution_script.h"
#include "platform/content/loader.h"

namespace kestrove::replay {
namespace {

// Builds the replay script as text, one command per line: the solver works out moves from a new
// game's progress, playerActions turns them into what a player does from that same start, and
// scriptLines writes those out. The start lines must come first, since the solved moves begin
// inside the level.
std::string solverScript(const LevelFacts& facts) {
  const LevelSolver solver(facts);
  const PlayStart start{.progress = solver.newGame()};
  const auto moves = solver.solve(start.progress);
  EXPECT_TRUE(moves);
  std::string text;
  for (const std::string& line : startLines(facts.definition.level)) text += line + "\n";
  for (const std::string& line : scriptLines(facts, playerActions(solver, start, *moves)))
    text += line + "\n";
  return text;
}

TEST(Announcements, Level1PlayedThroughSaysEachPlaceAndWhatHappenedInTheFactsWords) {
  const LevelFacts facts = readLevelFacts(KESTROVE_GAME_CONTENT "/level1_facts.json");
  ReplaySession session(SessionConfig{loadGameContent(KESTROVE_GAME_CONTENT), std::nullopt, false});
  const Script script = parseScript(solverScript(facts), "solver.txt");
  // A script that does not parse ends the test here, before the runner is given it.
  ASSERT_TRUE(script.ok());
  std::ostringstream out, err;
  RunnerSettings settings;
  settings.summary = false;
  ASSERT_EQ(Runner(session, out, err, settings).run(script), 0) << err.str();

  // In this order, with other lines between them.
  const std::vector<std::string> expected = {
      "Loading",
      "Kestrove",
      "How to play",
      "Choose a room",
      "Room 1: the study",
      "The study, the door wall",
      "The study, the window wall",
      "Close-up: the pencil cup",
      "Took the pencil",
      "The study, the window wall",  // Down
      "Close-up: the violet cabinet",
      "The violet cabinet opened",
      "Took the stained-glass disc",
      "Used the stained-glass disc on the round window",
      "Close-up: the postcard",  // the postcard's close-up window
      "Close-up: the exit door",
  };
  const std::vector<std::string>& said = session.announcer().lines();
  // Counts the expected lines matched so far, and so is also the index of the next one wanted.
  // Other lines are passed over, but order counts: the second "The study, the window wall" (index
  // 9) can match only after "Took the pencil" (index 8).
  size_t at = 0;
  for (const std::string& line : said) {
    if (at < expected.size() && line == expected[at]) ++at;
  }
  EXPECT_EQ(at, expected.size()) << "never said, in order: \""
                                 << expected[std::min(at, expected.size() - 1)] << "\"";
  // Stops the test on an empty list, where back() below would be undefined.
  ASSERT_FALSE(said.empty());
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // score free.
  EXPECT_EQ(said.back().rfind("You escaped! Final score: ", 0), 0u) << said.back();
  for (const std::string& line : said) EXPECT_FALSE(line.empty());
}

}  // namespace
}  // namespace kestrove::replay

// Level 1's facts file read into the engine's tables: the sizes, and the tables that are
// derived rather than written (use rules, window conditions, completion conditions, view
// ranges, room looks) come out as the room's description has them.
#include <gtest/gtest.h>

#include "levels/level_facts.h"

namespace kestrove {
namespace {

const LevelFacts& level1() {
  static const LevelFacts facts = readLevelFacts(KESTROVE_SOURCE_DIR "/content/level1_facts.json");
  return facts;
}

TEST(Level1Facts, SizesAndNames) {
  const LevelDefinition def = level1().engineDefinition();
  EXPECT_EQ(def.problems(), std::vector<std::string>{});
  EXPECT_EQ(def.recordName, "Kestrove_01");
  EXPECT_EQ(def.clipInstance, "MainGameMc1");
  EXPECT_EQ(def.GME_TOTAL, 25);
  EXPECT_EQ(def.flagCount, 50);
  EXPECT_EQ(def.spotCount, 36);
  EXPECT_EQ(def.completion.size(), 36);
  EXPECT_EQ(level1().itemName(8), "door key");
  EXPECT_EQ(level1().spot(24)->name, "music box");
  EXPECT_EQ(level1().readings.at(24).values[0][6], "B");
}

TEST(Level1Facts, ViewsTakeTheirSpotRangesAndButtonsFromTheRows) {
  const LevelDefinition& def = level1().definition;
  const std::vector<std::pair<int, int>> ranges = {{1, 9}, {10, 20}, {21, 28}, {29, 36}};
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(def.view(v + 1).firstSpot, ranges[size_t(v - 1)].first) << "view " << v;
    EXPECT_EQ(def.view(v + 1).lastSpot, ranges[size_t(v - 1)].second) << "view " << v;
  }
  EXPECT_EQ(def.view(3).buttons, (Table<int>{1, 1, 0, 0}));
  EXPECT_EQ(def.view(3).targets, (Table<std::string>{"a3", "a1", "", ""}));
  EXPECT_EQ(def.view(5).buttons, (Table<int>{0, 1, 0, 0}));
}

TEST(Level1Facts, UseRulesFollowFromTheRowsThatTakeEachItem) {
  const auto& rules = level1().definition.OBJECT_PROC_ARR;
  EXPECT_EQ(rules[11], zoomSpotRule({10}, {11}, {"a1"}));  // clock hands: the wall clock
  EXPECT_EQ(rules[13], zoomSpotRule({15}, {15}, {"a3"}));  // blue gem: the open niche
  EXPECT_EQ(rules[7], windowRule({37}, {1}, {"a1"}));      // magnifying glass: the postcard
  EXPECT_EQ(rules[10], noUseRule());                       // the postcard opens window 1
}

TEST(Level1Facts, WindowsAndCompletionFollowFromTheRows) {
  const LevelDefinition& def = level1().definition;
  EXPECT_EQ(def.windows[5].item, 20);  // the film canister is used up with its slide
  EXPECT_EQ(def.windows[5].kinds, std::vector<int>{0});
  EXPECT_EQ(def.windows[5].values, std::vector<int>{23});
  EXPECT_EQ(def.windows[1].kinds, std::vector<int>{1});
  auto only = [](Condition c) { return Table<Condition>{c}; };
  EXPECT_EQ(def.completion[2], only(Condition::taken(3)));  // a reward
  EXPECT_EQ(def.completion[1], only(Condition::flag(18)));  // the green panel's clue
  EXPECT_EQ(def.completion[5], only(Condition::flag(5)));   // the exit lock's own flag
}

TEST(Level1Facts, RoomLooksDefaultToTheLastStageAndTheRewards) {
  const auto* wallSafe = std::get_if<RoomClip>(&level1().spot(7)->room);
  ASSERT_TRUE(wallSafe);
  EXPECT_EQ(wallSafe->when, flag(7));
  EXPECT_EQ(wallSafe->pictures, Items{6});
  const auto* chest = std::get_if<RoomClip>(&level1().spot(9)->room);  // the postcard lies there
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->when, taken(10));
  EXPECT_EQ(chest->pictures, Items{});
  const auto* cup = std::get_if<RoomClip>(&level1().spot(28)->room);  // the pencil stands in it
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->when, taken(21));
}

}  // namespace
}  // namespace kestrove

// Level 2's facts file read and derived as the engine gets it: the views and their buttons,
// every item's use rule, the windows, the completion of every spot and the record name are
// those of the kitchen's description, written out here once more as the check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {
namespace {

const LevelFacts& level2() {
  static const LevelFacts facts = readLevelFacts(KESTROVE_SOURCE_DIR "/content/level2_facts.json");
  return facts;
}

TEST(Level2Facts, SizesNamesAndViews) {
  const LevelDefinition def = level2().engineDefinition();
  EXPECT_EQ(def.problems(), std::vector<std::string>{});
  EXPECT_EQ(def.recordName, "Kestrove_02");
  EXPECT_EQ(def.clipInstance, "MainGameMc2");
  EXPECT_EQ(def.GME_TOTAL, 27);
  EXPECT_EQ(def.flagCount, 42);
  EXPECT_EQ(def.spotCount, 29);
  ASSERT_EQ(def.viewCount(), 3);
  struct View {
    Table<int> buttons;
    Table<std::string> targets;
    int first, last;
    std::vector<int> extra, pickups;
  };
  const View views[] = {
      {{1, 0, 0, 0}, {"a2", "", "", ""}, 1, 9, {}, {23}},
      {{0, 1, 0, 0}, {"a3", "a1", "", ""}, 10, 19, {}, {26}},  // Right opens with the door
      {{0, 1, 0, 0}, {"", "a2", "", ""}, 20, 29, {30}, {24}},
  };
  for (int v = 0; v < 3; ++v) {
    const ViewDef& got = def.views[static_cast<size_t>(v)];
    EXPECT_EQ(got.buttons, views[v].buttons) << "view " << v + 1;
    EXPECT_EQ(got.targets, views[v].targets) << "view " << v + 1;
    EXPECT_EQ(got.firstSpot, views[v].first) << "view " << v + 1;
    EXPECT_EQ(got.lastSpot, views[v].last) << "view " << v + 1;
    EXPECT_EQ(got.extraScriptSpots, views[v].extra) << "view " << v + 1;
    EXPECT_EQ(got.viewPickups, views[v].pickups) << "view " << v + 1;
  }
}

TEST(Level2Facts, EveryItemHasItsUseRule) {
  struct Rule {
    RuleKind kind;
    int flag, target, viewFrame;  // target: a spot, or a window for the window rule
  };
  const Rule none{RuleKind::None, 0, 0, 0};
  auto spot = [](int flag, int s) { return Rule{RuleKind::ZoomSpot, flag, s, 0}; };
  auto window = [](int flag, int w) { return Rule{RuleKind::Window, flag, w, 0}; };
  const Rule rules[] = {
      spot(18, 16), spot(12, 10), spot(33, 29),  {RuleKind::ViewSpot, 36, 30, 4},
      none,         spot(25, 21), spot(7, 7),    none,
      spot(28, 24), none,  // items 1-10
      spot(26, 22), none,         spot(2, 2),    window(37, 1),
      spot(21, 19), spot(29, 25), window(39, 3), spot(19, 17),
      spot(14, 12), spot(6, 6),  // items 11-20
      spot(3, 3),   spot(10, 8),  none,          spot(15, 13),
      spot(32, 28), spot(11, 9),  none,  // items 21-27
  };
  const Table<UseRule>& got = level2().definition.OBJECT_PROC_ARR;
  ASSERT_EQ(got.size(), 27);
  for (int item = 1; item <= 27; ++item) {
    const Rule& want = rules[item - 1];
    const UseRule& rule = got[item];
    EXPECT_EQ(rule.kind, want.kind) << "item " << item;
    if (want.kind == RuleKind::None) continue;
    EXPECT_EQ(rule.F, Table<int>{want.flag}) << "item " << item;
    EXPECT_EQ(rule.targets, Table<int>{want.target}) << "item " << item;
    EXPECT_EQ(rule.L, Table<std::string>{"a1"}) << "item " << item;
    if (want.viewFrame) {
      EXPECT_EQ(rule.V, Table<int>{want.viewFrame}) << "item " << item;
    }
  }
}

TEST(Level2Facts, WindowsAndWhatUsesTheirItemsUp) {
  const Table<WindowDef>& got = level2().definition.windows;
  ASSERT_EQ(got.size(), 5);
  const int items[] = {23, 10, 5, 8, 12};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(got[k].item, items[k - 1]) << "window " << k;
    // Only the tea tin is used up by its window, when the seeds are taken.
    const bool tin = k == 2;
    EXPECT_EQ(got[k].kinds, std::vector<int>{tin ? 0 : 1}) << "window " << k;
    EXPECT_EQ(got[k].values, std::vector<int>{tin ? 25 : 0}) << "window " << k;
  }
}

TEST(Level2Facts, EverySpotIsDoneWhenItsChangeHasHappened) {
  auto f = [](int k) { return Condition::flag(k); };
  auto t = [](int item) { return Condition::taken(item); };
  const Condition done[] = {
      t(1),  t(2),  t(3),  t(4),  t(5),  t(6),  f(17), f(31), t(7),  t(8),   // spots 1-10
      t(9),  t(10), t(11), t(12), t(13), t(14), f(30), t(15), f(21), t(16),  // spots 11-20
      t(17), f(4),  t(18), t(19), f(1),  t(20), t(21), t(22), f(33),         // spots 21-29
  };
  const Table<Table<Condition>>& got = level2().definition.completion;
  ASSERT_EQ(got.size(), 29);
  for (int n = 1; n <= 29; ++n) {
    EXPECT_EQ(got[n], Table<Condition>{done[n - 1]}) << "spot " << n;
  }
}

}  // namespace
}  // namespace kestrove

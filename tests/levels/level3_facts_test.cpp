// Level 3's facts file read and derived as the engine gets it: the views, every item's use
// rule (the shared star key with its two targets, the orrery's two placed discs), the windows,
// the completion of every spot and the record name are those of the observatory's
// description, written out here once more as the check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {
namespace {

const LevelFacts& level3() {
  static const LevelFacts facts = readLevelFacts(KESTROVE_SOURCE_DIR "/content/level3_facts.json");
  return facts;
}

TEST(Level3Facts, SizesNamesAndViews) {
  const LevelDefinition def = level3().engineDefinition();
  EXPECT_EQ(def.problems(), std::vector<std::string>{});
  EXPECT_EQ(def.recordName, "Kestrove_03");
  EXPECT_EQ(def.clipInstance, "MainGameMc3");
  EXPECT_EQ(def.GME_TOTAL, 20);
  EXPECT_EQ(def.flagCount, 40);
  EXPECT_EQ(def.spotCount, 24);
  EXPECT_EQ(def.windows.size(), 3);
  ASSERT_EQ(def.viewCount(), 4);
  struct View {
    Table<int> buttons;
    Table<std::string> targets;
    int first, last;
  };
  const View views[] = {
      {{1, 0, 0, 0}, {"a2", "", "", ""}, 1, 5},
      {{1, 1, 0, 0}, {"a3", "a1", "", ""}, 6, 11},
      {{1, 1, 0, 0}, {"a4", "a2", "", ""}, 12, 16},
      {{0, 1, 0, 0}, {"", "a3", "", ""}, 17, 24},
  };
  for (int v = 0; v < 4; ++v) {
    const ViewDef& got = def.views[static_cast<size_t>(v)];
    EXPECT_EQ(got.buttons, views[v].buttons) << "view " << v + 1;
    EXPECT_EQ(got.targets, views[v].targets) << "view " << v + 1;
    EXPECT_EQ(got.firstSpot, views[v].first) << "view " << v + 1;
    EXPECT_EQ(got.lastSpot, views[v].last) << "view " << v + 1;
    EXPECT_TRUE(got.extraScriptSpots.empty()) << "view " << v + 1;
    EXPECT_TRUE(got.viewPickups.empty()) << "view " << v + 1;
  }
}

TEST(Level3Facts, EveryItemHasItsUseRule) {
  const UseRule none = noUseRule();
  auto spot = [](int flag, int s, const char* label = "a1") {
    return zoomSpotRule({flag}, {s}, {label});
  };
  auto window = [](int flag, int w, const char* label) { return windowRule({flag}, {w}, {label}); };
  auto disc = [](int flag) { return partPlacingRule({flag}, {18}, {"a2"}, {20}, {18, 19}); };
  const UseRule rules[] = {
      spot(9, 9),
      spot(27, 24),
      spot(16, 16),
      disc(18),
      spot(25, 23),
      window(33, 3, "a3"),
      none,
      disc(19),
      zoomSpotRule({6, 10}, {5, 10}, {"a1", "a1"}),  // 9, the star key: two targets
      spot(3, 3, "a2"),                              // items 1-10
      spot(2, 2),
      spot(23, 21),
      none,
      spot(15, 15),
      none,
      window(32, 3, "a1"),
      spot(26, 23, "a3"),
      spot(24, 22),
      spot(8, 7),
      spot(1, 1),  // 11-20
  };
  const Table<UseRule>& got = level3().definition.OBJECT_PROC_ARR;
  ASSERT_EQ(got.size(), 20);
  for (int item = 1; item <= 20; ++item) {
    const UseRule& want = rules[item - 1];
    const UseRule& rule = got[item];
    EXPECT_EQ(rule.kind, want.kind) << "item " << item;
    EXPECT_EQ(rule.F, want.F) << "item " << item;
    EXPECT_EQ(rule.targets, want.targets) << "item " << item;
    EXPECT_EQ(rule.L, want.L) << "item " << item;
    EXPECT_EQ(rule.C, want.C) << "item " << item;
    EXPECT_EQ(rule.G, want.G) << "item " << item;
  }
  EXPECT_FALSE(got[9].usesItemUp());  // kept after its first use
}

TEST(Level3Facts, WindowsAndWhatUsesTheirItemsUp) {
  const Table<WindowDef>& got = level3().definition.windows;
  ASSERT_EQ(got.size(), 3);
  // The chart and the letter are used up by the locks they are clues for; the casket when
  // the star crystal is taken out of it.
  const WindowDef want[] = {{13, {1}, {0}}, {7, {1}, {0}}, {15, {0}, {20}}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(got[k].item, want[k - 1].item) << "window " << k;
    EXPECT_EQ(got[k].kinds, want[k - 1].kinds) << "window " << k;
    EXPECT_EQ(got[k].values, want[k - 1].values) << "window " << k;
  }
}

TEST(Level3Facts, EverySpotIsDoneWhenItsChangeHasHappened) {
  auto f = [](int k) { return Table<Condition>{Condition::flag(k)}; };
  auto t = [](int item) { return Table<Condition>{Condition::taken(item)}; };
  const Table<Condition> done[] = {
      t(1),
      f(17),
      t(2),
      t(3),
      t(4),
      t(5),
      f(13),
      t(6),
      t(7),
      t(8),  // spots 1-10
      t(9),
      t(10),
      t(11),
      t(12),
      t(13),
      f(7),
      t(14),                                         // spots 11-17
      {Condition::taken(15), Condition::taken(16)},  // spot 18
      f(5),
      t(17),
      t(18),
      f(12),
      t(19),
      f(27),  // spots 19-24
  };
  const Table<Table<Condition>>& got = level3().definition.completion;
  ASSERT_EQ(got.size(), 24);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(got[n], done[n - 1]) << "spot " << n;
}

}  // namespace
}  // namespace kestrove

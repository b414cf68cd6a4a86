// Level 1's tables checked against each other: the engine's tables are consistent, every
// lock can be opened with the values its dials have, and the room can be solved from the
// tables alone, using every item up, in the one chain the level is built as.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "levels/level_facts.h"

namespace kestrove {
namespace {

const LevelFacts& level1() {
  static const LevelFacts facts = readLevelFacts(KESTROVE_SOURCE_DIR "/content/level1_facts.json");
  return facts;
}

TEST(Level1Tables, DefinitionHasNoFaults) {
  const LevelDefinition def = level1().engineDefinition();
  EXPECT_EQ(def.problems(), std::vector<std::string>{});
  EXPECT_EQ(def.recordName, "Kestrove_01");
  EXPECT_EQ(def.clipInstance, "MainGameMc1");
  EXPECT_EQ(def.GME_TOTAL, 25);
  EXPECT_EQ(def.flagCount, 50);
  EXPECT_EQ(def.completion.size(), 36);
}

TEST(Level1Tables, EverySpotHasOneRowInItsView) {
  const LevelDefinition def = level1().definition;
  const SpotTable spots = level1().spots;
  ASSERT_EQ(spots.size(), 36u);
  for (size_t i = 0; i < spots.size(); ++i) {
    const SpotRow& row = spots[i];
    EXPECT_EQ(row.spot, static_cast<int>(i) + 1);
    EXPECT_EQ(def.viewFrameOfSpot(row.spot), row.view + 1) << "spot " << row.spot;
  }
}

TEST(Level1Tables, EveryDialAnswerIsAValueOfItsDial) {
  for (const SpotRow& row : level1().spots) {
    const auto* lock = std::get_if<DialLock>(&row.lock);
    if (!lock) continue;
    ASSERT_TRUE(lock->wrap.size() == 1 || lock->wrap.size() == lock->answer.size()) << row.spot;
    for (size_t i = 0; i < lock->answer.size(); ++i) {
      const int wrap = lock->wrap.size() == 1 ? lock->wrap[0] : lock->wrap[i];
      EXPECT_GE(lock->answer[i], 1) << "spot " << row.spot << " dial " << i + 1;
      EXPECT_LT(lock->answer[i], wrap) << "spot " << row.spot << " dial " << i + 1;
    }
  }
}

TEST(Level1Tables, TheBoardsGoalUsesTheStartsTiles) {
  for (const SpotRow& row : level1().spots) {
    const auto* board = std::get_if<TokenBoard>(&row.lock);
    if (!board) continue;
    auto start = board->start, goal = board->goal;
    std::sort(start.begin(), start.end());
    std::sort(goal.begin(), goal.end());
    EXPECT_EQ(start, goal);
  }
}

// Plays the room on the tables alone: every spot and window fires as soon as what it needs is
// at hand (an item its rule accepts, its lock's clue, nothing for a tap), until nothing more
// happens. A fault in any table (a rule setting another flag than the stage it starts, a gate
// nobody sets, a reward nobody offers) leaves something unsolved.
class TableSolver {
 public:
  TableSolver()
      : def_(level1().definition), spots_(level1().spots), windows_(level1().windows) {}

  void run() {
    for (bool changed = true; changed;) {
      changed = false;
      for (const SpotRow& row : spots_) changed |= fire(row);
      for (const WindowRow& row : windows_) changed |= fire(row);
    }
  }

  bool flagSet(int k) const { return flags_.count(k) > 0; }
  bool taken(int item) const { return taken_.count(item) > 0; }
  const std::set<int>& held() const { return held_; }
  bool done(int spot) const {
    for (const Condition& c : def_.completion[spot]) {
      if (!(c.kind == Condition::Kind::Flag ? flagSet(c.number) : taken(c.number))) return false;
    }
    return true;
  }

 private:
  // The held item whose rule targets `target` (a spot, or a window) at `label`, if any.
  int itemFor(RuleKind kind, int target, const std::string& label, int flag) const {
    for (int item : held_) {
      const UseRule& rule = def_.OBJECT_PROC_ARR[item];
      if (rule.kind == kind && rule.targets[1] == target && rule.L[1] == label) {
        EXPECT_EQ(rule.F[1], flag) << "item " << item << " starts a stage it does not flag";
        return item;
      }
    }
    return 0;
  }
  bool useItem(RuleKind kind, int target, const std::string& label, int flag) {
    const int item = itemFor(kind, target, label, flag);
    if (!item) return false;
    held_.erase(item);  // every rule of this level has one target, so a use consumes the item
    flags_.insert(flag);
    return true;
  }
  void take(const Items& items) {
    for (int k : items) {
      if (taken_.insert(k).second) held_.insert(k);
      for (int w = 1; w <= def_.windows.size(); ++w) {  // a window item used up by this pick-up
        const WindowDef& win = def_.windows[w];
        if (win.kinds == std::vector<int>{0} && win.values[0] == k) held_.erase(win.item);
      }
    }
  }
  bool stage(int flag, bool ready, const Items& reward) {
    if (flagSet(flag) || !ready) return false;
    flags_.insert(flag);
    take(reward);
    return true;
  }

  bool fire(const SpotRow& row) {
    switch (row.form) {
      case SpotForm::ItemInView:
        if (std::all_of(row.reward.begin(), row.reward.end(), [&](int k) { return taken(k); }))
          return false;
        take(row.reward);
        return true;
      case SpotForm::TapOneShot:
        return stage(row.flag, true, row.reward);
      case SpotForm::TwoStageChain:
        if (stage(row.flag, true, {})) return true;
        if (flagSet(row.laterFlag) || !useItem(RuleKind::ZoomSpot, row.spot, "a3", row.laterFlag))
          return false;
        take(row.reward);
        return true;
      case SpotForm::LockSpot: {
        const int gate = std::visit(
            [](const auto& l) -> int {
              if constexpr (requires { l.gate; })
                return l.gate;
              else
                return 0;
            },
            row.lock);
        const int consumed = std::visit(
            [](const auto& l) -> int {
              if constexpr (requires { l.consumed; })
                return l.consumed;
              else
                return 0;
            },
            row.lock);
        if (!stage(row.flag, gate != 0 && flagSet(gate), row.reward)) return false;
        if (consumed) held_.erase(consumed);
        return true;
      }
      default:  // the item-started one-shots and the exit lock
        if (flagSet(row.flag) || !useItem(RuleKind::ZoomSpot, row.spot, "a1", row.flag))
          return false;
        take(row.reward);
        return true;
    }
  }

  bool fire(const WindowRow& row) {
    if (!held_.count(def_.windows[row.window].item)) return false;  // the window cannot open
    switch (row.form) {
      case WindowForm::LookToLearn:
      case WindowForm::TapOneShot:
        return stage(row.flag, true, row.reward);
      default:
        if (flagSet(row.flag) || !useItem(RuleKind::Window, row.window, "a1", row.flag))
          return false;
        take(row.reward);
        return true;
    }
  }

  LevelDefinition def_;
  SpotTable spots_;
  WindowTable windows_;
  std::set<int> flags_, taken_, held_;
};

TEST(Level1Tables, TheRoomCanBeSolvedAndUsesEveryItemUp) {
  TableSolver solver;
  solver.run();
  for (int item = 1; item <= 25; ++item) EXPECT_TRUE(solver.taken(item)) << "item " << item;
  EXPECT_EQ(solver.held(), std::set<int>{});
  EXPECT_TRUE(solver.flagSet(5)) << "the exit door never opens";
  for (int spot = 1; spot <= 36; ++spot) EXPECT_TRUE(solver.done(spot)) << "spot " << spot;
}

TEST(Level1Tables, EveryLockWaitsForAClueThatAnotherPlaceGives) {
  std::set<int> given;  // flags that a spot's or window's stage, or an item's use, sets
  for (const SpotRow& row : level1().spots) {
    if (!std::holds_alternative<std::monostate>(row.lock)) continue;
    given.insert(row.flag);
    if (row.laterFlag) given.insert(row.laterFlag);
  }
  for (const WindowRow& row : level1().windows) given.insert(row.flag);
  for (const SpotRow& row : level1().spots) {
    std::visit(
        [&](const auto& l) {
          if constexpr (requires { l.gate; }) {
            EXPECT_TRUE(given.count(l.gate)) << "spot " << row.spot << " waits for flag " << l.gate;
            EXPECT_NE(l.gate, row.flag) << "spot " << row.spot << " is its own clue";
          }
        },
        row.lock);
  }
}

}  // namespace
}  // namespace kestrove

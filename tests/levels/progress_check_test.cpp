// The record check against each level's facts: every record that a play along the solver's
// way writes is read back, and a record whose progress no play can reach is refused, naming
// the field.
#include "levels/progress_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/save_record.h"
#include "levels/level_solver.h"

namespace kestrove {
namespace {

// Builds level states by hand or from the solver's progress, sends each through encodeRecord and
// decodeRecord, and looks at the verdict: no value for an accepted record, a reason text for a
// refused one. One test walks the solver's moves from a new game and expects acceptance at each
// step; the other makes small edits to a fresh state and compares the start of the reason with the
// field at fault. Both share one catalogue, loaded on the first call and kept for the whole run,
// so references to its facts stay valid.
const LevelCatalog& catalog() {
  static const LevelCatalog levels = loadLevelCatalog(KESTROVE_SOURCE_DIR "/content");
  return levels;
}

// Flags and items count from 1, as both loops do. Taken and held are recorded apart: a used-up
// item stays marked in OBJECTTAKE_ARR but is absent from GME_ARRAY. Held items are added in number
// order, not in the order a play picked them up.
LevelState stateOf(const LevelDefinition& def, const ProgressState& p) {
  LevelState state = initialLevelState(def);
  for (int k = 1; k <= def.flagCount; ++k) state.HIT_ID_ARR[k] = p.flag(k) ? 1 : 0;
  for (int n = 1; n <= def.GME_TOTAL; ++n) {
    state.OBJECTTAKE_ARR[n][1] = p.isTaken(n) ? 1 : 0;
    if (p.held(n)) state.GME_ARRAY.push_back(n);
  }
  return state;
}

// Decodes into a fresh state of the same level, which is then dropped: only the verdict matters to
// the callers.
std::optional<std::string> readBack(const LevelDefinition& def, const LevelState& saved) {
  LevelState state = initialLevelState(def);
  return decodeRecord(encodeRecord(saved), def, state);
}

TEST(ProgressCheck, EveryStepOfEachLevelsWayIsReadBack) {
  for (const auto& [level, facts] : catalog()) {
    const LevelSolver solver(*facts);
    const LevelDefinition def = facts->engineDefinition();
    ProgressState progress = solver.newGame();
    const std::vector<SolverMove> moves = solver.solve(progress).value();
    // The bound is inclusive so that both the new game and the state after the last move are
    // checked: 5 moves give 6 records. The guard on the apply below keeps moves[5] from being
    // read.
    for (size_t step = 0; step <= moves.size(); ++step) {
      EXPECT_EQ(readBack(def, stateOf(def, progress)), std::nullopt)
          << "level " << level << ", after step " << step;
      if (step < moves.size()) progress = solver.apply(progress, moves[step]);
    }
  }
}

// Throws when the level has no such form, so a case paired with the wrong level fails loudly
// instead of testing another spot.
const SpotRow& firstSpot(const LevelFacts& facts, SpotForm form) {
  for (const SpotRow& row : facts.spots) {
    if (row.form == form) return row;
  }
  throw std::logic_error("no such spot");
}

int consumedByALock(const LevelFacts& facts) {
  for (const SpotRow& row : facts.spots) {
    // A dial lock whose consumed is 0 takes no item and is passed over, so the result is never 0.
    if (const auto* dials = std::get_if<DialLock>(&row.lock); dials && dials->consumed) {
      return dials->consumed;
    }
  }
  throw std::logic_error("no lock takes an item");
}

// A window whose item is used up as its content is taken.
const WindowDef& windowWithContent(const LevelFacts& facts) {
  for (const WindowDef& w : facts.definition.windows) {
    // The list must be exactly one entry, 0; a window with further kinds is passed over even if 0
    // is among them.
    if (w.kinds == std::vector<int>{0}) return w;
  }
  throw std::logic_error("no window is used up by its content");
}

// With held false the item is taken yet missing from the panel, a state that needs something else
// in the record to account for it.
void take(LevelState& s, int item, bool held) {
  s.OBJECTTAKE_ARR[item][1] = 1;
  if (held) s.GME_ARRAY.insert(s.GME_ARRAY.begin(), item);
}

TEST(ProgressCheck, RefusesWhatNoPlayReaches) {
  struct Case {
    const char* what;
    int level;
    std::function<void(LevelState&, const LevelFacts&)> play;
    const char* refused;  // how the reason begins; null: read back
  };
  const SpotForm chain = SpotForm::TwoStageChain;
  // Where a refused case is followed by one that is read back, the second adds just the missing
  // step, which shows that the refusal came from that gap alone.
  const Case cases[] = {
      {"a chain's second stage without its first", 1,
       [&](LevelState& s, const LevelFacts& f) { s.HIT_ID_ARR[firstSpot(f, chain).laterFlag] = 1; },
       "HIT_ID_ARR["},
      {"a chain's two stages", 1,
       [&](LevelState& s, const LevelFacts& f) {
         s.HIT_ID_ARR[firstSpot(f, chain).flag] = 1;
         s.HIT_ID_ARR[firstSpot(f, chain).laterFlag] = 1;
       },
       nullptr},
      {"a chained animation's second stage without its first", 2,
       [](LevelState& s, const LevelFacts& f) {
         s.HIT_ID_ARR[firstSpot(f, SpotForm::ChainedAnimation).laterFlag] = 1;
       },
       "HIT_ID_ARR["},
      {"a six-label lock solved with its first face untouched", 3,
       [](LevelState& s, const LevelFacts& f) {
         s.HIT_ID_ARR[firstSpot(f, SpotForm::SixLabelLockSpot).laterFlag] = 1;
       },
       "HIT_ID_ARR["},
      {"a window's second stage without its first", 3,
       [](LevelState& s, const LevelFacts& f) { s.HIT_ID_ARR[f.windows[2].laterFlag] = 1; },
       "HIT_ID_ARR["},
      {"an item taken, out of the panel and never used", 1,
       [](LevelState& s, const LevelFacts& f) {
         take(s, firstSpot(f, SpotForm::ItemOneShot).item, false);
       },
       "OBJECTTAKE_ARR["},
      {"an item taken and used", 1,
       [](LevelState& s, const LevelFacts& f) {
         const SpotRow& row = firstSpot(f, SpotForm::ItemOneShot);
         take(s, row.item, false);
         s.HIT_ID_ARR[row.flag] = 1;
       },
       nullptr},
      {"a window's item out of the panel before its content is taken", 1,
       [](LevelState& s, const LevelFacts& f) { take(s, windowWithContent(f).item, false); },
       "OBJECTTAKE_ARR["},
      {"a window's item used up as its content is taken", 1,
       [](LevelState& s, const LevelFacts& f) {
         take(s, windowWithContent(f).item, false);
         // The content is itself an item, values[0]; its being taken is what accounts for the
         // window's item having left the panel.
         take(s, windowWithContent(f).values[0], true);
       },
       nullptr},
      {"a shared item out of the panel before its last target settles it", 3,
       [](LevelState& s, const LevelFacts& f) {
         take(s, firstSpot(f, SpotForm::SharedItemOneShot).item, false);
       },
       "OBJECTTAKE_ARR["},
      {"a shared item settled", 3,
       [](LevelState& s, const LevelFacts& f) {
         const SpotRow& row = firstSpot(f, SpotForm::SharedItemOneShot);
         take(s, row.item, false);
         // The guard flag alone is set here, and it is enough to account for the shared item.
         s.HIT_ID_ARR[row.shared->guardFlag] = 1;
       },
       nullptr},
      // The dials take it out as the answer completes; the opening sets the flag later.
      {"an item a lock takes out, before the lock's flag", 1,
       [](LevelState& s, const LevelFacts& f) { take(s, consumedByALock(f), false); }, nullptr},
  };
  for (const Case& c : cases) {
    const LevelFacts& facts = *catalog().at(c.level);
    const LevelDefinition def = facts.engineDefinition();
    LevelState saved = initialLevelState(def);
    c.play(saved, facts);
    const auto reason = readBack(def, saved);
    if (!c.refused) {
      EXPECT_EQ(reason, std::nullopt) << c.what;
      continue;
    }
    // Searching from position 0 can match only at the very start, so a result of 0 means the
    // reason begins with the field's name; the index and wording after it are left open. A record
    // wrongly accepted becomes an empty text, which gives npos and fails.
    EXPECT_EQ(reason.value_or("").rfind(c.refused, 0), 0u)
        << c.what << ": " << reason.value_or("read back");
  }
}

}  // namespace
}  // namespace kestrove

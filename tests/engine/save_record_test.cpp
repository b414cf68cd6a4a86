// The seventeen-field save record: its shape as written, reading it back, and the damaged
// and foreign records that must be refused without touching the level state.
#include "engine/save_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// Turns level states into stored records and back, and damages records to see them refused.
// encodeRecord makes a record from a LevelState; decodeRecord checks a record against the level
// definition and fills the given state, or returns the reason for the misfit and leaves the state
// alone. The first tests call these two functions directly with a fixture definition. The play
// page tests go through the harness and its storage, where a refused record is moved to a name of
// its own, and the last test feeds randomly changed records to decodeRecord.
enum class Type { Int, Real, Bool, List };

// Whatever is no whole number, real or flag counts as a list, which is enough because the fields
// of a record hold no text outside their lists.
Type typeOf(const StoredValue& v) {
  if (std::holds_alternative<int32_t>(v.v)) return Type::Int;
  if (std::holds_alternative<double>(v.v)) return Type::Real;
  if (std::holds_alternative<bool>(v.v)) return Type::Bool;
  return Type::List;
}

// Returns a reference into the record, so the record has to outlive it. std::get throws on any
// other kind of value, which fails the test.
const StoredList& list(const StoredValue& v) { return std::get<StoredList>(v.v); }
StoredValue text(const char* s) { return {std::string(s)}; }
StoredValue num(int v) { return {static_cast<int32_t>(v)}; }

// GoogleTest builds a new fixture object for each test, so a test may change def without touching
// the others.
class SaveRecord : public ::testing::Test {
 protected:
  LevelDefinition def = fixtureDefinition(std::make_shared<RecordingScripts>());
  // A state after 49 played seconds: 49 times 7 is 343, and 480 less 49 is 431. Its parts have to
  // agree, because decodeRecord compares them: items 5 and 2 are held and marked taken, and spot 5
  // belongs to the view at frame 3.
  LevelState played() {
    LevelState s = initialLevelState(def);
    s.HIT_ID_ARR[3] = 1;
    s.OBJECTTAKE_ARR[2][1] = 1;
    s.OBJECTTAKE_ARR[5][1] = 1;
    s.GME_ARRAY = {5, 2};
    s.COMPLETE_ARR[2] = 1;
    // At frame 3 left, index 2, is open from the start; opening right, index 1, gives the stored
    // row 1, 1, 0, 0 after its placeholder.
    s.GME_BTNARR[3][1] = 1;
    s.GME_FRAME = 3;
    s.GME_TOPCOUNT = 5;
    s.GME_ID = 4;
    s.GME_STARTED = true;
    s.Score = 343;
    s.TIMECNT = 431;
    return s;
  }
};

TEST_F(SaveRecord, HoldsTheSeventeenFieldsWithTheirStoredTypes) {
  const StoredRecord r = encodeRecord(played());
  const std::vector<std::pair<std::string, Type>> expected = {
      {"SameCount", Type::Real},    {"SAME_HIT_ARR", Type::Bool},
      {"GME_TOPCOUNT", Type::Int},  {"GME_TOTAL", Type::Int},
      {"GME_FRAME", Type::Int},     {"GME_ID", Type::Int},
      {"GME_BTNARR", Type::List},   {"GME_ARRAY", Type::List},
      {"COMPLETE_ARR", Type::List}, {"OBJECTTAKE_ARR", Type::List},
      {"HIT_ID_ARR", Type::List},   {"ZOOM_COMPLETE_ARR", Type::List},
      {"GME_STARTED", Type::Bool},  {"GME_FINKEY", Type::Bool},
      {"Score", Type::Int},         {"TIMECNT", Type::Int},
      {"GameComplete", Type::Bool}};
  // The size catches a field too many, which the loop below, looking up expected names, would not
  // notice.
  ASSERT_EQ(r.size(), 17u);
  std::vector<std::string> names;
  for (const auto& [name, type] : expected) {
    names.push_back(name);
    ASSERT_TRUE(r.count(name)) << name;
    EXPECT_EQ(typeOf(r.at(name)), type) << name;
  }
  // Compares the order too, which the lookups by name say nothing about.
  EXPECT_EQ(recordFieldNames(), names);

  // Lists keep their placeholders; the inventory counts from 0; tables by view frame have
  // placeholders at 0 and 1.
  EXPECT_EQ(list(r.at("HIT_ID_ARR")).size(), 11u);
  EXPECT_EQ(list(r.at("HIT_ID_ARR"))[0], text(""));
  EXPECT_EQ(list(r.at("HIT_ID_ARR"))[3], num(1));
  EXPECT_EQ(list(r.at("OBJECTTAKE_ARR"))[2], (StoredValue{StoredList{text(""), num(1)}}));
  EXPECT_EQ(list(r.at("GME_ARRAY")), (StoredList{num(5), num(2)}));
  const StoredList& buttons = list(r.at("GME_BTNARR"));
  // Two placeholders and the view frames 2 and 3 make four entries.
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_EQ(buttons[1], text(""));
  EXPECT_EQ(buttons[3], (StoredValue{StoredList{text(""), num(1), num(1), num(0), num(0)}}));
  EXPECT_EQ(list(r.at("ZOOM_COMPLETE_ARR"))[5],
            (StoredValue{StoredList{text(""), num(0), num(0)}}));
  EXPECT_EQ(r.at("Score"), num(343));
}

TEST_F(SaveRecord, ReadsBackWhatItWrote) {
  const LevelState saved = played();
  // Starts from the initial state, so the values set by played() can be there afterwards through
  // the record alone.
  LevelState loaded = initialLevelState(def);
  ASSERT_EQ(decodeRecord(encodeRecord(saved), def, loaded), std::nullopt);
  EXPECT_EQ(loaded.HIT_ID_ARR, saved.HIT_ID_ARR);
  EXPECT_EQ(loaded.OBJECTTAKE_ARR, saved.OBJECTTAKE_ARR);
  EXPECT_EQ(loaded.COMPLETE_ARR, saved.COMPLETE_ARR);
  EXPECT_EQ(loaded.GME_ARRAY, saved.GME_ARRAY);
  EXPECT_EQ(loaded.GME_BTNARR, saved.GME_BTNARR);
  EXPECT_EQ(loaded.ZOOM_COMPLETE_ARR, saved.ZOOM_COMPLETE_ARR);
  EXPECT_EQ(loaded.GME_FRAME, 3);
  EXPECT_EQ(loaded.GME_TOPCOUNT, 5);
  EXPECT_EQ(loaded.GME_ID, 4);
  EXPECT_TRUE(loaded.GME_STARTED);
  EXPECT_EQ(loaded.Score, 343);
  EXPECT_EQ(loaded.TIMECNT, 431);
}

// A spot without completion conditions (it never becomes done) still has its list in the
// snapshot, so the record reads back.
TEST_F(SaveRecord, ReadsBackASpotWithoutConditions) {
  def.completion[1] = {};
  const LevelState saved = played();
  const StoredRecord r = encodeRecord(saved);
  EXPECT_EQ(list(r.at("ZOOM_COMPLETE_ARR"))[1], (StoredValue{StoredList{text("")}}));
  LevelState loaded = initialLevelState(def);
  ASSERT_EQ(decodeRecord(r, def, loaded), std::nullopt);
  EXPECT_EQ(loaded.ZOOM_COMPLETE_ARR, saved.ZOOM_COMPLETE_ARR);
}

TEST_F(SaveRecord, RefusesDamagedAndForeignRecords) {
  struct Case {
    const char* what;
    std::function<void(StoredRecord&)> damage;
    const char* reason;  // the start of the reason
  };
  // Returns the list itself, so the damage lands in the record. The square brackets would add a
  // missing field with a default value, so the name has to be one the record has.
  auto at = [](StoredRecord& r, const char* f) -> StoredList& {
    return std::get<StoredList>(r[f].v);
  };
  // The damages are chosen against played(): item 7 is in range but not marked taken, item 5
  // already stands at element 0, and spot 2 lies in the view at frame 2 while the record is at
  // frame 3. The expected text begins with the field, so a refusal for another field's sake fails
  // too.
  const std::vector<Case> cases = {
      {"a field missing", [](StoredRecord& r) { r.erase("TIMECNT"); }, "TIMECNT: missing"},
      {"a flag list too short", [&](StoredRecord& r) { at(r, "HIT_ID_ARR").pop_back(); },
       "HIT_ID_ARR: expected 11"},
      {"no placeholder", [&](StoredRecord& r) { at(r, "COMPLETE_ARR")[0] = num(0); },
       "COMPLETE_ARR: element 0"},
      {"a flag of 2", [&](StoredRecord& r) { at(r, "HIT_ID_ARR")[4] = num(2); },
       "HIT_ID_ARR[4]: 2 outside"},
      {"a flag as text", [&](StoredRecord& r) { at(r, "HIT_ID_ARR")[4] = text("1"); },
       "HIT_ID_ARR[4]: not a whole"},
      {"an item out of range", [&](StoredRecord& r) { at(r, "GME_ARRAY")[0] = num(9); },
       "GME_ARRAY[0]: 9 outside"},
      {"an item twice", [&](StoredRecord& r) { at(r, "GME_ARRAY")[1] = num(5); },
       "GME_ARRAY[1]: item 5 twice"},
      {"an item never taken", [&](StoredRecord& r) { at(r, "GME_ARRAY")[1] = num(7); },
       "GME_ARRAY[1]: item 7 was never"},
      {"a view frame that does not exist", [](StoredRecord& r) { r["GME_FRAME"] = num(7); },
       "GME_FRAME: 7 outside"},
      {"the level play page as view", [](StoredRecord& r) { r["GME_FRAME"] = num(1); },
       "GME_FRAME: 1 outside"},
      {"a zoomed spot of another view", [](StoredRecord& r) { r["GME_TOPCOUNT"] = num(2); },
       "GME_TOPCOUNT: 2 is not"},
      {"another level's item count", [](StoredRecord& r) { r["GME_TOTAL"] = num(25); },
       "GME_TOTAL: 25 outside"},
      {"a countdown of 0", [](StoredRecord& r) { r["TIMECNT"] = num(0); }, "TIMECNT: 0 outside"},
      {"a score as real", [](StoredRecord& r) { r["Score"] = StoredValue{3.5}; },
       "Score: not a whole"},
      {"a negative score", [](StoredRecord& r) { r["Score"] = num(-7); }, "Score: -7 outside"},
      {"a score one tick from overflowing", [](StoredRecord& r) { r["Score"] = num(2147483647); },
       "Score: 2147483647 outside"},
      {"a score above the most play reaches",
       [](StoredRecord& r) { r["Score"] = num(kMaxScore + 1); }, "Score: 10000000 outside"},
      {"a button table entry short",
       [&](StoredRecord& r) { std::get<StoredList>(at(r, "GME_BTNARR")[2].v).pop_back(); },
       "GME_BTNARR[2]: expected 5"},
      {"a taken mark as list of two",
       [&](StoredRecord& r) {
         std::get<StoredList>(at(r, "OBJECTTAKE_ARR")[1].v).push_back(num(0));
       },
       "OBJECTTAKE_ARR[1]: expected 2"},
      {"a list where a flag is", [](StoredRecord& r) { r["GME_STARTED"] = num(1); },
       "GME_STARTED: not true/false"},
  };
  for (const Case& c : cases) {
    StoredRecord r = encodeRecord(played());
    c.damage(r);
    LevelState state = initialLevelState(def);
    // 12 is neither the initial 0 nor the 343 in the record, so a reset and a partial load would
    // both show.
    state.Score = 12;
    const auto reason = decodeRecord(r, def, state);
    ASSERT_TRUE(reason.has_value()) << c.what;
    // rfind with position 0 matches at the very start of the text or not at all, so the rest of
    // the wording may change.
    EXPECT_EQ(reason->rfind(c.reason, 0), 0u) << c.what << ": " << *reason;
    EXPECT_EQ(state.Score, 12) << c.what << ": the state is untouched";
    EXPECT_EQ(state.GME_FRAME, 2) << c.what;
  }
}

// On the play page a misfit is set aside with one log line and the level starts afresh; each
// misfit is kept under a name of its own.
TEST(SaveRecordOnThePlayPage, AMisfitIsSetAsideAndTreatedAsEmpty) {
  EngineHarness h;
  std::vector<StoredRecord> kept;
  // Two different lengths, both short of 11, make the two records unlike, so the copies can be
  // told apart at the end.
  for (const int flags : {3, 4}) {
    h.newGame();
    h.wait(3000);
    h.run([&] { h.engine().SAVE_FUN(); });
    StoredRecord damaged = h.storage().read("Kestrove_01");
    std::get<StoredList>(damaged["HIT_ID_ARR"].v).resize(flags);
    h.storage().write("Kestrove_01", damaged);
    // Added before the name is built, so the size is 1 in the first round and gives damaged-1.
    kept.push_back(damaged);

    testing::internal::CaptureStderr();
    h.reenter();
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string aside = "Kestrove_01.damaged-" + std::to_string(kept.size());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("HIT_ID_ARR"), std::string::npos) << log;
    EXPECT_NE(log.find("kept as " + aside), std::string::npos) << log;
    EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 1);
    EXPECT_TRUE(h.storage().isEmpty("Kestrove_01"));
    EXPECT_EQ(h.state().Score, 0);
  }
  EXPECT_EQ(h.storage().read("Kestrove_01.damaged-1"), kept[0]);
  EXPECT_EQ(h.storage().read("Kestrove_01.damaged-2"), kept[1]);
  h.newGame();
  EXPECT_EQ(h.level()->currentLabel(), "a1");
}

// A misfit whose copy cannot be written (a full storage) is never erased nor saved over, and
// no save says it went through until the copy is written.
TEST(SaveRecordOnThePlayPage, AMisfitThatCannotBeCopiedAsideStaysAsItIs) {
  EngineHarness h;
  h.newGame();
  h.run([&] { h.engine().SAVE_FUN(); });
  StoredRecord damaged = h.storage().read("Kestrove_01");
  std::get<StoredList>(damaged["HIT_ID_ARR"].v).resize(3);
  h.storage().write("Kestrove_01", damaged);
  h.storage().setFull(true);

  testing::internal::CaptureStderr();
  h.reenter();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be copied aside"),
            std::string::npos);
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 1);
  h.newGame();
  bool saved = true;
  h.run([&] { saved = h.engine().SAVE_FUN(); });
  EXPECT_FALSE(saved);
  // Starting a new game normally clears the record; here the damaged one outlasts the reentry, the
  // new game and the save.
  EXPECT_EQ(h.storage().read("Kestrove_01"), damaged);
  EXPECT_TRUE(h.storage().isEmpty("Kestrove_01.damaged-1"));

  h.storage().setFull(false);  // space again: the copy is written first, then the save
  h.run([&] { saved = h.engine().SAVE_FUN(); });
  EXPECT_TRUE(saved);
  EXPECT_EQ(h.storage().read("Kestrove_01.damaged-1"), damaged);
  EXPECT_EQ(h.storage().read("Kestrove_01"), encodeRecord(h.state()));
}

TEST(SaveRecordOnThePlayPage, ARecordOfAFinishedGameIsNotOffered) {
  EngineHarness h;
  h.newGame();
  h.state().GameComplete = true;
  h.run([&] { h.engine().SAVE_FUN(); });
  h.reenter();
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 1);
  EXPECT_TRUE(h.storage().isEmpty("Kestrove_01"));
}

}  // namespace
}  // namespace kestrove

namespace kestrove {
namespace {

// Foreign records of every shape: whatever a field holds, reading either fits or names the
// misfit; it never throws and never leaves a half-loaded state.
TEST(SaveRecordFuzz, RandomlyMangledRecordsAreReadOrRefusedCleanly) {
  const LevelDefinition def = fixtureDefinition(std::make_shared<RecordingScripts>());
  const StoredRecord good = encodeRecord(initialLevelState(def));
  // The fixed seed and the plain remainders give the same edits on each run, so the round number
  // in a failure is enough to find it again.
  std::mt19937 rng(20261223);
  const std::vector<StoredValue> junk = {{int32_t{0}},
                                         {int32_t{1}},
                                         {int32_t{-1}},
                                         {int32_t{99}},
                                         {2.5},
                                         {true},
                                         {std::string("")},
                                         {std::string("a1")},
                                         {StoredList{}},
                                         {StoredList{StoredValue{std::string("")}}}};
  for (int round = 0; round < 1500; ++round) {
    StoredRecord r = good;
    for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0; --edits) {
      auto field = std::next(r.begin(), static_cast<long>(rng() % r.size()));
      StoredValue* target = &field->second;
      // Walk down into nested lists now and then.
      while (auto* list = std::get_if<StoredList>(&target->v)) {
        // An empty list ends the walk before the remainder by its size, which would divide by
        // zero; otherwise it stops half of the time.
        if (list->empty() || rng() % 2) break;
        target = &(*list)[rng() % list->size()];
      }
      // About one list in three changes its length instead of being replaced; an empty one can
      // just grow.
      if (auto* list = std::get_if<StoredList>(&target->v); list && rng() % 3 == 0) {
        if (rng() % 2 && !list->empty())
          list->pop_back();
        else
          list->push_back(junk[rng() % junk.size()]);
      } else {
        *target = junk[rng() % junk.size()];
      }
    }
    LevelState state = initialLevelState(def);
    const LevelState before = state;
    std::optional<std::string> misfit;
    ASSERT_NO_THROW(misfit = decodeRecord(r, def, state)) << "round " << round;
    if (misfit) {
      EXPECT_EQ(state.HIT_ID_ARR, before.HIT_ID_ARR);
      EXPECT_EQ(state.GME_ARRAY, before.GME_ARRAY);
    } else {
      // Some edits leave a valid record, such as a flag going from 0 to 1, so acceptance is no
      // failure; the state then has to name a real view, have the full number of flags and hold
      // just items marked taken.
      EXPECT_TRUE(def.isViewFrame(state.GME_FRAME));
      EXPECT_EQ(state.HIT_ID_ARR.size(), def.flagCount);
      for (int n : state.GME_ARRAY) EXPECT_TRUE(state.taken(n));
    }
  }
}

}  // namespace
}  // namespace kestrove

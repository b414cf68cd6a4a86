// A level's facts read strictly and checked as a whole: each mangled copy of a small facts
// file is refused, a file that does not read with its place and reason, tables that do not
// fit together with one line naming the level, the row and the fact.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "levels/level_facts.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

// Built from adjacent string literals, so KESTROVE_SOURCE_DIR must itself expand to a string
// literal. The cases below are tied to this file's exact wording and spacing, so an edit to the
// fixture can break them.
const std::string kFixture = KESTROVE_SOURCE_DIR "/tests/fixtures/levels/stranding_facts.json";

// Copies the whole file in one go through its stream buffer. If the file cannot be opened the
// result is an empty string with no error here; the failure then shows in mangled(), whose
// searches find nothing.
std::string fixtureText() {
  std::ifstream in(kFixture);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Edits = std::vector<std::pair<std::string, std::string>>;

// The fixture with each edit's first text replaced by its second (which must be there).
std::string mangled(const Edits& edits) {
  // Each call starts from a fresh copy of the fixture, so no case sees another's edits.
  std::string text = fixtureText();
  // Edits run in order, each on the result of the one before. Only the first match is replaced, so
  // a text that occurs in several rows has to carry enough of its neighbours to hit the intended
  // one.
  for (const auto& [from, to] : edits) {
    const auto at = text.find(from);
    // A text that is no longer in the fixture fails the test by name, instead of letting the case
    // run on an unmangled file. EXPECT is needed because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    // Replacing at npos would throw std::out_of_range and hide the failure recorded above.
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// A case's test name: what it mangles, in letters, digits and underscores.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  // gtest accepts only letters, digits and underscores in parameter names, and they must be unique
  // within a suite. "row out of order" becomes row_out_of_order, so two descriptions that differ
  // only in punctuation would collide.
  for (char ch : std::string(info.param.what)) name += std::isalnum(ch) ? ch : '_';
  return name;
}

// The baseline for the cases below: unless the untouched fixture is accepted, a refusal of a
// mangled copy proves nothing about its edit.
TEST(LevelFactsCheck, TheFixtureReadsAndHasNoFaults) {
  // The first argument only labels the text, which is passed in directly; the messages expected
  // below begin with this label.
  const LevelFacts facts = parseLevelFacts("room.json", fixtureText());
  EXPECT_EQ(facts.definition.level, 9);
  EXPECT_EQ(facts.definition.spotCount, 4);
  // Views are looked up by frame, one above the view's number: frame 2 is view 1 with spots 1 and
  // 2, frame 3 is view 2 starting at spot 3.
  EXPECT_EQ(facts.definition.view(2).firstSpot, 1);
  EXPECT_EQ(facts.definition.view(3).firstSpot, 3);
}

struct UnreadableCase {
  const char* what;
  Edits edits;
  const char* error;  // the whole message
};

// Empty because the cases need no set-up; it exists to give TEST_P its parameter type and to tie
// the test to its list of cases.
class FileThatDoesNotRead : public testing::TestWithParam<UnreadableCase> {};

// Uses try and catch rather than EXPECT_THROW because the message has to be compared too. An
// exception of an unrelated type escapes and gtest reports it as a failure.
TEST_P(FileThatDoesNotRead, IsRefusedWithItsPlaceAndReason) {
  const UnreadableCase& c = GetParam();
  try {
    parseLevelFacts("room.json", mangled(c.edits));
    ADD_FAILURE() << "read without an error";
  } catch (const ContentError& e) {
    // Compared in full as strings, so any change to the reader's wording, path or range has to be
    // made in the cases as well.
    EXPECT_EQ(std::string(e.what()), c.error);
  }
}

// Paths count rows from 0, so /spots/2 is the row of spot 3; renumbering it to 5 therefore gives
// "expected 3". The ranges come from the fixture's own sizes: with 7 flags, gate 8 is refused. The
// last case also pins a line and column, so a line added above "level" in the fixture breaks it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileThatDoesNotRead,
    testing::Values(
        UnreadableCase{"misspelt key",
                       {{"\"reward\": [3]", "\"rewards\": [3]"}},
                       "room.json: /spots/2/rewards: unknown key \"rewards\""},
        UnreadableCase{"flag outside the level",
                       {{"\"gate\": 3", "\"gate\": 8"}},
                       "room.json: /spots/2/lock/gate: 8 is out of range (1 to 7)"},
        UnreadableCase{"item outside the level",
                       {{"\"item\": 3, \"flag\"", "\"item\": 4, \"flag\""}},
                       "room.json: /spots/3/item: 4 is out of range (1 to 3)"},
        UnreadableCase{"row out of order",
                       {{"\"spot\": 3,", "\"spot\": 5,"}},
                       "room.json: /spots/2/spot: spots are listed in order: expected 3"},
        UnreadableCase{"unknown form",
                       {{"\"tapOneShot\"", "\"tapTwice\""}},
                       "room.json: /spots/0/form: \"tapTwice\" is not one of \"itemOneShot\", "
                       "\"tapOneShot\", \"replayingOneShot\", \"sharedItemOneShot\", "
                       "\"twoStageChain\", \"chainedAnimation\", \"itemInView\", \"lookToLearn\", "
                       "\"lock\", \"sixLabelLock\", \"exitLock\", \"innerDoor\", \"viewObject\""},
        UnreadableCase{"unknown value set",
                       {{"\"faces\": \"digit\", \"gate\": 3", "\"faces\": \"note\", \"gate\": 3"}},
                       "room.json: /spots/2/lock/faces: unknown value set \"note\""},
        UnreadableCase{"a button hidden that leads nowhere",
                       {{"\"left\": 1 }", "\"left\": 1, \"hidden\": [\"right\"] }"}},
                       "room.json: /views/1/hidden/0: this button leads nowhere"},
        UnreadableCase{
            "not JSON",
            {{"\"level\": 9,", "\"level\": 9,,"}},
            "room.json: parse error at line 5, column 14: syntax error while parsing object key - "
            "unexpected ','; expected string literal"}),
    caseName<UnreadableCase>);

struct FaultCase {
  const char* what;
  Edits edits;
  // Starts with the level's number from the file, not with the label "room.json" as the reading
  // errors do.
  const char* fault;  // one of the lines the level is refused with
};

class TablesThatDoNotFit : public testing::TestWithParam<FaultCase> {};

// These copies pass the strict reading and fail only when their tables are compared with each
// other.
TEST_P(TablesThatDoNotFit, AreRefusedWithOneLinePerFault) {
  const FaultCase& c = GetParam();
  try {
    parseLevelFacts("room.json", mangled(c.edits));
    ADD_FAILURE() << "no fault found";
  } catch (const LevelFactsError& e) {
    // Looks for the expected line among all the faults, since one edit may upset several tables;
    // on failure the full message is printed.
    EXPECT_NE(std::find(e.faults().begin(), e.faults().end(), c.fault), e.faults().end())
        << e.what();
  }
}

// Edits must stay readable to reach these checks. Gate 8 alone would be refused as out of range,
// so "clue set nowhere" first raises the flag count from 7 to 8; the inner door's onceFlag 8 needs
// the same. Removing the reward of item 3 leaves spot 4's exit lock using an item that no place
// offers. The last case removes text across a line break, so it depends on the fixture's
// indentation too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TablesThatDoNotFit,
    testing::Values(
        FaultCase{"spot outside its view's range",
                  {{"\"spot\": 1, \"view\": 1", "\"spot\": 1, \"view\": 2"}},
                  "level 9 view 2: its spots 1 to 4 take in spot 2, which lies in view 1"},
        FaultCase{"clue set nowhere",
                  {{"\"flags\": 7", "\"flags\": 8"}, {"\"gate\": 3", "\"gate\": 8"}},
                  "level 9 spot 3: its clue's flag 8 is set nowhere"},
        FaultCase{"lock is its own clue",
                  {{"\"gate\": 3", "\"gate\": 4"}},
                  "level 9 spot 3: its clue's flag 4 is its own"},
        FaultCase{
            "flag set twice",
            {{"\"form\": \"lookToLearn\", \"flag\": 3", "\"form\": \"lookToLearn\", \"flag\": 1"}},
            "level 9 window 1: flag 1 is set by spot 1 already"},
        FaultCase{"form without its item",
                  {{"\"form\": \"exitLock\", \"item\": 3,", "\"form\": \"exitLock\","}},
                  "level 9 spot 4: its form starts with an item: \"item\" is missing"},
        FaultCase{"item on spots and windows",
                  {{"\"form\": \"lookToLearn\", \"flag\": 3",
                    "\"form\": \"itemOneShot\", \"item\": 3, \"flag\": 3"}},
                  "level 9 item 3: used on targets of different kinds"},
        FaultCase{"several targets but not shared",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"itemOneShot\", \"item\": 3, \"flag\": 1"}},
                  "level 9 item 3: has several targets, so each must be a sharedItemOneShot "
                  "spot using it (spot 1 is not)"},
        FaultCase{"shared item with one target",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"sharedItemOneShot\", \"item\": 2, \"flag\": 1, \"guard\": 6"}},
                  "level 9 spot 1: a shared item needs a second target (item 2 has one)"},
        FaultCase{"shared item without its guard",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"sharedItemOneShot\", \"item\": 2, \"flag\": 1"}},
                  "level 9 spot 1: a shared-item spot needs its \"guard\" flag"},
        FaultCase{
            "parts placed on a one-shot",
            {{"\"form\": \"tapOneShot\", \"flag\": 1",
              "\"form\": \"tapOneShot\", \"flag\": 1, \"placed\": [{\"item\": 2, \"flag\": 6}]"}},
            "level 9 spot 1: parts are placed only on a six-label lock's first face"},
        FaultCase{"inner door opening a shown button",
                  {{"\"form\": \"exitLock\"", "\"form\": \"innerDoor\""}},
                  "level 9 spot 4: the inner door needs the view frame and button it opens"},
        FaultCase{"inner door opening a button that is shown",
                  {{"\"flags\": 7", "\"flags\": 8"},
                   {"\"form\": \"exitLock\"", "\"form\": \"innerDoor\""},
                   {"\"exitFlag\": 7 }",
                    "\"exitFlag\": 7, \"onceFlag\": 8, \"opens\": {\"view\": 1, \"button\": "
                    "\"right\"} }"}},
                  "level 9 spot 4: its inner door must open a hidden button that leads somewhere"},
        FaultCase{"item used but offered nowhere",
                  {{"\"reward\": [3],", ""}},
                  "level 9 item 3: used but offered nowhere"},
        FaultCase{"dial answer not one of its values",
                  {{"\"answer\": [7]", "\"answer\": [10]"}},
                  "level 9 spot 3: dial c1's answer is not one of its values"},
        FaultCase{"window item also dragged",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"itemOneShot\", \"item\": 1, \"flag\": 1"}},
                  "level 9 item 1: opens a window, so it cannot also be dragged onto a target"},
        FaultCase{"view object before a zoom spot",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"viewObject\", \"item\": 2, \"flag\": 1"}},
                  "level 9 spot 2: zoom spots come before the view objects"},
        FaultCase{
            "exit lock without its door",
            {{",\n      \"room\": \"clip\", \"door\": { \"delayedFlag\": 6, \"doorOpenFlag\": 5, "
              "\"exitFlag\": 7 }",
              ""}},
            "level 9 spot 4: an exit lock or inner door needs its door"}),
    caseName<FaultCase>);

}  // namespace
}  // namespace kestrove

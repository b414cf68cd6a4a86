// A level's facts read strictly and checked as a whole: each mangled copy of a small facts
// file is refused, a file that does not read with its place and reason, tables that do not
// fit together with one line naming the level, the row and the fact.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "levels/level_exit_check.h"
#include "levels/level_facts.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

// The path is built from the source directory, so the tests don't depend on where they are
// started. The edits below look for exact pieces of this file's text, spacing and line breaks
// included, so reformatting the fixture or renumbering its items and flags means going through the
// edits as well.
const std::string kFixture = KESTROVE_SOURCE_DIR "/tests/fixtures/levels/stranding_facts.json";

// Reads the file afresh on each call, so one case's edits can't leak into the next. A file that
// cannot be opened gives an empty text here without an error; it shows up later, as an edit whose
// text isn't found or as a parse that throws.
std::string fixtureText() {
  std::ifstream in(kFixture);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Edits = std::vector<std::pair<std::string, std::string>>;

// The fixture with each edit's first text replaced by its second (which must be there).
std::string mangled(const Edits& edits) {
  std::string text = fixtureText();
  // Edits run in order, each on the result of the ones before it, so a later edit must search for
  // the text as the earlier ones have left it.
  for (const auto& [from, to] : edits) {
    // Only the first occurrence is replaced. A search text that occurs more than once has to be
    // widened until its first match is the intended row, which is why many cases quote two
    // neighbouring keys instead of one.
    const auto at = text.find(from);
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and so
    // can't be used in a function that returns a string. The test carries on after the failure, so
    // the next line has to check the position again: replacing at npos would throw
    // std::out_of_range.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// A case's test name: what it mangles, in letters, digits and underscores.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  // gtest accepts only letters, digits and underscores in the name of a parameterised test, and
  // wants each name in a suite once. "not JSON" becomes not_JSON and "spot outside its view's
  // range" becomes spot_outside_its_view_s_range, so two cases must differ in more than their
  // punctuation.
  for (char ch : std::string(info.param.what)) name += std::isalnum(ch) ? ch : '_';
  return name;
}

// The control for all the mangled copies: the unedited text must parse, or a refusal further down
// could come from the fixture and not from the edit.
TEST(LevelFactsCheck, TheFixtureReadsAndHasNoFaults) {
  const LevelFacts facts = parseLevelFacts("room.json", fixtureText());
  EXPECT_EQ(facts.definition.level, 9);
  EXPECT_EQ(facts.definition.spotCount, 4);
  // view() takes a frame number, which is one more than the view's number: frame 2 is view 1,
  // starting at spot 1, and frame 3 is view 2, starting at spot 3.
  EXPECT_EQ(facts.definition.view(2).firstSpot, 1);
  EXPECT_EQ(facts.definition.view(3).firstSpot, 3);
}

// A facts file that is not a file (a folder, a device that never ends) is refused by name.
TEST(LevelFactsCheck, AFactsPathThatIsNoFileIsRefusedByName) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("kestrove-facts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder_facts.json");
  // /dev/zero opens and reads without an error but never reaches an end, so a reader that simply
  // read to the end would hang here. The path has to be refused for what it points to, before its
  // content is read.
  std::filesystem::create_symlink("/dev/zero", dir / "endless_facts.json");
  for (const char* name : {"folder_facts.json", "endless_facts.json"}) {
    try {
      readLevelFacts(dir / name);
      ADD_FAILURE() << "read " << name;
    } catch (const ContentError& e) {
      // The error must carry the full path as it was passed in, not just the file's name.
      EXPECT_EQ(e.file(), (dir / name).string());
      // Only a part of the reason is looked for, so the reason may say more than this.
      EXPECT_NE(e.reason().find("cannot read the file"), std::string::npos) << e.what();
    }
  }
  // remove_all deletes the symbolic link itself and does not follow it to the device.
  std::filesystem::remove_all(dir);
}

struct UnreadableCase {
  // Also the source of the test's name through caseName, so it must be unique within its suite.
  const char* what;
  Edits edits;
  const char* error;  // the whole message
};

// Holds nothing of its own; it only gives the suite its name and parameter type.
class FileThatDoesNotRead : public testing::TestWithParam<UnreadableCase> {};

TEST_P(FileThatDoesNotRead, IsRefusedWithItsPlaceAndReason) {
  const UnreadableCase& c = GetParam();
  // A try block and not EXPECT_THROW, because the message has to be examined too. If parsing
  // returns normally, the ADD_FAILURE after it reports that; an exception of an unrelated type
  // escapes and gtest fails the test.
  try {
    parseLevelFacts("room.json", mangled(c.edits));
    ADD_FAILURE() << "read without an error";
  } catch (const ContentError& e) {
    // The message is compared in full, so changing a word, the path or the order of a listed
    // choice in the reader means changing the case below with it.
    EXPECT_EQ(std::string(e.what()), c.error);
  }
}

// The paths in the messages count rows from 0 while the file's own numbers start at 1: /spots/2 is
// the row of spot 3. The ranges come from the sizes the fixture declares: with 7 flags a gate of 8
// is refused as "1 to 7", and with 3 items an item 4 as "1 to 3". Text that isn't JSON has no path
// yet, so that message gives a line and column instead.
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
  // Must equal a whole line of the fault list, not just a part of one.
  const char* fault;  // one of the lines the level is refused with
};

class TablesThatDoNotFit : public testing::TestWithParam<FaultCase> {};

// These copies get past the reading of single values; what is refused is how the rows fit
// together, so the error is a LevelFactsError holding a list of faults.
TEST_P(TablesThatDoNotFit, AreRefusedWithOneLinePerFault) {
  const FaultCase& c = GetParam();
  try {
    parseLevelFacts("room.json", mangled(c.edits));
    ADD_FAILURE() << "no fault found";
  } catch (const LevelFactsError& e) {
    // One edit can upset several tables at once, so the expected line only has to be among the
    // faults. On failure the whole message is printed, which shows the lines that were found
    // instead.
    EXPECT_NE(std::find(e.faults().begin(), e.faults().end(), c.fault), e.faults().end())
        << e.what();
  }
}

// Cases that need a spare flag first raise "flags" from 7 to 8; otherwise flag 8 would be refused
// as out of range while reading, before the tables are compared. Moving spot 1 to view 2 leaves
// that view with spots 1, 3 and 4, so its range 1 to 4 swallows spot 2 of view 1. In the board
// whose goal is out of reach, cells 1 and 2 are neighbours and so are 3 and 4, but nothing joins
// the pairs, so symbol 3 can't get from cell 3 to cell 1.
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
            "level 9 spot 4: an exit lock or inner door needs its door"},
        FaultCase{"item on a form that takes none",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"item\": 2, \"flag\": 1"}},
                  "level 9 spot 1: its form uses no item at its first stage"},
        FaultCase{"two-stage chain without its later item",
                  {{"\"flags\": 7", "\"flags\": 8"},
                   {"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"twoStageChain\", \"firstTrigger\": \"tap\", \"flag\": 1, "
                    "\"laterFlag\": 8"}},
                  "level 9 spot 1: a two-stage chain's second stage needs its \"laterItem\""},
        FaultCase{"later item on a one-shot",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"flag\": 1, \"laterItem\": 2"}},
                  "level 9 spot 1: only a two-stage chain uses a \"laterItem\""},
        FaultCase{"later flag on a one-shot",
                  {{"\"flags\": 7", "\"flags\": 8"},
                   {"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"flag\": 1, \"laterFlag\": 8"}},
                  "level 9 spot 1: its form has no second stage for \"laterFlag\""},
        FaultCase{
            "item in view with a flag",
            {{"\"form\": \"tapOneShot\", \"flag\": 1", "\"form\": \"itemInView\", \"flag\": 1"}},
            "level 9 spot 1: an item in view sets no flag"},
        FaultCase{"item in view offering nothing",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1", "\"form\": \"itemInView\""}},
                  "level 9 spot 1: an item in view needs the item it offers"},
        FaultCase{"guard on a spot that shares no item",
                  {{"\"flags\": 7", "\"flags\": 8"},
                   {"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"flag\": 1, \"guard\": 8"}},
                  "level 9 spot 1: only a shared-item spot has a \"guard\""},
        FaultCase{"door on a one-shot",
                  {{"\"flags\": 7", "\"flags\": 8"},
                   {"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"flag\": 1, \"door\": { \"delayedFlag\": 8, "
                    "\"doorOpenFlag\": 1, \"exitFlag\": 8 }"}},
                  "level 9 spot 1: only an exit lock or inner door has a door"},
        FaultCase{"lock on a one-shot",
                  {{"\"form\": \"tapOneShot\", \"flag\": 1",
                    "\"form\": \"tapOneShot\", \"flag\": 1, \"lock\": { \"kind\": \"dials\", "
                    "\"answer\": [1], \"faces\": \"digit\" }"}},
                  "level 9 spot 1: a lock on a spot of another form"},
        FaultCase{"item offered twice",
                  {{"\"reward\": [2]", "\"reward\": [2, 1]"}},
                  "level 9 item 1: offered twice, by spot 2 and view 1"},
        FaultCase{"door in the room's labels",
                  {{"\"room\": \"clip\", \"door\"", "\"room\": \"labels\", \"door\""}},
                  "level 9 spot 4: the door stands in the room-view clip `m<n>_2`"},
        FaultCase{"door shown by another flag than its own",
                  {{"\"doorOpenFlag\": 5", "\"doorOpenFlag\": 6"}},
                  "level 9 spot 4: its room flag must be the door-open flag 6"},
        FaultCase{"board neighbours one way only",
                  {{"\"kind\": \"dials\", \"answer\": [7], \"faces\": \"digit\"",
                    "\"kind\": \"board\", \"board\": \"exchange\", \"start\": [1, 2, 3], "
                    "\"goal\": [2, 1, 3], \"neighbours\": [[2], [3], [2]]"}},
                  "level 9 spot 3: cells 1 and 2 are not each other's neighbours"},
        FaultCase{"board goal with other symbols",
                  {{"\"kind\": \"dials\", \"answer\": [7], \"faces\": \"digit\"",
                    "\"kind\": \"board\", \"board\": \"exchange\", \"start\": [1, 2], "
                    "\"goal\": [1, 3], \"neighbours\": [[2], [1]]"}},
                  "level 9 spot 3: the goal is not the start's symbols rearranged"},
        FaultCase{"board goal out of reach",
                  {{"\"kind\": \"dials\", \"answer\": [7], \"faces\": \"digit\"",
                    "\"kind\": \"board\", \"board\": \"exchange\", \"start\": [1, 2, 3, 4], "
                    "\"goal\": [3, 2, 1, 4], \"neighbours\": [[2], [1], [4], [3]]"}},
                  "level 9 spot 3: the goal cannot be reached from the start by the board's moves"},
        FaultCase{
            "click-cycle answer past its pictures",
            {{"\"kind\": \"dials\", \"answer\": [7]", "\"kind\": \"cycle\", \"answer\": [10]"}},
            "level 9 spot 3: element c1's answer is not one of its values"},
        FaultCase{"order-click count beyond its sequence",
                  {{"\"kind\": \"dials\", \"answer\": [7], \"faces\": \"digit\"",
                    "\"kind\": \"order\", \"sequence\": [1, 2], \"required\": 3"}},
                  "level 9 spot 3: the required count must lie within the sequence"},
        FaultCase{"window that looks taking an item",
                  {{"\"form\": \"lookToLearn\", \"flag\": 3",
                    "\"form\": \"lookToLearn\", \"item\": 2, \"flag\": 3"}},
                  "level 9 window 1: its form uses no item"},
        FaultCase{
            "window that takes an item without it",
            {{"\"form\": \"lookToLearn\", \"flag\": 3", "\"form\": \"itemOneShot\", \"flag\": 3"}},
            "level 9 window 1: its form starts with an item: \"item\" is missing"},
        FaultCase{"later item on a one-stage window",
                  {{"\"form\": \"lookToLearn\", \"flag\": 3",
                    "\"form\": \"lookToLearn\", \"flag\": 3, \"laterItem\": 2"}},
                  "level 9 window 1: a two-stage window, and only it, has a \"laterItem\""},
        FaultCase{"window offering two items",
                  {{"\"reward\": [2],", ""},
                   {"\"form\": \"lookToLearn\", \"flag\": 3",
                    "\"form\": \"lookToLearn\", \"flag\": 3, \"reward\": [2, 3]"},
                   {"\"reward\": [3],", ""}},
                  "level 9 window 1: a window offers at most one item"}),
    caseName<FaultCase>);

// The message places each fault in the file at the row it names first.
TEST(LevelFactsCheck, EachFaultIsPlacedAtTheRowItNames) {
  // Each text joins the path of the row, counted from 0, to the beginning of the fault's line. A
  // fault may name several rows: the last one speaks of view 2, spot 2 and view 1, and is placed
  // at /views/1, the row of view 2, because that is named first.
  const std::pair<Edits, std::string> cases[] = {
      {{{"\"gate\": 3", "\"gate\": 4"}}, "room.json: /spots/2: level 9 spot 3: its clue's flag 4"},
      {{{"\"form\": \"lookToLearn\", \"flag\": 3", "\"form\": \"lookToLearn\", \"flag\": 1"}},
       "room.json: /windows/0: level 9 window 1: flag 1 is set by spot 1 already"},
      {{{"\"spot\": 1, \"view\": 1", "\"spot\": 1, \"view\": 2"}},
       "room.json: /views/1: level 9 view 2: its spots 1 to 4"},
  };
  for (const auto& [edits, placed] : cases) {
    try {
      parseLevelFacts("room.json", mangled(edits));
      // These cases have no name of their own, so the expected text serves to tell which one
      // failed.
      ADD_FAILURE() << "no fault found: " << placed;
    } catch (const LevelFactsError& e) {
      // A search within the message, since the expected texts stop partway through a fault's line
      // and the message may hold other faults too.
      EXPECT_NE(std::string(e.what()).find(placed), std::string::npos) << e.what();
    }
  }
}

// Facts that fit together but whose room cannot work: the level played on them.
TEST(LevelExitCheck, NamesWhatNoOrderOfPlayReachesOrTheWayIntoADeadEnd) {
  // The unedited fixture parses but can strand the player, so the last case needs no edit. There
  // the wall safe uses up item 1, the postcard, which opens window 1; looking into that window
  // sets flag 3, the clue the desk drawer waits for. Opening the safe before looking loses the
  // clue, and with it item 3, which the drawer offers and the exit lock takes. The first two cases
  // drop "consumes" to remove that dead end, so the second reports only its own problem: with
  // Right leading back to view 1, spot 3 in view 2 is never reached.
  const struct {
    const char* what;
    Edits edits;
    std::vector<std::string> problems;
  } cases[] = {
      {"a room that every order of play finishes", {{", \"consumes\": 1", ""}}, {}},
      {"a view whose Right leads to itself",
       {{", \"consumes\": 1", ""}, {"\"right\": 2, \"pickups\"", "\"right\": 1, \"pickups\""}},
       {"room.json: /spots/2: level 9 spot 3 (desk drawer): no order of play reaches its stage "
        "that sets flag 4, so the exit door cannot be reached"}},
      {"a lock that uses up another lock's clue",
       {},
       {"room.json: /spots/1: level 9: 2 of the 34 progress states reachable from a new game "
        "strand the player (the exit door can no longer be reached); a way into one: take item 1 "
        "(postcard) at view 1, tap spot 1 (painting), open the lock of spot 2 (wall safe)"}},
  };
  for (const auto& c : cases) {
    // The whole list is compared, so an extra problem fails a case just as an absent one does, and
    // an empty list means the room can be finished whatever the order of play. The count of 34
    // states depends on the fixture's rows: adding an item, flag or stage there is likely to
    // change it.
    EXPECT_EQ(exitProblems(parseLevelFacts("room.json", mangled(c.edits))), c.problems) << c.what;
  }
}

}  // namespace
}  // namespace kestrove

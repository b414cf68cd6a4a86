// The clip contract derived from the spot tables: the fixture level meets it, and each kind
// of missing clip, label or frame is reported with its path.
#include "puzzles/puzzles_content_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/content/loader.h"
#include "tests/puzzles/fixture_level.h"

namespace kestrove {
namespace {

// Builds a library from sources held in memory. The manifest is assembled around the chosen main
// symbol and its own file list stays empty, because the sources are handed to loadContent
// directly; the font paths in it are relative to the content directory passed last.
Library libraryOf(const std::string& mainSymbol, const std::vector<ContentSource>& files) {
  const ContentSource manifest{"manifest", R"({"stage": {"width": 800, "height": 480, "fps": 30},
      "main": ")" + mainSymbol + R"(", "font": {"regular": "fonts/DejaVuSans.ttf",
      "bold": "fonts/DejaVuSans-Bold.ttf"}, "files": []})"};
  return loadContent(manifest, files, std::string(KESTROVE_SOURCE_DIR) + "/content");
}

const Library& fixtureLibrary() {
  // Loaded once and shared by the tests that use the fixture. The cases below break the tables,
  // never this library, so the order of tests does not matter.
  static const Library library = [] {
    auto read = [](const std::string& path) {
      std::ifstream in(std::string(KESTROVE_SOURCE_DIR) + "/" + path);
      std::ostringstream text;
      text << in.rdbuf();
      return ContentSource{path, text.str()};
    };
    return libraryOf(
        "PzMain", {read("content/chrome.json"), read("tests/fixtures/puzzles/puzzles_level.json")});
  }();
  return library;
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

TEST(SpotContentCheck, TheFixtureLevelMeetsItsTables) {
  ContentCheck check(fixtureLibrary());
  checkSpotContent(check, "MainGameMc9", fixture::spots(), fixture::windows());
  EXPECT_TRUE(check.ok()) << joined(check.problems());
}

// Each case breaks one thing in a copy of the sound tables and leaves the content as it is, so the
// checker has to notice that the two no longer agree.
TEST(SpotContentCheck, ReportsWhatAFormNeedsAndTheContentLacks) {
  struct Case {
    const char* what;
    std::function<void(SpotTable&, WindowTable&)> change;
    const char* reported;  // part of the problem text: the path that is missing
  };
  // Returns a reference into the case's own table, so assignments through it take effect there. A
  // spot number that is not in the table throws, which keeps a mistyped case from changing
  // nothing.
  auto row = [](SpotTable& t, int spot) -> SpotRow& {
    for (auto& r : t) {
      if (r.spot == spot) return r;
    }
    throw std::logic_error("no row");
  };
  // Table indexes count from 0 while clip names count from 1: changing answer[13] is reported at
  // c14.
  const Case cases[] = {
      {"a tap form without a tap zone",
       [&](SpotTable& t, WindowTable&) { row(t, 1).form = SpotForm::TapOneShot; },
       "m1_1@a1/clickmc"},
      {"a fourth dial",
       [&](SpotTable& t, WindowTable&) {
         // The answer and the wrap grow together, so both lists stay equally long and the fault
         // left to find is the absent fourth dial clip, c4.
         std::get<DialLock>(row(t, 7).lock).answer.push_back(1);
         std::get<DialLock>(row(t, 7).lock).wrap.push_back(4);
       },
       "c4"},
      {"a dial with too few frames",
       [&](SpotTable& t, WindowTable&) { std::get<DialLock>(row(t, 7).lock).wrap = {9}; },
       "m7_1@a2/c1\": has 6 frames, needs at least 9"},
      {"a click-cycle answer past the element's frames",
       [&](SpotTable& t, WindowTable&) { std::get<ClickCycle>(row(t, 8).lock).answer[13] = 3; },
       "c14"},
      {"a room look the spot clip lacks",
       [&](SpotTable& t, WindowTable&) { row(t, 3).room = RoomLabel{.when = flag(3)}; }, "m3"},
      {"a reward the close-up does not hold",
       [&](SpotTable& t, WindowTable&) { row(t, 2).reward = {4}; }, "obj4_0"},
      {"a second stage the close-up has no labels for",
       [&](SpotTable& t, WindowTable&) {
         // The later flag is filled in along with the new form, so the row is complete in itself
         // and the missing "a5" label is what gets reported.
         row(t, 1).form = SpotForm::TwoStageChain;
         row(t, 1).laterFlag = 44;
       },
       "a5"},
      {"a window reward missing", [&](SpotTable&, WindowTable& w) { w[0].reward = {7}; },
       "in_1@a1/obj7_0"},
      {"a spot clip missing", [&](SpotTable& t, WindowTable&) { row(t, 12).view = 1; },
       "@a1/Clip1/m12"},
      {"an item's animation not on the frame after its rest label",
       [&](SpotTable& t, WindowTable&) {  // the six-label close-up's "a4" is on frame 6
         // The rest label before this animation is on frame 3, so the chain expects "a4" on frame
         // 4, while this close-up has it on frame 6.
         row(t, 13).form = SpotForm::TwoStageChain;
         row(t, 13).lock = {};
       },
       "m13_1\": label \"a4\" is on frame 6, expected on frame 4"},
  };
  for (const auto& c : cases) {
    // Fresh copies for each case keep one case's damage out of the next.
    SpotTable spots = fixture::spots();
    WindowTable windows = fixture::windows();
    c.change(spots, windows);
    ContentCheck check(fixtureLibrary());
    checkSpotContent(check, "MainGameMc9", spots, windows);
    // One change may cause several problems, so the expected text only has to appear somewhere in
    // the joined list, and a failure prints the whole list.
    EXPECT_NE(joined(check.problems()).find(c.reported), std::string::npos)
        << c.what << ":\n"
        << joined(check.problems());
  }
}

// A two-stage close-up whose last rest label stands before the second animation: that
// animation would play past the end and never come to rest.
TEST(SpotContentCheck, StateLabelsOutOfTimelineOrderAreReported) {
  // A small level with just enough nesting to reach a close-up: Lv holds Clip1, which holds m1,
  // and m1_1 exists only on the spot's frame 2. The close-up has a1, a2, a5, a3 and a4 on frames
  // 1, 2, 4, 6 and 7. Each animation label directly follows its rest label (1 to 2, 6 to 7), so
  // those pairs are in order, but the last rest, a5 on frame 4, stands before a4 on frame 7.
  const Library library = libraryOf("M", {{"labels out of order", R"({"symbols": {
    "M": {"frames": 1, "layers": [{"name": "l", "keyframes": [
      {"frame": 1, "instance": {"symbol": "Level", "name": "Lv"}}]}]},
    "Level": {"frames": 1, "labels": {"a1": 1}, "layers": [{"name": "l", "keyframes": [
      {"frame": 1, "instance": {"symbol": "View", "name": "Clip1"}}]}]},
    "View": {"frames": 1, "layers": [{"name": "l", "keyframes": [
      {"frame": 1, "instance": {"symbol": "Spot", "name": "m1"}}]}]},
    "Spot": {"frames": 2, "labels": {"a1": 1, "a2": 2}, "layers": [{"name": "l", "keyframes": [
      {"frame": 1}, {"frame": 2, "instance": {"symbol": "CloseUp", "name": "m1_1"}}]}]},
    "CloseUp": {"frames": 9, "labels": {"a1": 1, "a2": 2, "a5": 4, "a3": 6, "a4": 7},
      "layers": [{"name": "l", "keyframes": [{"frame": 1}]}]}}})"}});
  ContentCheck check(library);
  checkSpotContent(
      check, "Lv",
      {{.spot = 1, .view = 1, .form = SpotForm::TwoStageChain, .flag = 1, .laterFlag = 2}}, {});
  EXPECT_NE(joined(check.problems())
                .find("m1_1\": label \"a5\" (frame 4) does not come after \"a4\" (frame 7)"),
            std::string::npos)
      << joined(check.problems());
}

}  // namespace
}  // namespace kestrove

// The clip contract check behind --check-content: paths through the symbol library.
#include "platform/content/content_check.h"

#include <gtest/gtest.h>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Runs ContentCheck on a small symbol library, once with demands that hold and once with demands
// that break. A path starts in Main and goes down through named children, parted by slashes; an @
// after a name picks one of its frames by number or label. Each call returns whether its demand is
// met, and a failed one leaves a problem text behind, so the second test can compare the whole
// list at its end. Frames matter in the data: Holder shows MainGameMc1 on frame 1, MainGameMc2 on
// frame 2 and nothing on frame 3.
const char* kSymbols = R"({
  "Main": {"frames": 2, "labels": {"a1": 1, "a5": 2}, "layers": [
    {"keyframes": [{"frame": 1}, {"frame": 2, "instance": {"symbol": "Holder", "name": "StartGameMc"}}]},
    {"keyframes": [{"frame": 1, "textField": {"name": "scoreTxt", "box": [0, 0, 10, 10]}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Button", "name": "btn"}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Outline", "name": "ring"}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Squashed", "name": "flat"}}]}]},
  "Squashed": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Art", "scaleY": 0}}]}]},
  "Button": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Art"}}]}]},
  "Art": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 40, 20], "fill": "#fff"}]}]}]},
  "Outline": {"layers": [{"keyframes": [{"frame": 1, "shapes": [
    {"rect": [0, 0, 40, 0], "fill": "#fff"}, {"line": [0, 0, 40, 0], "stroke": {"color": "#000"}}]}]}]},
  "Holder": {"frames": 3, "labels": {"a1": 1, "a2": 2, "a3": 3}, "layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Level", "name": "MainGameMc1"}},
                   {"frame": 2, "instance": {"symbol": "Level", "name": "MainGameMc2"}},
                   {"frame": 3}]}]},
  "Level": {"frames": 4, "labels": {"PLAYPAGE": 1, "a1": 2}}
})";

TEST(ContentCheck, WalksPathsWithOptionalFrames) {
  auto lib = test::library(kSymbols);
  ContentCheck check(*lib);
  // StartGameMc is placed only on frame 2 of Main, so a name without a frame must be looked for
  // beyond frame 1.
  EXPECT_TRUE(check.requireClip("StartGameMc"));
  EXPECT_TRUE(check.requireClip("StartGameMc@a1/MainGameMc1"));
  EXPECT_TRUE(check.requireClip("StartGameMc@2/MainGameMc2"));
  EXPECT_TRUE(check.requireClip("StartGameMc/MainGameMc2"));  // on any frame
  EXPECT_TRUE(check.requireClip("scoreTxt"));
  EXPECT_TRUE(check.requireLabels("StartGameMc/MainGameMc1", {"PLAYPAGE", "a1"}));
  EXPECT_TRUE(check.requireLabelAt("StartGameMc", "a3", 3));
  // The limit is inclusive: Level has exactly 4 frames.
  EXPECT_TRUE(check.requireMinFrames("StartGameMc/MainGameMc1", 4));
  EXPECT_TRUE(check.requireSymbol("Level"));
  EXPECT_TRUE(check.requireTappable("btn"));   // by the art inside it
  EXPECT_TRUE(check.requireTappable("ring"));  // by its stroke
  EXPECT_EQ(check.resolve("StartGameMc@a2/MainGameMc2"), lib->find("Level"));
  EXPECT_EQ(check.resolve(""), lib->find("Main"));
  // The message is evaluated only on failure, so front() is not reached in a passing run, when
  // there is no problem to show.
  EXPECT_TRUE(check.ok()) << check.problems().front();
}

TEST(ContentCheck, RecordsEveryProblemWithPathAndReason) {
  auto lib = test::library(kSymbols);
  ContentCheck check(*lib);
  // Label a1 is frame 1 of Holder, where only MainGameMc1 stands. The same path without a frame
  // passes in the test above.
  EXPECT_FALSE(check.requireClip("StartGameMc@a1/MainGameMc2"));
  EXPECT_FALSE(check.requireClip("StartGameMc@a9/MainGameMc1"));
  EXPECT_FALSE(check.requireClip("scoreTxt/inner"));
  // Level does have a1, so a6 alone is reported.
  EXPECT_FALSE(check.requireLabels("StartGameMc/MainGameMc1", {"a1", "a6"}));
  // Holder has its own a1 on frame 1, but the path ends at Level, whose a1 is on frame 2; the
  // labels of the last symbol count.
  EXPECT_FALSE(check.requireLabelAt("StartGameMc/MainGameMc1", "a1", 1));
  EXPECT_FALSE(check.requireMinFrames("StartGameMc", 5));
  EXPECT_FALSE(check.requireSymbol("Nope"));
  // Button exists as a symbol, which must not satisfy a demand for a sound.
  EXPECT_FALSE(check.requireSound("Button"));
  EXPECT_FALSE(check.requireTappable("StartGameMc/MainGameMc1"));
  // Squashed places the same 40 by 20 art as Button, but with scaleY 0: the height becomes 20 * 0
  // = 0 and no area is left to tap.
  EXPECT_FALSE(check.requireTappable("flat"));
  EXPECT_FALSE(check.requireTappable("scoreTxt"));
  check.fail("file1: /spots/2: custom");
  // The full list is compared, so number, order and wording all count. Entries stand in the order
  // of the calls above, and a failure does not stop later checks; a call added above needs its
  // text at the matching place here.
  EXPECT_EQ(
      check.problems(),
      (std::vector<std::string>{
          "file0: /symbols/Holder/layers: \"StartGameMc@a1/MainGameMc2\": no child \"MainGameMc2\" "
          "in symbol \"Holder\" on frame 1",
          "file0: /symbols/Holder/labels: \"StartGameMc@a9/MainGameMc1\": \"StartGameMc\" has no "
          "frame or label \"a9\"",
          "file0: /symbols/Main/layers: \"scoreTxt/inner\": \"scoreTxt\" is a text field and has "
          "no "
          "children",
          "file0: /symbols/Level/labels: \"StartGameMc/MainGameMc1\": no label \"a6\" in symbol "
          "\"Level\"",
          "file0: /symbols/Level/labels/a1: \"StartGameMc/MainGameMc1\": label \"a1\" is on frame "
          "2, expected on frame 1",
          "file0: /symbols/Holder/frames: \"StartGameMc\": has 3 frames, needs at least 5",
          "manifest: /files: no symbol \"Nope\" in the library",
          "manifest: /files: no sound \"Button\" in the library",
          "file0: /symbols/Level/layers: \"StartGameMc/MainGameMc1\": nothing to tap: symbol "
          "\"Level\" has no shape with area on any frame",
          "file0: /symbols/Squashed/layers: \"flat\": nothing to tap: symbol \"Squashed\" has no "
          "shape with area on any frame",
          "file0: /symbols/Main/layers: \"scoreTxt\": nothing to tap: a text field takes no input",
          "file1: /spots/2: custom"}));
}

}  // namespace
}  // namespace kestrove

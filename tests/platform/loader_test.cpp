// Content loading: the documented format loads into the model, and every kind of bad input
// is reported with its file, JSON pointer and reason.
#include "platform/content/loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/platform/content_fixture.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

// Runs the content loader on JSON held in strings and on folders on disk, then checks either the
// Library it returns or the ContentError it throws. Small builders wrap a fragment in just enough
// valid JSON for the fault under test to be the one the loader meets, and the constants for JSON
// pointers mirror that wrapping, so the two must change together. The table of bad input goes
// through one parameterised test, while faults that need several files or a real folder have tests
// of their own. The last group leaves one file unread at start, so its errors come out of the
// first lookup and not out of the load.
const std::string kManifest = test::manifestJson();

// Loads one in-memory file beside the shared manifest. The name level.json is what LoaderRejects
// expects back from the error, so a rename here has to be made there too.
Library load(const std::string& file) {
  return loadContent({"manifest", kManifest}, {{"level.json", file}});
}

TEST(Loader, ReadsTheFixtureDirectoryWithEveryShapeKind) {
  // The macro has to expand to a string literal, because it is joined to the folder name by
  // literal concatenation.
  const Library lib = loadContentDir(KESTROVE_CORE_FIXTURES "/basic");
  EXPECT_EQ(lib.mainSymbol, "Main");
  EXPECT_DOUBLE_EQ(lib.stage.fps, 30);
  const Symbol& main = lib.symbols.at("Main");
  EXPECT_EQ(main.frameCount, 4);
  EXPECT_EQ(main.frameOfLabel("a4"), 4);
  // Stops the test here on a mismatch, since the layers are indexed below.
  ASSERT_EQ(main.layers.size(), 3u);

  const auto& shapes = main.layers[0].keyframes[0].shapes;
  // The checks below go by position in the fixture's shape list, up to index 6. A shorter list
  // must end the test before it is read past its end, and a shape inserted in the fixture shifts
  // the indices after it.
  ASSERT_EQ(shapes.size(), 7u);
  EXPECT_EQ(shapes[0].fill.kind, Fill::Kind::Linear);
  EXPECT_EQ(shapes[0].fill.stops[0].color.g, 1.0);  // "#fff"
  EXPECT_EQ(shapes[1].kind, Shape::Kind::Ellipse);
  EXPECT_EQ(shapes[1].fill.kind, Fill::Kind::Radial);
  EXPECT_DOUBLE_EQ(shapes[1].bounds.w, 120);
  EXPECT_EQ(shapes[2].stroke.width, 2);
  EXPECT_EQ(shapes[3].kind, Shape::Kind::Line);
  EXPECT_EQ(shapes[5].text, "Hello");
  EXPECT_EQ(shapes[5].textStyle.align, TextAlign::Center);
  EXPECT_TRUE(shapes[5].textStyle.bold);
  // The hit zone is a shape with a fully transparent fill: it takes part in hits without being
  // drawn.
  EXPECT_TRUE(shapes[6].hitZone);
  EXPECT_DOUBLE_EQ(shapes[6].fill.color.a, 0);

  // The door's two keyframes are one span; the layer that starts at frame 2 gains an empty
  // keyframe at frame 1.
  const auto& door = main.layers[1].keyframes;
  // spanStart is an index into the keyframe list, counted from zero, while lastFrame is a frame
  // number counted from one. The second door keyframe points back to index 0, where its span
  // began, and the third starts a span of its own at index 2.
  EXPECT_EQ(door[1].spanStart, 0);
  EXPECT_EQ(door[0].lastFrame, 2);
  EXPECT_TRUE(door[0].instance->tween);
  EXPECT_EQ(door[2].spanStart, 2);
  const auto& hud = main.layers[2].keyframes;
  // One keyframe is the empty one added for frame 1 and the other is the one written for frame 2,
  // so the text field is found at index 1.
  ASSERT_EQ(hud.size(), 2u);
  EXPECT_FALSE(hud[0].textField);
  EXPECT_EQ(hud[1].textField->name, "scoreTxt");
  EXPECT_EQ(hud[1].textField->style.align, TextAlign::Right);
  EXPECT_TRUE(lib.symbols.at("Knob").playsByItself);
  EXPECT_EQ(lib.symbols.at("Door").layers[0].keyframes[1].instance->mask->h, 240);
}

TEST(Loader, TheGameContentLoads) {
  // Uses the game's own content folder in the source tree, so an edit there that breaks the format
  // fails this test.
  const Library lib = loadContentDir(KESTROVE_SOURCE_DIR "/content");
  // find gives null for an unknown name, so this checks that the manifest's main symbol really
  // resolves.
  EXPECT_NE(lib.find(lib.mainSymbol), nullptr);
  EXPECT_FALSE(lib.fontRegular.empty());
}

// The example of the format reference must stay valid.
TEST(Loader, TheDocumentedExampleLoads) {
  std::ifstream in(KESTROVE_SOURCE_DIR "/docs/content-format.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  // The example is located by its heading and then by the first jsonc fence after it. Renaming the
  // heading in the document stops the test at the assertion below.
  const auto section = text.find("## A content file");
  ASSERT_NE(section, std::string::npos);
  // The 9 skips the opening fence itself: three backticks, the five letters of jsonc and the line
  // break.
  const auto start = text.find("```jsonc\n", section) + 9;
  const auto end = text.find("```", start);
  const std::string example = text.substr(start, end - start);
  // A second file supplies two more symbols, among them the main one. The example must not define
  // either of them itself, because a symbol defined in two files is an error.
  const std::string support = R"({"symbols": {"Main": {}, "Padlock": {}}})";
  const Library lib =
      loadContent({"manifest", kManifest}, {{"example", example}, {"support", support}});
  const Symbol& card = lib.symbols.at("LevelCard");
  EXPECT_EQ(card.frameCount, 2);
  // Frame 2 is the card's last frame, and the lookup returns the label on that frame or the
  // nearest one before it.
  EXPECT_EQ(card.labelAtOrBefore(2), "locked");
  EXPECT_EQ(lib.sounds.at("Button"), "sounds/button.wav");
}

TEST(Loader, CommentsAreAllowedAnywhereBetweenValues) {
  // The raw string holds real line breaks, which end the two line comments. Written on a single
  // line, the first of them would swallow the rest of the text.
  const Library lib = load(R"(// leading
    { /* block */ "symbols": { "Main": { "frames": 2 // trailing
    } } })");
  EXPECT_EQ(lib.symbols.at("Main").frameCount, 2);
}

TEST(Loader, LabelsAreSortedByFrameAndFoundBefore) {
  // The names sort the other way round from their frames: z is on 2 and a is on 6. An order by
  // name would therefore put a first and fail the check on index 0.
  const Library lib = load(R"({"symbols": {"Main": {"frames": 9, "labels": {"z": 2, "a": 6}}}})");
  const Symbol& s = lib.symbols.at("Main");
  ASSERT_EQ(s.labels.size(), 2u);
  EXPECT_EQ(s.labels[0].name, "z");
  // Frame 1 lies before the first label, which gives an empty string and not an error. Frame 5
  // falls between the labels on 2 and 6 and gets z, and frame 9 gets a.
  EXPECT_EQ(s.labelAtOrBefore(1), "");
  EXPECT_EQ(s.labelAtOrBefore(5), "z");
  EXPECT_EQ(s.labelAtOrBefore(9), "a");
}

// One rejected file and the error it must produce. The pointer is compared exactly, with an empty
// one standing for the document as a whole, while the reason needs only to occur somewhere in the
// message.
struct BadInput {
  // Printed when the loader accepts the file, to tell which row of the table failed.
  const char* what;
  std::string file;
  std::string pointer;
  std::string reason;  // a part of the reason
};

// Puts the given keyframes into the only layer of a three-frame Main, so a keyframe on frame 5 is
// past the end. Error pointers for this text start with kL.
std::string layerWith(const std::string& keyframes) {
  return R"({"symbols": {"Main": {"frames": 3, "layers": [{"keyframes": [)" + keyframes + "]}]}}}";
}

// Builds symbols S0 to S<n-1>, each holding one instance of the next. With n = 40 and a limit of
// 32, S0 is the first level and S31 the 32nd, so the instance of S32 inside S31 is the one
// reported. Main stays empty and is there because the manifest names it.
std::string chainOf(int n) {
  std::string s = R"({"symbols": {"Main": {}, )";
  for (int i = 0; i < n; ++i) {
    s += "\"S" + std::to_string(i) + "\": {\"layers\": [{\"keyframes\": [{\"frame\": 1";
    // The last symbol gets a keyframe without an instance, which ends the chain with no unknown
    // symbol.
    if (i + 1 < n) s += ", \"instance\": {\"symbol\": \"S" + std::to_string(i + 1) + "\"}";
    s += "}]}]}";
    s += i + 1 < n ? ", " : "";
  }
  return s + "}}";
}

// Symbols S0..S<levels-1>, each holding `width` layers of the next: nesting multiplies clips.
std::string fanOut(int levels, int width) {
  std::string s = R"({"symbols": {"Main": {})";
  for (int i = 0; i < levels; ++i) {
    s += ", \"S" + std::to_string(i) + "\": {\"layers\": [";
    // The test on i leaves the last symbol without layers. For 6 levels of width 10, S4 holds 10
    // clips, S3 110, S2 1110, S1 11110 and S0 111110. Only S0 passes the limit of 100000, which is
    // why the expected pointer names it.
    for (int w = 0; i + 1 < levels && w < width; ++w)
      s += std::string(w ? ", " : "") +
           "{\"keyframes\": [{\"frame\": 1, \"instance\": {\"symbol\": \"S" +
           std::to_string(i + 1) + "\"}}]}";
    s += "]}";
  }
  return s + "}}";
}

// Carries no state of its own; a case is described entirely by its BadInput parameter.
class LoaderRejects : public testing::TestWithParam<BadInput> {};

TEST_P(LoaderRejects, NamingFilePointerAndReason) {
  const BadInput& c = GetParam();
  try {
    load(c.file);
    // Reached only when load returns without throwing. An exception of another type is not caught
    // below and fails the test as well.
    FAIL() << "accepted: " << c.what;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "level.json");
    // The full message is added to the output, since a wrong pointer alone says little about which
    // check fired.
    EXPECT_EQ(e.pointer(), c.pointer) << e.what();
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    // The text of the exception must itself carry the file name, so a log that prints only what()
    // still locates the fault.
    EXPECT_NE(std::string(e.what()).find("level.json: "), std::string::npos);
  }
}

// Pointer to the keyframe list built by layerWith. Indices count from zero, so kL + "1/frame" is
// the frame of the second keyframe. kShape is initialised from this constant and has to stay below
// it.
const std::string kL = "/symbols/Main/layers/0/keyframes/";
const std::string kShape = kL + "0/shapes/0";
// Wraps one shape in a keyframe on frame 1, which puts it exactly where kShape points.
std::string shape(const std::string& s) {
  return layerWith(R"({"frame": 1, "shapes": [)" + s + "]}");
}

INSTANTIATE_TEST_SUITE_P(
    BadContent, LoaderRejects,
    testing::Values(
        BadInput{"not JSON", R"({"symbols": {)", "/symbols", "line 1"},
        BadInput{"not an object", "[]", "", "expected an object, found an array"},
        BadInput{"a NUL byte", "{\"symbols\": {\n  " + std::string(1, '\0') + "\"Main\": {}}}", "",
                 "a NUL byte at line 2, column 3: a content file is text"},
        BadInput{"misspelt key", R"({"symbols": {"Main": {"frame": 2}}})", "/symbols/Main/frame",
                 "unknown key \"frame\""},
        BadInput{"no frames", R"({"symbols": {"Main": {"frames": 0}}})", "/symbols/Main/frames",
                 "out of range"},
        BadInput{"duplicate label",
                 R"({"symbols": {"Main": {"frames": 3, "labels": {"a1": 1, "a1": 2}}}})",
                 "/symbols/Main/labels/a1", "duplicate key \"a1\""},
        BadInput{"two labels on a frame", R"({"symbols": {"Main": {"labels": {"a1": 1, "b": 1}}}})",
                 "/symbols/Main/labels/b", "frame 1 already has the label \"a1\""},
        BadInput{"label past the end",
                 R"({"symbols": {"Main": {"frames": 2, "labels": {"x": 3}}}})",
                 "/symbols/Main/labels/x", "past the symbol's 2 frames"},
        BadInput{"label on half a frame",
                 R"({"symbols": {"Main": {"frames": 2, "labels": {"x": 1.5}}}})",
                 "/symbols/Main/labels/x", "not a whole number"},
        BadInput{"keyframe past the end", layerWith(R"({"frame": 5})"), kL + "0/frame",
                 "frame 5 is past the symbol's 3 frames"},
        BadInput{"keyframes out of order", layerWith(R"({"frame": 2}, {"frame": 1})"),
                 kL + "1/frame", "must come after frame 2"},
        BadInput{"unknown symbol", layerWith(R"({"frame": 1, "instance": {"symbol": "Nope"}})"),
                 kL + "0/instance/symbol", "unknown symbol \"Nope\""},
        BadInput{"two contents",
                 layerWith(
                     R"({"frame": 1, "shapes": [], "textField": {"name": "t", "box": [0,0,1,1]}})"),
                 kL + "0", "not several"},
        BadInput{"tween without a partner",
                 layerWith(R"({"frame": 1, "instance": {"symbol": "Main", "tween": true}})"),
                 kL + "0/instance/tween", "motion tween"},
        BadInput{"text field without a name",
                 layerWith(R"({"frame": 1, "textField": {"box": [0, 0, 10, 10]}})"),
                 kL + "0/textField", "missing \"name\""},
        BadInput{"bad colour", shape(R"({"rect": [0, 0, 10, 10], "fill": "#12345"})"),
                 kShape + "/fill", "bad colour \"#12345\""},
        BadInput{"colour without #", shape(R"({"rect": [0, 0, 10, 10], "fill": "red"})"),
                 kShape + "/fill", "bad colour"},
        BadInput{"negative size", shape(R"({"rect": [0, 0, -10, 10]})"), kShape + "/rect",
                 "must not be negative"},
        BadInput{"short rect", shape(R"({"rect": [0, 0, 10]})"), kShape + "/rect",
                 "expected 4 numbers, found 3"},
        BadInput{"huge coordinate", shape(R"({"rect": [1e300, 0, 10, 10]})"), kShape + "/rect/0",
                 "out of range"},
        BadInput{"two-point polygon", shape(R"({"polygon": [0, 0, 5, 5]})"), kShape + "/polygon",
                 "at least three"},
        BadInput{"line without stroke", shape(R"({"line": [0, 0, 5, 5]})"), kShape,
                 "a line needs a stroke"},
        BadInput{"no geometry", shape(R"({"fill": "#fff"})"), kShape, "exactly one of"},
        BadInput{"bad path data", shape(R"({"path": "M 0 0 L 10"})"), kShape + "/path",
                 "bad path data at character 10"},
        BadInput{"unsupported path command", shape(R"({"path": "M0 0 R 1 1"})"), kShape + "/path",
                 "unsupported path command 'R'"},
        BadInput{"path not starting with M", shape(R"({"path": "L 5 5"})"), kShape + "/path",
                 "must start with M"},
        BadInput{
            "decreasing stops",
            shape(
                R"({"rect": [0,0,1,1], "fill": {"linear": [0,0,1,0], "stops": [[0.5, "#fff"], [0.2, "#000"]]}})"),
            kShape + "/fill/stops/1/0", "must not decrease"},
        BadInput{"bad alignment", shape(R"({"text": "x", "align": "middle"})"), kShape + "/align",
                 "left, center or right"},
        BadInput{"a name used twice on one frame",
                 R"({"symbols": {"Main": {"frames": 4, "layers": [
                      {"keyframes": [{"frame": 1, "instance": {"symbol": "B", "name": "x"}}, {"frame": 3}]},
                      {"keyframes": [{"frame": 1}, {"frame": 2, "textField": {"name": "x", "box": [0, 0, 5, 5]}}]}]},
                    "B": {}}})",
                 "/symbols/Main/layers/1/keyframes/1",
                 "instance name \"x\" is already used on frame 2 by layer 0"},
        BadInput{
            "a symbol containing itself",
            R"({"symbols": {"Main": {}, "A": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "B"}}]}]},
                                 "B": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "A"}}]}]}}})",
            "/symbols/B/layers/0/keyframes/0/instance/symbol",
            "symbol \"A\" contains itself (A > B > A)"},
        BadInput{"instances nested too deep", chainOf(40),
                 "/symbols/S31/layers/0/keyframes/0/instance/symbol", "deeper than 32 symbols"},
        BadInput{"an instance tree too large", fanOut(6, 10),
                 "/symbols/S0/layers/0/keyframes/0/instance/symbol",
                 "would hold more than 100000 clips"},
        BadInput{
            "plays once and by itself",
            R"({"symbols": {"Main": {"frames": 2, "playsOnce": true, "playsByItself": true}}})",
            "/symbols/Main/playsOnce", "plays once or by itself, not both"},
        BadInput{"sound outside the content folder",
                 R"({"sounds": {"Button": "../../etc/passwd"}})", "/sounds/Button",
                 "must stay inside the content folder"},
        BadInput{"absolute sound path", R"({"sounds": {"Button": "/tmp/x.wav"}})", "/sounds/Button",
                 "relative"}));

TEST(Loader, RejectsHostileNestingWithoutCrashing) {
  // Arrays and objects are tried separately, so that the depth limit is proven for both kinds of
  // nesting.
  for (const std::string open : {"[", "{\"a\":"}) {
    std::string deep;
    // The brackets are never closed, so the depth limit has to act before the parser reaches the
    // end of the input. The object variant is five characters a level, a million in total.
    // Recursion that followed it down without a limit could exhaust the stack before an error was
    // reported.
    for (int i = 0; i < 200000; ++i) deep += open;
    try {
      load(deep);
      FAIL() << "accepted deep nesting";
    } catch (const ContentError& e) {
      EXPECT_NE(e.reason().find("nesting deeper than 64 levels"), std::string::npos) << e.reason();
    }
  }
}

// The two definitions are identical, and that is still an error. The order of the list decides
// which file counts as the second.
TEST(Loader, ASymbolDefinedInTwoFilesNamesTheSecond) {
  try {
    loadContent({"manifest", kManifest}, {{"one.json", R"({"symbols": {"Main": {}}})"},
                                          {"two.json", R"({"symbols": {"Main": {}}})"}});
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "two.json");
    EXPECT_EQ(e.pointer(), "/symbols/Main");
    EXPECT_NE(e.reason().find("already defined"), std::string::npos);
  }
}

TEST(Loader, TheManifestMustNameAMainSymbolThatExists) {
  try {
    // The fault is in the manifest's value, not in the content file, so the error carries the name
    // that was passed along with the manifest text.
    loadContent({"manifest", R"({"main": "Nope"})"}, {{"f", R"({"symbols": {"Main": {}}})"}});
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "manifest");
    EXPECT_EQ(e.pointer(), "/main");
  }
}

TEST(Loader, AMissingAssetIsNamedWhereItIsWritten) {
  try {
    loadContentDir(KESTROVE_CORE_FIXTURES "/missing_assets");
    FAIL();
  } catch (const ContentError& e) {
    // Compared by part, because the reported name includes the path of the fixture folder in
    // front.
    EXPECT_NE(e.file().find("missing_assets/scene.json"), std::string::npos) << e.what();
    EXPECT_EQ(e.pointer(), "/sounds/Button");
    EXPECT_EQ(e.reason(), "no file \"sounds/button.wav\" in the content folder");
  }
  try {
    // No file contents are passed, only a folder, so the names in the manifest are looked up
    // there. The error stops at the first entry, index 0.
    loadContent({"manifest", R"({"main": "Main", "files": ["a.json", "gone.json"]})"}, {},
                KESTROVE_CORE_FIXTURES "/basic");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.pointer(), "/files/0");
  }
  // A name the file system refuses is named there too, not thrown as its own error.
  try {
    // 300 characters is longer than common file systems allow for one name, so the lookup itself
    // fails instead of answering that the file is absent.
    loadContent({"manifest", R"({"main": "Main", "files": [")" + std::string(300, 'a') + R"("]})"},
                {}, KESTROVE_CORE_FIXTURES "/basic");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.pointer(), "/files/0");
    // The words in parentheses are the system's own error text and so depend on the platform.
    EXPECT_NE(e.reason().find("cannot be looked up in the content folder (File name too long)"),
              std::string::npos)
        << e.what();
  }
}

TEST(Loader, AMissingFileIsNamed) {
  try {
    loadContentDir(KESTROVE_CORE_FIXTURES "/no-such-dir");
    FAIL();
  } catch (const ContentError& e) {
    // For a folder that does not exist, the file reported is the manifest expected inside it.
    EXPECT_NE(e.file().find("no-such-dir/manifest.json"), std::string::npos);
  }
}

// A content folder of two files: shell.json with the main symbol, which holds an instance of
// "Room", and room.json, left for later, defining it.
class LaterFiles : public ::testing::Test {
 protected:
  // The stream is a temporary, destroyed at the end of the statement. That flushes and closes the
  // file before a loader opens it. An existing file is replaced.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  // Writes the whole folder again and loads it, so a test may call it repeatedly with different
  // text for room.json. That file is listed in the manifest and also named as one to leave for
  // later. Other exists so that a case can define it a second time.
  Library open(const std::string& room) {
    write("manifest.json", R"({"main": "Main", "files": ["shell.json", "room.json"]})");
    write("shell.json",
          R"({"symbols": {"Main": {"frames": 2, "layers": [{"keyframes": [{"frame": 1},
        {"frame": 2, "instance": {"symbol": "Room"}}]}]}, "Other": {}}})");
    write("room.json", room);
    return loadContentDir(dir_, {"room.json"});
  }
  // A folder of its own per test: CTest runs the cases side by side.
  const test::TempDir temp_;
  // Initialised from temp_, which must therefore stay declared above it: members are initialised
  // in the order of their declaration.
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(LaterFiles, AreReadWhenTheirSymbolIsFirstAskedFor) {
  const Library lib = open(R"({"symbols": {"Room": {"frames": 3}}})");
  EXPECT_TRUE(lib.symbols.contains("Main"));
  // contains looks only at what has been read so far and triggers nothing, so this check has to
  // come before the first find.
  EXPECT_FALSE(lib.symbols.contains("Room")) << "not read at start";
  // The lookup is what reads room.json, even though the Library is const here.
  ASSERT_TRUE(lib.find("Room"));
  EXPECT_EQ(lib.find("Room")->frameCount, 3);
  EXPECT_FALSE(lib.find("Nowhere"));
  EXPECT_FALSE(lib.deferred->readNext()) << "none left";
}

// Each fault is found as the file is read, and named as it would be at start.
TEST_F(LaterFiles, AreCheckedAsTheyAreRead) {
  // An empty pointer means that the pointer is not checked, and an empty reason matches any
  // message. The file defaults to the one read late; only the last case overrides it.
  struct Case {
    std::string what, room, pointer, reason;
    std::string file = "room.json";
  };
  // In the last case room.json is valid in itself but lacks Room. The fault is then reported at
  // the instance that needs it, the second keyframe of Main in shell.json, hence index 1.
  const std::vector<Case> cases = {
      {"not JSON", R"({"symbols": {"Room": )", "", "parse error"},
      {"a bad value", R"({"symbols": {"Room": {"frames": -1}}})", "/symbols/Room/frames", ""},
      {"an unknown symbol",
       R"({"symbols": {"Room": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Gone"}}]}]}}})",
       "/symbols/Room/layers/0/keyframes/0/instance/symbol", "unknown symbol \"Gone\""},
      {"a symbol of a file read at start", R"({"symbols": {"Room": {}, "Other": {}}})",
       "/symbols/Other", "already defined in another file"},
      {"the main symbol inside itself",
       R"({"symbols": {"Room": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Main"}}]}]}}})",
       "", "contains itself"},
      {"a sound", R"({"sounds": {"Click": "room.json"}, "symbols": {"Room": {}}})", "/sounds",
       "read before the game starts"},
      {"no symbol the shell uses", R"({"symbols": {"Hall": {}}})",
       "/symbols/Main/layers/0/keyframes/1/instance/symbol", "unknown symbol \"Room\"",
       "shell.json"},
  };
  for (const Case& c : cases) {
    // Stands outside the try block on purpose: the load at start must succeed, and only the lookup
    // may throw.
    const Library lib = open(c.room);
    try {
      lib.find("Room");
      // Records the failure and goes on, where FAIL would leave the test and skip the remaining
      // cases.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ContentError& e) {
      // The error holds a path inside the temporary folder, which differs from run to run, so only
      // its last part is compared.
      EXPECT_EQ(std::filesystem::path(e.file()).filename(), c.file) << c.what << ": " << e.what();
      if (!c.pointer.empty()) {
        EXPECT_EQ(e.pointer(), c.pointer) << c.what << ": " << e.what();
      }
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace kestrove

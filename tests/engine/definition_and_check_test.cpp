// A level's tables are checked before the engine runs them, and its clips by the content
// check; both name what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/engine_content_check.h"
#include "platform/content/loader.h"
#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// Looks for a part of a message, so the wording may change as long as the faulty entry is still
// named.
bool mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const auto& p : problems) {
    if (p.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(LevelDefinitionCheck, TheFixtureIsConsistentAndFaultsAreNamed) {
  const auto scripts = std::make_shared<RecordingScripts>();
  EXPECT_TRUE(fixtureDefinition(scripts).problems().empty());

  // `damage` breaks one thing in a sound definition, `named` is what some problem must then
  // mention, and `fault` labels the case when it fails.
  struct Case {
    const char* fault;
    std::function<void(LevelDefinition&)> damage;
    const char* named;
  };
  // Several faults go one step past a limit of the fixture: flag 11 of 10, window 3 of 2, spot 6
  // of 5, a ninth rule for eight items. Rules are indexed by item number, so [8] is the last of
  // them, while views count from 0 and views[1] is a2.
  const std::vector<Case> cases = {
      {"a rule per item", [](LevelDefinition& d) { d.OBJECT_PROC_ARR.push_back(noUseRule()); },
       "OBJECT_PROC_ARR"},
      {"parallel lists", [](LevelDefinition& d) { d.OBJECT_PROC_ARR[1].L.push_back("a2"); },
       "item 1"},
      {"flag out of range", [](LevelDefinition& d) { d.OBJECT_PROC_ARR[1].F[1] = 11; }, "flag 11"},
      {"unknown window", [](LevelDefinition& d) { d.OBJECT_PROC_ARR[8].targets[1] = 3; },
       "target 3"},
      {"unknown view", [](LevelDefinition& d) { d.views[0].targets[1] = "a9"; }, "unknown view a9"},
      {"shown but leads nowhere", [](LevelDefinition& d) { d.views[0].buttons[2] = 1; },
       "leads nowhere"},
      {"spot range", [](LevelDefinition& d) { d.views[1].lastSpot = 6; }, "view a2"},
      {"completion per spot", [](LevelDefinition& d) { d.completion.push_back({}); }, "completion"},
      {"window condition", [](LevelDefinition& d) { d.windows[1].values = {30}; }, "window 1"},
  };
  // Every case starts from a fresh definition, so faults do not pile up and hide one another.
  for (const Case& c : cases) {
    LevelDefinition d = fixtureDefinition(scripts);
    c.damage(d);
    EXPECT_TRUE(mentions(d.problems(), c.named)) << c.fault;
  }
  // Flag 0 lies below the valid range as 11 lies above it. The harness supplies a working shell
  // and level, which leaves the definition as the only reason for the constructor to throw.
  LevelDefinition broken = fixtureDefinition(scripts);
  broken.OBJECT_PROC_ARR[1].F[1] = 0;
  EngineHarness h;
  EXPECT_THROW(LevelEngine(h.shell(), h.level(), broken), std::invalid_argument);
}

// A path that cannot be opened gives an empty string and no error.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level arrives as text so that a test can alter it without writing a file; the manifest is
// built in memory, and the chrome is the real one from the content folder.
Library fixtureLibrary(const std::string& levelText) {
  const std::string root = KESTROVE_SOURCE_DIR;
  const ContentSource manifest{"manifest", R"({"main": "FixMain",
      "font": {"regular": "fonts/DejaVuSans.ttf", "bold": "fonts/DejaVuSans-Bold.ttf"}})"};
  return loadContent(
      manifest,
      {{"chrome.json", readFile(root + "/content/chrome.json")}, {"level.json", levelText}},
      root + "/content");
}

TEST(LevelChromeCheck, PassesOnTheFixtureAndNamesWhatIsMissing) {
  const std::string root = KESTROVE_SOURCE_DIR;
  const std::string level = readFile(root + "/tests/fixtures/engine/engine_level.json");
  const LevelDefinition def = fixtureDefinition(std::make_shared<RecordingScripts>());
  {
    const Library lib = fixtureLibrary(level);
    ContentCheck check(lib);
    checkLevelChrome(check, def);
    // front() on an empty list is undefined, hence the test before it.
    EXPECT_TRUE(check.ok()) << (check.problems().empty() ? "" : check.problems().front());
  }
  // The fixture with a spot clip and the drop zones misnamed.
  auto rename = [](std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` cannot
    // loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  // The patterns include the key and the closing quote, so `m5` does not also rename `m5_1`. They
  // depend on the spacing of the JSON: with no match the level stays intact and the case fails
  // with "no problem".
  for (const auto& [from, named] :
       {std::pair{"\"name\": \"m5\"", "m5"}, std::pair{"\"name\": \"hitMc\"", "hitMc"}}) {
    const Library lib = fixtureLibrary(rename(level, from, "\"name\": \"renamed\""));
    ContentCheck check(lib);
    checkLevelChrome(check, def);
    EXPECT_TRUE(mentions(check.problems(), named))
        << (check.problems().empty() ? "no problem" : check.problems().front());
  }
}

}  // namespace
}  // namespace kestrove

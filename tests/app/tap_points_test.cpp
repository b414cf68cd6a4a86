// Where the runner taps, on the real game: for every tap of the three playthroughs, the
// point it takes is the first point of the whole search (the centre, then a grid nearest
// the centre first) at which the tap lands.
#include <gtest/gtest.h>

#include <sstream>

#include "app/replay/clip_paths.h"
#include "app/replay/runner.h"
#include "app/replay/script_source.h"
#include "platform/content/loader.h"

namespace kestrove::replay {
namespace {

// Cannot use ASSERT because it returns a value. An unreadable file is reported and then parsed as
// empty text, and the caller checks the script again before playing it.
Script playthrough(int level) {
  const std::string file =
      std::string(KESTROVE_REPLAYS) + "/level" + std::to_string(level) + "_playthrough.txt";
  std::string why;
  const auto text = readScriptFile(file, why);
  EXPECT_TRUE(text) << file << ": " << why;
  Script script = parseScript(text.value_or(""), file);
  EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors[0].message);
  return script;
}

// The parameter is the level number, which selects the playthrough file.
class TapPoints : public ::testing::TestWithParam<int> {};

TEST_P(TapPoints, EveryTapOfThePlaythroughTakesTheFirstLandingPointOfTheWholeSearch) {
  const Script script = playthrough(GetParam());
  ASSERT_TRUE(script.ok());
  ReplaySession session(SessionConfig{loadGameContent(KESTROVE_GAME_CONTENT), std::nullopt, false});
  std::ostringstream out, err;
  RunnerSettings settings;
  settings.summary = false;
  Runner runner(session, out, err, settings);
  size_t next = 0;
  // Does by hand what comes before the game starts: the leading device commands are applied to the
  // session, and the loop stops at the first command of another kind. `next` carries on from
  // there, so no command is skipped or run twice.
  for (; next < script.commands.size() && configuresDevice(script.commands[next].action); ++next) {
    const Action& a = script.commands[next].action;
    if (const auto* ads = std::get_if<AdsCommand>(&a); ads && ads->mode) {
      session.setAdMode(adModeOf(*ads->mode));
    }
    if (const auto* net = std::get_if<NetCommand>(&a)) session.setOnline(net->online);
  }
  runner.begin();
  int taps = 0;
  for (; next < script.commands.size(); ++next) {
    const Command& command = script.commands[next];
    if (const auto* tap = std::get_if<TapCommand>(&command.action)) {
      // Looked up just before the tap, since earlier commands may have changed which clips are on
      // the stage.
      const ClipPtr clip = resolvePath(session, tap->path).clip;
      ASSERT_TRUE(clip) << command.file << ":" << command.line;
      const PointerDriver pointer(session.runtime());
      std::optional<Point> searched;
      // Tries the candidates in their order and stops at the first that lands, which is the plain
      // definition hitPoint has to agree with.
      for (const Point p : pointer.tapCandidates(clip)) {
        if (pointer.lands(p, clip)) {
          searched = p;
          break;
        }
      }
      std::string why;
      const std::optional<Point> chosen = pointer.hitPoint(clip, why);
      // Finding no point must agree too, so a clip that cannot be tapped may not get a point from
      // one search alone.
      ASSERT_EQ(chosen.has_value(), searched.has_value()) << command.file << ":" << command.line;
      if (chosen) {
        // Exact equality is meant: both searches should pick the same candidate, not a
        // neighbouring one.
        EXPECT_EQ(chosen->x, searched->x) << command.file << ":" << command.line;
        EXPECT_EQ(chosen->y, searched->y) << command.file << ":" << command.line;
      }
      ++taps;
    }
    // Runs after the comparison, because the tap itself can change what lies under the point.
    ASSERT_NO_THROW(runner.step(command)) << command.file << ":" << command.line;
  }
  // Without any tap the loop would compare nothing and still pass.
  EXPECT_GT(taps, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TapPoints, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace kestrove::replay

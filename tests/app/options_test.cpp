/*
 * Checks how a command line becomes an Options value and which message comes back when it cannot.
 * Good lines go through the parse helper and are compared field by field. Bad ones sit in a table
 * of arguments and messages and go straight to parseOptions, which must throw an OptionsError
 * whose text matches exactly. The last test asks the usage text for the option names, so an option
 * dropped from the help is noticed. No state passes from one test to another.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrove {
namespace {

// Takes the vector by value so that a braced list can be written at the call. The views point at
// string literals, which outlive the returned Options.
Options parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(Options, WindowDefaultsAndValues) {
  const Options none = parse({});
  EXPECT_EQ(none.mode, RunMode::Window);
  EXPECT_FALSE(none.fullscreen);
  EXPECT_FALSE(none.size);

  // Mixes both spellings of a value, `--size 1600x960` and `--save-dir=/tmp/s`, since the parser
  // has to accept either.
  const Options o = parse({"--fullscreen", "--size", "1600x960", "--no-ads", "--save-dir=/tmp/s",
                           "--content", "c", "--mute"});
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.mute);
  EXPECT_FALSE(none.mute);
  // Fatal on purpose: the next two lines dereference the optional.
  ASSERT_TRUE(o.size);
  EXPECT_EQ(o.size->width, 1600);
  EXPECT_EQ(o.size->height, 960);
  EXPECT_EQ(parse({"--size", "4320x7680"}).size->height, 7680);  // an 8K display on its side
  EXPECT_TRUE(o.noAds);
  EXPECT_EQ(o.saveDir, std::filesystem::path("/tmp/s"));
  EXPECT_EQ(o.contentDir, std::filesystem::path("c"));
}

TEST(Options, ScriptAndCheckModes) {
  const Options s = parse({"--script", "a.txt", "--screenshot-dir", "shots", "--save-dir", "d"});
  EXPECT_EQ(s.mode, RunMode::Script);
  EXPECT_EQ(s.scriptFile, std::filesystem::path("a.txt"));
  EXPECT_EQ(s.screenshotDir, std::filesystem::path("shots"));
  EXPECT_EQ(parse({"--check-content", "--content", "x"}).mode, RunMode::CheckContent);
  // --help and --version answer whatever else is on the line, even a bad option.
  EXPECT_EQ(parse({"--bogus", "--help"}).mode, RunMode::Help);
  EXPECT_EQ(parse({"--script", "a", "--version"}).mode, RunMode::Version);
}

TEST(Options, BadLinesAreNamed) {
  struct Case {
    std::vector<std::string_view> args;
    std::string message;
  };
  // 102 characters with the dashes. The message keeps the first 60, the dashes and 58 letters, and
  // then puts "...".
  const std::string longOption = "--" + std::string(100, 'a');
  // Shared ending for sizes that have an `x` but break a limit. Sides and area are separate
  // limits: 7680x7680 has both sides in range, yet its 58,982,400 pixels exceed the 33,177,600 of
  // 7680x4320. A value with no `x`, such as 800, gets another message.
  const std::string badSize =
      " is not a size WxH with each side from 64 to 7680 and at most 7680x4320 pixels in all";
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--size"}, "--size needs a value (WxH)"},
      {{"--size", "800"}, "--size: '800' is not a size WxH (e.g. 1600x960)"},
      {{"--size", "10x10"}, "--size: '10x10'" + badSize},
      {{"--size", "800x-480"}, "--size: '800x-480'" + badSize},
      {{"--size=800x480x2"}, "--size: '800x480x2'" + badSize},
      {{"--size", "16384x16384"}, "--size: '16384x16384'" + badSize},
      {{"--size", "7680x7680"}, "--size: '7680x7680'" + badSize},
      {{"--fullscreen", "--fullscreen"}, "--fullscreen is given twice"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--save-dir", ""}, "--save-dir needs a non-empty path"},
      {{"--script", "a", "--fullscreen"}, "--fullscreen cannot be used with --script"},
      {{"--check-content", "--save-dir", "d"}, "--save-dir cannot be used with --check-content"},
      {{"--screenshot-dir", "d"}, "--screenshot-dir is only used with --script"},
      {{"--script", "a", "--check-content"},
       "--script and --check-content cannot be used together"},
      // What the line repeats reaches the terminal escaped and short.
      {{"--\x1b[2Jx"}, "unknown option '--\\x1b[2Jx'"},
      {{"\x1b]0;title\x07"}, "unexpected argument '\\x1b]0;title\\x07'"},
      {{"--size", "8\x1bx4"}, "--size: '8\\x1bx4'" + badSize},
      {{longOption}, "unknown option '--" + std::string(58, 'a') + "...'"},
  };
  // An accepted line adds a failure without ending the loop, so one run reports all the wrong
  // cases. An exception of another type is not caught here and ends the test as failed.
  for (const auto& c : cases) {
    try {
      parseOptions(c.args);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const OptionsError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(Options, UsageNamesEveryOption) {
  const std::string usage = usageText("kestrove");
  for (const char* name : {"--fullscreen", "--size", "--no-ads", "--save-dir", "--content",
                           "--script", "--screenshot-dir", "--check-content", "--help", "--version",
                           "--bare", "--stats", "--mute"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace kestrove

// A path holding raw bytes (an escape sequence among them) reaches the terminal escaped, as
// script text does, in every message that repeats it: the script's, each FILE:LINE: prefix,
// the content folder's and the save data's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/modes.h"
#include "platform/base/printable_text.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;

TEST(PathMessages, RepeatAPathsRawBytesEscaped) {
  // The escape byte sits in the directory's name, so each path built below it carries the byte.
  // The process id keeps parallel runs apart.
  const fs::path dir =
      fs::temp_directory_path() / ("kestrove-\x1b[31m-" + std::to_string(getpid()));
  fs::create_directories(dir / "saves");
  // The files fail at different stages: bad.txt does not parse, fails.txt parses but taps a clip
  // that does not exist, and kestrove.db cannot be opened as a database. missing.txt and the
  // content folder are deliberately never created. Each temporary stream closes at the end of its
  // statement, so the bytes are on disk before a run reads them.
  std::ofstream(dir / "bad.txt") << "bogus\n";
  std::ofstream(dir / "fails.txt") << "tap nothing\n";
  std::ofstream(dir / "saves" / "kestrove.db") << "not a database, not at all";
  const std::string shown = printable(dir.string(), kWholeText);

  struct Case {
    RunMode mode;
    fs::path script;
    std::optional<fs::path> content, saves;
    std::string expected;
  };
  const fs::path fixture = KESTROVE_REPLAY_FIXTURE;
  const std::vector<Case> cases = {
      {RunMode::Script,
       dir / "missing.txt",
       fixture,
       {},
       "cannot read the script " + shown + "/missing.txt"},
      {RunMode::Script, dir / "bad.txt", fixture, {}, shown + "/bad.txt:1: "},
      {RunMode::Script, dir / "fails.txt", fixture, {}, shown + "/fails.txt:1: tap nothing: "},
      {RunMode::Script, dir / "fails.txt", dir / "content", {}, "--content " + shown + "/content"},
      {RunMode::CheckContent, {}, dir / "content", {}, "--content " + shown + "/content"},
      {RunMode::Script, dir / "fails.txt", KESTROVE_GAME_CONTENT, dir / "saves",
       "save data: " + shown + "/saves/kestrove.db"},
  };
  for (const Case& c : cases) {
    Options options;
    options.mode = c.mode;
    options.scriptFile = c.script;
    options.contentDir = c.content;
    options.saveDir = c.saves;
    // The fixture content is run bare; the game's own content is not, and that is the case that
    // gets as far as the save data.
    options.bare = c.content == fixture;
    std::ostringstream out, err;
    // Messages may go to `err` or to the process's stderr, so both are collected and searched
    // together. googletest allows one stderr capture at a time, so each pass must fetch its
    // capture before the next one starts.
    testing::internal::CaptureStderr();
    c.mode == RunMode::Script ? runScript(options, out, err) : runContentCheck(options, out, err);
    const std::string printed = err.str() + testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(c.expected), std::string::npos) << printed;
    // Finding the escaped path is not enough: the same output could repeat the path raw elsewhere,
    // so no escape byte may remain at all.
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kestrove

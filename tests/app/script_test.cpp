/*
 * Feeds short scripts to parseScript as strings and checks what comes back: commands with their
 * file, line and cleaned text, and an error for each bad line. Lambdas stand in for the disk when
 * a script includes others, so the tests fix every path and content. The stream and file readers
 * are then tried on endless, absent and unsuitable input. The last test sorts commands by whether
 * they run after a quit and whether they configure the device.
 */
#include "app/replay/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <map>

#include "app/replay/script_source.h"

namespace kestrove::replay {
namespace {

// The checks find commands by index, so a line added to the script shifts the later indices as
// well as the total of 33. std::get throws when the action holds another type, so each lookup also
// checks which kind of command was parsed.
TEST(Script, ParsesEveryCommand) {
  const Script s = parseScript(R"(# a whole-line comment

ads fill
net offline
tap StartGameMc/L1   # a trailing comment
tap ~/Clip1/m6 x3
tapat 400 240.5
press play_btn
press 10 20
move 30 40
release
drag 4 ~/Clip1/m6/m6_1/hitMc
item 2
wait 1500
settle
settle 500
key back
key menu
key search
app background
app foreground
net online
ads nofill
ads none
ads close
restart
expect screen = a2
expect inventory contains 5
expect text Score/txt = Score: 10   # value with spaces
expect inventory =
expect shell LevelAdShow2 != true
expect flag 3 > 0
screenshot out/a.png 2
dump
echo hello  world
)",
                               "t.txt");
  // The streamed text is evaluated only when the assertion fails, so errors[0] is not touched
  // while the list is empty.
  ASSERT_TRUE(s.ok()) << s.errors[0].line << ": " << s.errors[0].message;
  ASSERT_EQ(s.commands.size(), 33u);

  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(std::get<AdsCommand>(s.commands[0].action).mode, AdsMode::Fill);
  EXPECT_FALSE(std::get<NetCommand>(s.commands[1].action).online);

  const auto& tap = std::get<TapCommand>(s.commands[2].action);
  EXPECT_EQ(tap.path, "StartGameMc/L1");
  EXPECT_FALSE(tap.repeated);
  // The stored text drops the trailing comment and the spaces before it.
  EXPECT_EQ(s.commands[2].text, "tap StartGameMc/L1");
  const auto& taps = std::get<TapCommand>(s.commands[3].action);
  EXPECT_EQ(taps.path, "~/Clip1/m6");
  EXPECT_EQ(taps.times, 3);
  EXPECT_TRUE(taps.repeated);

  EXPECT_DOUBLE_EQ(std::get<TapAtCommand>(s.commands[4].action).point.y, 240.5);
  EXPECT_EQ(std::get<PressCommand>(s.commands[5].action).target.path, "play_btn");
  // Two numbers fill target.point, where the single word of the command before it filled
  // target.path.
  EXPECT_DOUBLE_EQ(std::get<PressCommand>(s.commands[6].action).target.point->x, 10);
  const auto& drag = std::get<DragCommand>(s.commands[9].action);
  EXPECT_EQ(drag.item, 4);
  EXPECT_EQ(drag.path, "~/Clip1/m6/m6_1/hitMc");
  EXPECT_DOUBLE_EQ(std::get<WaitCommand>(s.commands[11].action).ms, 1500);
  // A bare `settle` gets a limit of 30000 ms; the one after it sets its own 500.
  EXPECT_DOUBLE_EQ(std::get<SettleCommand>(s.commands[12].action).limitMs, 30000);
  EXPECT_DOUBLE_EQ(std::get<SettleCommand>(s.commands[13].action).limitMs, 500);
  EXPECT_EQ(std::get<KeyCommand>(s.commands[16].action).key, HardwareKey::Search);
  EXPECT_TRUE(std::get<AppCommand>(s.commands[18].action).foreground);
  // `ads close` selects no ad mode, which the empty optional expresses.
  EXPECT_FALSE(std::get<AdsCommand>(s.commands[22].action).mode.has_value());

  const auto& text = std::get<ExpectCommand>(s.commands[26].action);
  EXPECT_EQ(text.query.describe(), "text Score/txt");
  // The value runs from the operator to the end of the line, inner spaces kept, once the trailing
  // comment and the blanks before it are gone.
  EXPECT_EQ(text.value, "Score: 10");
  EXPECT_EQ(std::get<ExpectCommand>(s.commands[27].action).value, "");
  const auto& shell = std::get<ExpectCommand>(s.commands[28].action);
  EXPECT_EQ(shell.query.argument, "LevelAdShow2");
  EXPECT_EQ(shell.op, CompareOp::NotEqual);
  EXPECT_EQ(std::get<ExpectCommand>(s.commands[29].action).op, CompareOp::Greater);

  EXPECT_DOUBLE_EQ(std::get<ScreenshotCommand>(s.commands[30].action).scale, 2);
  // Both spaces survive, so echo must take the rest of its line as written and not rejoin split
  // words.
  EXPECT_EQ(std::get<EchoCommand>(s.commands[32].action).text, "hello  world");
}

TEST(Script, ReportsEveryBadLine) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Neighbouring rows pin down which check speaks first: `tap a 3` has no x and gets the usage
  // line, while `tap a x0` is recognised as a count and fails on its range. Likewise `expect score
  // > lots` passes the operator check and fails on its value.
  const std::vector<Case> cases = {
      {"tapp x", "unknown command 'tapp'"},
      {"tap", "usage: tap PATH [xN]"},
      {"tap a b c", "usage: tap PATH [xN]"},
      {"tap a 3", "usage: tap PATH [xN]"},
      {"tap a x0", "xN: '0' is not a whole number from 1 to 10000"},
      {"tap a//b", "'a//b' is not a clip path (instance names joined by '/')"},
      {"tap ~/", "'~/' is not a clip path (instance names joined by '/')"},
      {"tapat 1", "usage: tapat X Y"},
      {"tapat a 2", "X: 'a' is not a number"},
      {"press 1 2 3", "usage: press PATH or press X Y"},
      {"release now", "usage: release"},
      {"drag x m1", "N: 'x' is not a whole number from 1 to 1000"},
      {"item", "usage: item N"},
      {"wait -5", "MS must not be negative"},
      {"wait soon", "MS: 'soon' is not a number"},
      {"settle 1e9", "MS must be at most 86400000 (a day)"},
      {"key home", "usage: key back, key menu or key search"},
      {"app sleep", "usage: app background or app foreground"},
      {"net maybe", "usage: net offline or net online"},
      {"ads sometimes", "usage: ads none, ads fill, ads nofill or ads close"},
      {"screenshot a.png 0", "SCALE must be above 0 and at most 8"},
      {"expect", "usage: expect QUERY OP VALUE"},
      {"expect colour = red", "unknown query 'colour'"},
      {"expect label a1", "usage: expect label PATH OP VALUE"},
      {"expect screen is a1", "'is' is not an OP (=, !=, <, >, contains, lacks)"},
      {"expect screen < a1", "'<' needs a number query; screen is not one"},
      {"expect score > lots", "VALUE: 'lots' is not a number"},
      {"expect score = lots", "VALUE: 'lots' is not a number"},
      {"expect locked = yes", "locked is true or false, not 'yes'"},
      {"expect score contains 7", "'contains' needs a list or text query; score is not one"},
      {"expect flag 0 = 1", "flag: '0' is not a whole number from 1 to 100000"},
  };
  // Each case becomes one line of a single script, so the parser has to carry on after a bad line,
  // and error i must belong to line i + 1.
  std::string text;
  for (const auto& c : cases) text += c.line + "\n";
  const Script s = parseScript(text, "bad.txt");
  // A case with no error or with two would shift the rest, so the sizes must match before the loop
  // indexes both lists. The table also has to stay within the error cap that SizesAreCapped tests.
  ASSERT_EQ(s.errors.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(s.errors[i].line, static_cast<int>(i + 1)) << cases[i].line;
    EXPECT_EQ(s.errors[i].message, cases[i].message) << cases[i].line;
  }
}

TEST(Script, IncludesStandForTheirLines) {
  const std::map<std::string, std::string> files = {
      {"dir/start.txt", "ads none\ntap play_btn\ninclude more/next.txt\n"},
      {"dir/more/next.txt", "tap next_btns\ntapp L1\n"},
      {"dir/loop.txt", "include loop.txt\n"},
      {"dir/a.txt", "include b.txt\n"},
      {"dir/b.txt", "include a.txt\n"},
  };
  // The reader returns the file's text, or nothing after putting the reason in `why`; the parser
  // repeats that reason in brackets in its message.
  const IncludeReader reader = [&](const std::string& path,
                                   std::string& why) -> std::optional<std::string> {
    const auto it = files.find(path);
    if (it == files.end()) {
      why = "No such file or directory";
      return std::nullopt;
    }
    return it->second;
  };
  // The includes are resolved against folders: `include start.txt` in dir/main.txt asks the reader
  // for dir/start.txt, and `more/next.txt` in that file for dir/more/next.txt.
  const Script s = parseScript(
      "include start.txt\nwait 5\ninclude missing.txt\ninclude loop.txt\ninclude a.txt\ninclude\n",
      "dir/main.txt", reader);
  // The four are `ads none`, `tap play_btn`, `tap next_btns` and `wait 5`. Included commands take
  // the place of their include line, and the bad line in next.txt does not stop what follows it.
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_TRUE(configuresDevice(s.commands[0].action));  // leading, though included
  EXPECT_EQ(s.commands[2].file, "dir/more/next.txt");
  EXPECT_EQ(s.commands[2].line, 1);
  EXPECT_EQ(s.commands[3].file, "dir/main.txt");
  EXPECT_EQ(s.commands[3].line, 2);

  struct Expected {
    std::string file;
    int line;
    std::string message;
  };
  const std::vector<Expected> errors = {
      {"dir/more/next.txt", 2, "unknown command 'tapp'"},
      {"dir/main.txt", 3,
       "include missing.txt: cannot read dir/missing.txt (No such file or directory)"},
      {"dir/loop.txt", 1, "include loop.txt: it includes itself"},
      {"dir/b.txt", 1, "include a.txt: it includes itself"},
      {"dir/main.txt", 6, "usage: include FILE"},
  };
  ASSERT_EQ(s.errors.size(), errors.size());
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(s.errors[i].file, errors[i].file) << i;
    EXPECT_EQ(s.errors[i].line, errors[i].line) << i;
    EXPECT_EQ(s.errors[i].message, errors[i].message) << i;
  }
}

// A message quotes what it repeats from the script, shortened and with anything that is not
// printable escaped, so that neither a huge word nor an escape sequence reaches the terminal.
TEST(Script, MessagesQuoteAndShortenWhatTheyRepeat) {
  const Script s = parseScript(
      "tapp" + std::string(1 << 20, 'x') + "\n" + "ta\x1b[2Jp\n" + "wait \xff\xfe\n", "t");
  ASSERT_EQ(s.errors.size(), 3u);
  EXPECT_LT(s.errors[0].message.size(), 120u);
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(s.errors[0].message.rfind("unknown command 'tappxxx", 0), 0u) << s.errors[0].message;
  EXPECT_TRUE(s.errors[0].message.ends_with("...'")) << s.errors[0].message;
  // The doubled backslash makes the expected text hold four printable characters, \x1b, in place
  // of the escape byte itself.
  EXPECT_EQ(s.errors[1].message, "unknown command 'ta\\x1b[2Jp'");
  EXPECT_EQ(s.errors[2].message, "MS: '\\xff\\xfe' is not a number");
}

// A script is capped in size as content files are, its includes counted in; the errors it
// can hold are capped too, with a last line counting the rest.
TEST(Script, SizesAreCapped) {
  // One copy fits under the cap and two do not: with 8 MiB, each is 4194305 bytes and both
  // together 8388610. Newlines alone give no commands or errors, so the size error is the only one
  // expected.
  const std::string big(kMaxScriptBytes / 2 + 1, '\n');
  const IncludeReader reader = [&](const std::string&, std::string&) {
    return std::optional<std::string>(big);
  };
  // Including one file twice in a row is no loop, so the second include has to fail on size.
  const Script twice = parseScript("include big.txt\ninclude big.txt\n", "main.txt", reader);
  ASSERT_EQ(twice.errors.size(), 1u);
  EXPECT_EQ(twice.errors[0].line, 2);
  EXPECT_EQ(twice.errors[0].message,
            "include big.txt: the script and its includes are larger than 8 MiB");

  std::string manyErrors;
  for (int i = 0; i < 1000; ++i) manyErrors += "bogus\n";
  // Of 1000 bad lines the first 100 are kept, and one closing entry counts the other 900.
  const Script many = parseScript(manyErrors, "t");
  ASSERT_EQ(many.errors.size(), kMaxScriptErrors + 1);
  EXPECT_EQ(many.errors.back().message, "and 900 more errors");

  // Standard input that never ends stops at the cap.
  struct Endless : std::streambuf {
    char block[4096];
    Endless() { std::fill(std::begin(block), std::end(block), 'x'); }
    // Each call offers the same full block again, so the stream never reports its end. The
    // returned character must equal the first one in the block, as a stream buffer requires.
    int_type underflow() override {
      setg(block, block, block + sizeof block);
      return 'x';
    }
  } endless;
  std::istream in(&endless);
  std::string why;
  EXPECT_FALSE(readScriptStream(in, why));
  EXPECT_EQ(why, "it is larger than 8 MiB");
  // This device never reaches an end either, so the cap has to act while reading and cannot rely
  // on a reported file size.
  EXPECT_FALSE(readScriptFile("/dev/zero", why));
  EXPECT_EQ(why, "it is larger than 8 MiB");
  EXPECT_FALSE(readScriptFile("/no/such/script.txt", why));
  EXPECT_EQ(why, "No such file or directory");
  // On some systems a folder can be opened and fails only when read, so it has a message of its
  // own.
  EXPECT_FALSE(readScriptFile("/", why));
  EXPECT_EQ(why, "it is a folder");
}

TEST(Script, WhatRunsAfterQuitAndBeforeStart) {
  const Script s = parseScript(
      "expect quit = true\ndump\nscreenshot a.png\necho x\nrestart\n"
      "tap a\nwait 1\nads fill\nnet online\n",
      "t");
  ASSERT_TRUE(s.ok());
  // The first five commands, which check, record or restart, run after a quit; the other four do
  // not.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(runsAfterQuit(s.commands[i].action)) << i;
  for (int i = 5; i < 9; ++i) EXPECT_FALSE(runsAfterQuit(s.commands[i].action)) << i;
  EXPECT_FALSE(configuresDevice(s.commands[6].action));
  // Windows line ends and a byte-order mark are fine.
  const Script crlf = parseScript("\xEF\xBB\xBFtap a\r\nwait 5\r\n", "t");
  ASSERT_TRUE(crlf.ok()) << crlf.errors[0].message;
  // A carriage return left on the line would make this path differ from `a`, and a mark left at
  // the start would make the first command unknown.
  EXPECT_EQ(std::get<TapCommand>(crlf.commands[0].action).path, "a");
  // The answer depends on the action alone: these two still count as device settings although a
  // tap and a wait come before them.
  EXPECT_TRUE(configuresDevice(s.commands[7].action));
  EXPECT_TRUE(configuresDevice(s.commands[8].action));
}

}  // namespace
}  // namespace kestrove::replay

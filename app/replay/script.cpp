/*
 * Turns script text into typed commands, each with its file and line, or into a list of errors. A
 * line is cut into words, the first word picks a parser from a table, and that parser checks the
 * arguments and builds the command. `include` is handled in the line loop, which calls itself for
 * the included text so that its commands land where the include stood. A bad argument throws a
 * LineError that is caught per line, and the next line is still checked. The script and its
 * includes share one size budget and one error count.
 */
#include "app/replay/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "app/replay/script_source.h"
#include "platform/base/printable_text.h"

namespace kestrove::replay {
namespace {

std::string inQuotes(std::string_view text) { return "'" + printable(text) + "'"; }

// A parse failure of one line; caught per line so that every error is reported.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The text is a view into the script, so a word is valid only while the script's text is.
struct Word {
  std::string_view text;
  size_t offset = 0;  // where it starts in the line
};

// The line's words up to the first word that starts with '#'.
std::vector<Word> splitWords(std::string_view line, size_t& end) {
  std::vector<Word> words;
  size_t i = 0;
  // Without a comment the whole line counts; the '#' branch below moves the end forward.
  end = line.size();
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // Only blanks were left, so there is no further word.
    if (i >= line.size()) break;
    // Looked at only where a word starts: `tap a#b` keeps the word "a#b", while in `tap a #b` the
    // line ends at offset 6.
    if (line[i] == '#') {
      end = i;
      break;
    }
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // The offset lets restFrom() return the rest of the line with its inner spacing.
    words.push_back({line.substr(start, i - start), start});
  }
  return words;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // '\r' is cut at the end as well, because lines are split at '\n' alone and a file with CRLF
  // endings leaves one there.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Gives a line's words by position. Word 0 is the command's name, so arg(0) is word 1. The
// accessors do not check their index: ask blank() before commandName() or argCount(), and
// argCount() before arg(). The views point into the line and do not own it.
class LineParser {
 public:
  LineParser(std::string_view line) {
    // Must come first: it sets end_, by which the next line cuts off a trailing comment.
    words_ = splitWords(line, end_);
    line_ = line.substr(0, end_);
  }
  bool blank() const { return words_.empty(); }
  std::string_view commandName() const { return words_[0].text; }
  size_t argCount() const { return words_.size() - 1; }
  std::string_view arg(size_t i) const { return words_[i + 1].text; }
  // Cut from the line instead of joined from words, so `echo a   b # c` gives "a   b" with its
  // three spaces. Empty when there is no such argument.
  std::string_view restFrom(size_t argIndex) const {
    if (argIndex + 1 >= words_.size()) return {};
    return trim(line_.substr(words_[argIndex + 1].offset));
  }
  std::string_view text() const { return trim(line_); }

  // Both bounds are inclusive.
  void expectArgs(size_t min, size_t max, std::string_view usage) const {
    if (argCount() < min || argCount() > max) {
      throw LineError("usage: " + std::string(usage));
    }
  }

 private:
  std::vector<Word> words_;
  size_t end_ = 0;
  std::string_view line_;
};

double number(std::string_view text, std::string_view what) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The check of `end` refuses text that only begins with a number: "12px" stops at the 'p'.
  // from_chars also accepts "inf" and "nan", which isfinite refuses. Empty text fails through
  // `ec`.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
    throw LineError(std::string(what) + ": " + inQuotes(text) + " is not a number");
  }
  return v;
}

// Milliseconds of game time: up to a day, which no script needs more of in one line.
double milliseconds(std::string_view text) {
  constexpr double kDayMs = 86400000;
  const double v = number(text, "MS");
  if (v < 0) throw LineError("MS must not be negative");
  // The limit itself is allowed. Fractions such as 16.5 pass too.
  if (v > kDayMs) throw LineError("MS must be at most 86400000 (a day)");
  return v;
}

int positiveInt(std::string_view text, std::string_view what, int max) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "3.0" and "3x" fail because reading stops before their end, and a number too large for int is
  // reported through `ec` instead of wrapping.
  if (ec != std::errc{} || end != text.data() + text.size() || v < 1 || v > max) {
    throw LineError(std::string(what) + ": " + inQuotes(text) +
                    " is not a whole number from 1 to " + std::to_string(max));
  }
  return v;
}

std::string clipPath(std::string_view text) {
  // "~/" is set aside for the checks only and stays in the result: "~/a/b" comes back whole, while
  // "~/" alone is refused because nothing follows it.
  std::string_view rest = text.starts_with("~/") ? text.substr(2) : text;
  // Each of these would leave an empty instance name: "/a", "a/" and "a//b".
  if (rest.empty() || rest.front() == '/' || rest.back() == '/' ||
      rest.find("//") != std::string_view::npos) {
    throw LineError(inQuotes(text) + " is not a clip path (instance names joined by '/')");
  }
  return std::string(text);
}

// PATH, or X Y.
PointerTarget pointerTarget(const LineParser& p, std::string_view usage) {
  // One word is taken as a path even if it is a number: `press 100` means a clip named "100".
  if (p.argCount() == 1) return {clipPath(p.arg(0)), std::nullopt};
  // The path stays empty here; the runner looks at the point first.
  if (p.argCount() == 2) return {"", Point{number(p.arg(0), "X"), number(p.arg(1), "Y")}};
  throw LineError("usage: " + std::string(usage));
}

template <typename T>
T oneOf(std::string_view word, const std::map<std::string_view, T>& choices,
        std::string_view usage) {
  const auto it = choices.find(word);
  // The usage line is the only hint given, so it has to name every choice in the map.
  if (it == choices.end()) throw LineError("usage: " + std::string(usage));
  return it->second;
}

// Reads the query, its argument if the row asks for one, the operator and the value, then checks
// operator and value against the query's kind. In `expect label Door = open` the operator is
// argument 2 and the value starts at argument 3. Mistakes in these are thus found before the game
// starts.
ExpectCommand parseExpect(const LineParser& p) {
  constexpr std::string_view usage = "expect QUERY OP VALUE";
  // The value may be missing and is then empty, so `expect screen =` is accepted and compares with
  // empty text.
  if (p.argCount() < 2) throw LineError("usage: " + std::string(usage));
  ExpectCommand e;
  e.query.row = findQuery(p.arg(0));
  if (!e.query.row) throw LineError("unknown query " + inQuotes(p.arg(0)));
  size_t opIndex = 1;
  if (e.query.row->arg != QueryArg::None) {
    const std::string_view what = e.query.row->arg == QueryArg::Path     ? " PATH"
                                  : e.query.row->arg == QueryArg::Number ? " N"
                                                                         : " NAME";
    // Ensures that arg(1) and the operator at arg(2) exist before they are read.
    if (p.argCount() < 3) {
      throw LineError("usage: expect " + std::string(e.query.row->name) + std::string(what) +
                      " OP VALUE");
    }
    const std::string_view arg = p.arg(1);
    switch (e.query.row->arg) {
      case QueryArg::Path:
        e.query.argument = clipPath(arg);
        break;
      case QueryArg::Number:
        // Written back as plain digits, so "007" becomes "7" and the evaluator can convert it
        // without checks of its own.
        e.query.argument = std::to_string(positiveInt(arg, e.query.row->name, 100000));
        break;
      default:
        // A name is taken as it is; whether such a field or look exists is known only when the
        // query is evaluated.
        e.query.argument = std::string(arg);
        break;
    }
    opIndex = 2;
  }
  const auto op = parseCompareOp(p.arg(opIndex));
  if (!op) {
    throw LineError(inQuotes(p.arg(opIndex)) + " is not an OP (=, !=, <, >, contains, lacks)");
  }
  e.op = *op;
  // Takes everything after the operator, so `expect text A = Well done` compares with "Well done"
  // and needs no quotes.
  e.value = std::string(p.restFrom(opIndex + 1));

  const ValueKind kind = e.query.row->kind;
  if (e.op == CompareOp::Less || e.op == CompareOp::Greater) {
    if (kind != ValueKind::Number) {
      throw LineError("'" + std::string(compareOpText(e.op)) + "' needs a number query; " +
                      std::string(e.query.row->name) + " is not one");
    }
    // Called only for its exception; the value stays text in the command.
    number(e.value, "VALUE");
  }
  if ((e.op == CompareOp::Contains || e.op == CompareOp::Lacks) &&
      (kind == ValueKind::Number || kind == ValueKind::Bool)) {
    throw LineError("'" + std::string(compareOpText(e.op)) + "' needs a list or text query; " +
                    std::string(e.query.row->name) + " is not one");
  }
  // Only these exact lower-case words are accepted, for != as well as for =.
  if (kind == ValueKind::Bool && e.value != "true" && e.value != "false") {
    throw LineError(std::string(e.query.row->name) + " is true or false, not " + inQuotes(e.value));
  }
  // Less and Greater were checked above, and Contains and Lacks refused, so = and != are what is
  // left for a number. Text and list values are not checked.
  if (kind == ValueKind::Number && (e.op == CompareOp::Equal || e.op == CompareOp::NotEqual)) {
    number(e.value, "VALUE");
  }
  return e;
}

using CommandParser = std::function<Action(const LineParser&)>;

// Built once, on the first use. A parser may throw LineError, which is reported at its line. A new
// command needs an entry here and an on() overload in the runner.
const std::map<std::string_view, CommandParser>& commandTable() {
  static const std::map<std::string_view, CommandParser> table = {
      {"tap",
       [](const LineParser& p) -> Action {
         p.expectArgs(1, 2, "tap PATH [xN]");
         TapCommand t{clipPath(p.arg(0))};
         if (p.argCount() == 2) {
           if (!p.arg(1).starts_with("x")) throw LineError("usage: tap PATH [xN]");
           // The digits after the 'x': "x5" gives 5, and a bare "x" is refused because nothing is
           // left to read.
           t.times = positiveInt(p.arg(1).substr(1), "xN", 10000);
           // Set for `x1` too, so that one also settles after its tap, unlike a plain `tap`.
           t.repeated = true;
         }
         return t;
       }},
      {"tapat",
       [](const LineParser& p) -> Action {
         p.expectArgs(2, 2, "tapat X Y");
         return TapAtCommand{{number(p.arg(0), "X"), number(p.arg(1), "Y")}};
       }},
      {"press",
       [](const LineParser& p) -> Action {
         return PressCommand{pointerTarget(p, "press PATH or press X Y")};
       }},
      {"move",
       [](const LineParser& p) -> Action {
         return MoveCommand{pointerTarget(p, "move PATH or move X Y")};
       }},
      {"release",
       [](const LineParser& p) -> Action {
         p.expectArgs(0, 0, "release");
         return ReleaseCommand{};
       }},
      {"drag",
       [](const LineParser& p) -> Action {
         p.expectArgs(2, 2, "drag N PATH");
         return DragCommand{positiveInt(p.arg(0), "N", 1000), clipPath(p.arg(1))};
       }},
      {"item",
       [](const LineParser& p) -> Action {
         p.expectArgs(1, 1, "item N");
         return ItemCommand{positiveInt(p.arg(0), "N", 1000)};
       }},
      {"wait",
       [](const LineParser& p) -> Action {
         p.expectArgs(1, 1, "wait MS");
         return WaitCommand{milliseconds(p.arg(0))};
       }},
      {"settle",
       [](const LineParser& p) -> Action {
         p.expectArgs(0, 1, "settle [MS]");
         SettleCommand s;
         // Without MS the limit stays at the default of SettleCommand.
         if (p.argCount() == 1) s.limitMs = milliseconds(p.arg(0));
         return s;
       }},
      {"key",
       [](const LineParser& p) -> Action {
         constexpr std::string_view usage = "key back, key menu or key search";
         p.expectArgs(1, 1, usage);
         return KeyCommand{oneOf<HardwareKey>(p.arg(0),
                                              {{"back", HardwareKey::Back},
                                               {"menu", HardwareKey::Menu},
                                               {"search", HardwareKey::Search}},
                                              usage)};
       }},
      {"app",
       [](const LineParser& p) -> Action {
         constexpr std::string_view usage = "app background or app foreground";
         p.expectArgs(1, 1, usage);
         return AppCommand{
             oneOf<bool>(p.arg(0), {{"background", false}, {"foreground", true}}, usage)};
       }},
      {"net",
       [](const LineParser& p) -> Action {
         constexpr std::string_view usage = "net offline or net online";
         p.expectArgs(1, 1, usage);
         return NetCommand{oneOf<bool>(p.arg(0), {{"offline", false}, {"online", true}}, usage)};
       }},
      {"ads",
       [](const LineParser& p) -> Action {
         constexpr std::string_view usage = "ads none, ads fill, ads nofill or ads close";
         p.expectArgs(1, 1, usage);
         // "close" is not a mode, so it gives a command without one. It has to be tested first, as
         // oneOf() would refuse it.
         if (p.arg(0) == "close") return AdsCommand{};
         return AdsCommand{oneOf<AdsMode>(
             p.arg(0),
             {{"none", AdsMode::None}, {"fill", AdsMode::Fill}, {"nofill", AdsMode::NoFill}},
             usage)};
       }},
      {"restart",
       [](const LineParser& p) -> Action {
         p.expectArgs(0, 0, "restart");
         return RestartCommand{};
       }},
      {"spoil",
       [](const LineParser& p) -> Action {
         constexpr std::string_view usage =
             "spoil L type N, spoil L short N, spoil L name N or "
             "spoil L garbled";
         p.expectArgs(2, 3, usage);
         SpoilCommand s{positiveInt(p.arg(0), "L", 3),
                        oneOf<SpoilKind>(p.arg(1),
                                         {{"type", SpoilKind::WrongType},
                                          {"short", SpoilKind::CutShort},
                                          {"garbled", SpoilKind::Garbled},
                                          {"name", SpoilKind::MisfitName}},
                                         usage)};
         // Both sides must agree: garbled goes with two arguments, the other kinds with three.
         // `spoil 1 garbled 4` and `spoil 1 type` are both refused.
         if ((s.kind == SpoilKind::Garbled) != (p.argCount() == 2)) {
           throw LineError("usage: " + std::string(usage));
         }
         // A record holds seventeen fields; cut short, one at least is missing.
         if (p.argCount() == 3)
           s.field = positiveInt(p.arg(2), "N", s.kind == SpoilKind::CutShort ? 16 : 17);
         return s;
       }},
      {"expect", [](const LineParser& p) -> Action { return parseExpect(p); }},
      {"screenshot",
       [](const LineParser& p) -> Action {
         p.expectArgs(1, 2, "screenshot FILE [SCALE]");
         // The file is a single word, so its name cannot contain spaces.
         ScreenshotCommand s{std::string(p.arg(0))};
         if (p.argCount() == 2) {
           s.scale = number(p.arg(1), "SCALE");
           // 8 itself is allowed and 0 is not; fractions such as 0.5 pass.
           if (s.scale <= 0 || s.scale > 8) throw LineError("SCALE must be above 0 and at most 8");
         }
         return s;
       }},
      {"look",
       [](const LineParser& p) -> Action {
         p.expectArgs(2, 2, "look NAME PATH");
         return LookCommand{std::string(p.arg(0)), clipPath(p.arg(1))};
       }},
      {"dump",
       [](const LineParser& p) -> Action {
         p.expectArgs(0, 0, "dump");
         return DumpCommand{};
       }},
      {"echo",
       [](const LineParser& p) -> Action { return EchoCommand{std::string(p.restFrom(0))}; }},
  };
  return table;
}

// The main script starts with an empty list, so sixteen levels of includes can stand below it and
// a seventeenth is refused.
constexpr size_t kMaxIncludeDepth = 16;

// Appends the commands and errors of one file; `including` holds the files that include it,
// outermost first, to refuse a file that would include itself. `budget` is what is left of
// kMaxScriptBytes for the includes.
void parseInto(Script& script, std::string_view text, const std::string& file,
               const IncludeReader& reader, std::vector<std::string>& including, size_t& budget,
               size_t& errors) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  int lineNo = 0;
  size_t pos = 0;
  // With <=, the text after the last newline is a line too, even when it is empty. Once no newline
  // is left, pos becomes size + 1 and the loop ends.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    const std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Counted before blank lines are skipped, so the numbers match those in an editor.
    ++lineNo;
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;

    const LineParser parser(line);
    if (parser.blank()) continue;
    auto fail = [&](std::string message) {
      // Counting goes on past the limit although nothing more is stored, so that parseScript() can
      // say how many were left out.
      if (++errors <= kMaxScriptErrors) script.errors.push_back({file, lineNo, std::move(message)});
    };
    if (parser.commandName() == "include") {
      if (parser.argCount() != 1) {
        fail("usage: include FILE");
        continue;
      }
      const std::filesystem::path name(std::string(parser.arg(0)));
      // A relative name starts from the folder of the file that includes it: `include b.txt` in
      // s/a.txt reads s/b.txt.
      const std::string path =
          (name.is_absolute() ? name : std::filesystem::path(file).parent_path() / name).string();
      const std::string shownName = printable(name.string());
      // The current file is not in `including` yet, hence the second test. Paths are compared as
      // text, so a loop that spells its path differently each time is ended by the depth limit
      // below instead.
      if (std::find(including.begin(), including.end(), path) != including.end() || path == file) {
        fail("include " + shownName + ": it includes itself");
        continue;
      }
      if (including.size() >= kMaxIncludeDepth) {
        fail("include " + shownName + ": includes nest deeper than " +
             std::to_string(kMaxIncludeDepth));
        continue;
      }
      // This reason stands when no reader was given; a reader gets it by reference and can replace
      // it.
      std::string why = "no includes here";
      const auto included = reader ? reader(path, why) : std::nullopt;
      if (!included) {
        fail("include " + shownName + ": cannot read " + printable(path) + " (" + why + ")");
        continue;
      }
      if (included->size() > budget) {
        fail("include " + shownName + ": the script and its includes are larger than " +
             std::to_string(kMaxScriptBytes >> 20) + " MiB");
        continue;
      }
      // Each include is charged when it is read, so a file included twice counts twice.
      budget -= included->size();
      // Present only while the included file is parsed. Two includes of the same file one after
      // the other are therefore no loop.
      including.push_back(file);
      parseInto(script, *included, path, reader, including, budget, errors);
      including.pop_back();
      continue;
    }
    const auto& table = commandTable();
    const auto it = table.find(parser.commandName());
    if (it == table.end()) {
      fail("unknown command " + inQuotes(parser.commandName()));
      continue;
    }
    try {
      // The parser runs before anything is appended, so a LineError leaves the command list as it
      // was. File, line and text are kept for messages while the script runs.
      script.commands.push_back({file, lineNo, std::string(parser.text()), it->second(parser)});
    } catch (const LineError& e) {
      fail(e.what());
    }
  }
}

}  // namespace

Script parseScript(std::string_view text, std::string file, const IncludeReader& reader) {
  Script script;
  script.file = std::move(file);
  if (text.size() > kMaxScriptBytes) {
    script.errors.push_back(
        {script.file, 0,
         "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"});
    return script;
  }
  std::vector<std::string> including;
  // The main text has already used its share, and the includes get what remains.
  size_t budget = kMaxScriptBytes - text.size(), errors = 0;
  parseInto(script, text, script.file, reader, including, budget, errors);
  if (errors > kMaxScriptErrors) {
    const ParseError& last = script.errors.back();
    // If the limit were 50 and 53 errors were found, the list would end with "and 3 more errors",
    // placed at the last stored error's line.
    const std::string more = std::to_string(errors - kMaxScriptErrors);
    script.errors.push_back({last.file, last.line, "and " + more + " more errors"});
  }
  return script;
}

// These answer, print, draw, change a stored record or start the game again. Runner::execute()
// refuses the others once the game has quit.
bool runsAfterQuit(const Action& action) {
  return std::holds_alternative<ExpectCommand>(action) ||
         std::holds_alternative<DumpCommand>(action) ||
         std::holds_alternative<ScreenshotCommand>(action) ||
         std::holds_alternative<EchoCommand>(action) ||
         std::holds_alternative<RestartCommand>(action) ||
         std::holds_alternative<SpoilCommand>(action);
}

// Applies to `ads close` too, although it sets no mode. Only an unbroken row of these at the top
// is handled before the game starts; later ones run in order like other commands.
bool configuresDevice(const Action& action) {
  return std::holds_alternative<AdsCommand>(action) || std::holds_alternative<NetCommand>(action);
}

}  // namespace kestrove::replay

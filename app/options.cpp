/*
 * Turns the command line into one Options value and holds the usage and version texts. A static
 * table drives the parse: each row pairs an option's name with the modes it fits and a callback
 * that writes its value into Options. parseOptions first looks for a request for help or the
 * version, then applies the rows in command-line order, and checks them against the mode only
 * after the last one, since a later option may still set that mode. A mistake on the line is
 * thrown as OptionsError, so the caller gets no half-filled Options.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <vector>

#include "platform/base/printable_text.h"

#ifndef KESTROVE_VERSION
#define KESTROVE_VERSION "0.0.0"
#endif

namespace kestrove {
namespace {

// Which way of running an option belongs to; `Any` options go with every mode that reads
// them (the check reports the ones that make no sense).
enum Scope : unsigned { kWindow = 1, kScript = 2, kCheck = 4 };

// One row of the table. `valueName` also decides whether parseOptions takes a value, and is the
// text shown when that value is missing. `scope` is an OR of Scope bits.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: a switch
  unsigned scope;
  // Gets an empty view for a switch. It may throw OptionsError, and a change it makes to `mode` is
  // noticed by parseOptions.
  std::function<void(Options&, std::string_view value)> apply;
};

// The largest window is an 8K display's (a 16384-pixel square would take gigabytes of frame
// buffers); a side may be up to its width either way round.
constexpr int kMinSide = 64, kMaxSide = 7680;
constexpr long kMaxPixels = 7680L * 4320;

// Returns the error instead of throwing it, so that a bad side and too large an area give the same
// message.
OptionsError badSize(std::string_view whole) {
  return OptionsError("--size: '" + printable(whole) +
                      "' is not a size WxH with each side from 64 to 7680 and at most "
                      "7680x4320 pixels in all");
}

// The whole text must be one number in range: "960px" stops from_chars before the end, an empty
// text or an overflow sets `ec`, and "-5" falls below kMinSide. `whole` is only for the message.
int parseDimension(std::string_view text, std::string_view whole) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < kMinSide || v > kMaxSide) {
    throw badSize(whole);
  }
  return v;
}

// Splits at the first 'x': "1600x960" gives 1600 and 960. In "1600x960x2" the second part is
// "960x2", which parseDimension refuses.
WindowSize parseSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) {
    throw OptionsError("--size: '" + printable(text) + "' is not a size WxH (e.g. 1600x960)");
  }
  const WindowSize size{parseDimension(text.substr(0, x), text),
                        parseDimension(text.substr(x + 1), text)};
  // Each side can pass alone while the area does not: 7680x7680 is 58982400 pixels, over the limit
  // of 33177600.
  if (static_cast<long>(size.width) * size.height > kMaxPixels) throw badSize(text);
  return size;
}

// An empty value can arrive as "--content=" or as an empty argument.
std::filesystem::path nonEmptyPath(std::string_view option, std::string_view value) {
  if (value.empty()) throw OptionsError(std::string(option) + " needs a non-empty path");
  return std::filesystem::path(std::string(value));
}

// Built once, on the first call, and not changed afterwards, so pointers to its rows stay valid
// and can be compared to tell options apart.
const std::vector<OptionRow>& optionTable() {
  static const std::vector<OptionRow> table = {
      {"--fullscreen", "", kWindow, [](Options& o, std::string_view) { o.fullscreen = true; }},
      {"--size", "WxH", kWindow, [](Options& o, std::string_view v) { o.size = parseSize(v); }},
      {"--no-ads", "", kWindow, [](Options& o, std::string_view) { o.noAds = true; }},
      {"--stats", "", kWindow, [](Options& o, std::string_view) { o.stats = true; }},
      {"--mute", "", kWindow, [](Options& o, std::string_view) { o.mute = true; }},
      {"--save-dir", "DIR", kWindow | kScript,
       [](Options& o, std::string_view v) { o.saveDir = nonEmptyPath("--save-dir", v); }},
      {"--content", "DIR", kWindow | kScript | kCheck,
       [](Options& o, std::string_view v) { o.contentDir = nonEmptyPath("--content", v); }},
      {"--script", "FILE", kScript,
       [](Options& o, std::string_view v) {
         o.mode = RunMode::Script;
         o.scriptFile = nonEmptyPath("--script", v);
       }},
      {"--screenshot-dir", "DIR", kScript,
       [](Options& o, std::string_view v) {
         o.screenshotDir = nonEmptyPath("--screenshot-dir", v);
       }},
      {"--bare", "", kScript, [](Options& o, std::string_view) { o.bare = true; }},
      {"--check-content", "", kCheck,
       [](Options& o, std::string_view) { o.mode = RunMode::CheckContent; }},
  };
  return table;
}

const OptionRow* findOption(std::string_view name) {
  for (const auto& option : optionTable()) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Help and Version never get here, as parseOptions returns early for them; the default is for
// Window.
unsigned scopeOf(RunMode mode) {
  switch (mode) {
    case RunMode::Script:
      return kScript;
    case RunMode::CheckContent:
      return kCheck;
    default:
      return kWindow;
  }
}

// Meant for Script and CheckContent only: any other mode would be named "--check-content" too.
std::string_view modeOption(RunMode mode) {
  return mode == RunMode::Script ? "--script" : "--check-content";
}

}  // namespace

Options parseOptions(std::span<const std::string_view> args) {
  // --help and --version answer whatever else is on the line.
  Options options;
  // The outer loop goes over the answers, not the arguments, so help wins over the version in
  // either order.
  for (const RunMode answer : {RunMode::Help, RunMode::Version}) {
    for (const auto arg : args) {
      if (answer == RunMode::Help ? (arg == "--help" || arg == "-h") : arg == "--version") {
        options.mode = answer;
        return options;
      }
    }
  }

  std::vector<const OptionRow*> given;
  bool modeChosen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits: "--content=a=b" gives the value "a=b".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionRow* option = findOption(arg);
    if (!option) {
      if (!arg.starts_with("-")) throw OptionsError("unexpected argument '" + printable(arg) + "'");
      throw OptionsError("unknown option '" + printable(arg) + "'");
    }
    // Rows are compared, not texts, so "--size=800x480 --size 800x480" counts as a repeat.
    for (const auto* seen : given) {
      if (seen == option) throw OptionsError(std::string(arg) + " is given twice");
    }
    given.push_back(option);

    std::string_view value;
    if (!option->valueName.empty()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Stepping `i` keeps the value from being read as an option in the next pass. A leading
        // dash is accepted, which lets "--script -" work.
        value = args[++i];
      } else {
        throw OptionsError(std::string(arg) + " needs a value (" + std::string(option->valueName) +
                           ")");
      }
    } else if (inlineValue) {
      throw OptionsError(std::string(arg) + " takes no value");
    }

    // Comparing the mode before and after shows whether this option chose one. With "--script a
    // --check-content" the second change finds `modeChosen` set and is refused.
    const RunMode before = options.mode;
    option->apply(options, value);
    if (options.mode != before) {
      if (modeChosen) {
        throw OptionsError(std::string(modeOption(before)) + " and " +
                           std::string(modeOption(options.mode)) + " cannot be used together");
      }
      modeChosen = true;
    }
  }

  const unsigned scope = scopeOf(options.mode);
  for (const auto* option : given) {
    // For example, --save-dir has scope 3: it shares a bit with kScript (2) but none with kCheck
    // (4).
    if (option->scope & scope) continue;
    // The rows that can fail here are --screenshot-dir and --bare, both for scripts, which is why
    // the message can name --script outright. A new row for another mode alone would need its own
    // wording.
    if (options.mode == RunMode::Window) {
      throw OptionsError(std::string(option->name) + " is only used with --script");
    }
    throw OptionsError(std::string(option->name) + " cannot be used with " +
                       std::string(modeOption(options.mode)));
  }
  return options;
}

// Written by hand, not built from optionTable, so a new or changed row has to be entered here as
// well.
std::string usageText(std::string_view program) {
  const std::string p(program);
  return "usage:\n"
         "  " +
         p +
         " [--fullscreen] [--size WxH] [--no-ads] [--save-dir DIR] [--content DIR]\n"
         "      [--stats] [--mute]\n"
         "  " +
         p +
         " --script FILE [--save-dir DIR] [--screenshot-dir DIR] [--content DIR] [--bare]\n"
         "  " +
         p +
         " --check-content [--content DIR]\n"
         "  " +
         p +
         " --help | --version\n"
         "\n"
         "  --fullscreen          start in fullscreen (F11 toggles it)\n"
         "  --size WxH            the window's size (default: the largest 5:3 size that fits)\n"
         "  --no-ads              play without the demo advertising service\n"
         "  --stats               on exit, print frames drawn and the time to the first frame\n"
         "  --mute                start without sound (M turns it on and off; that choice\n"
         "                        is kept for the next run)\n"
         "  --save-dir DIR        keep the save records in DIR (default\n"
         "                        $XDG_DATA_HOME/kestrove or ~/.local/share/kestrove; with\n"
         "                        --script, a fresh temporary directory)\n"
         "  --content DIR         the content directory (default: found next to the program)\n"
         "  --script FILE         run the replay script FILE (- for standard input) headless\n"
         "                        in virtual time\n"
         "  --screenshot-dir DIR  with --script: save a screenshot of the stage at a failure\n"
         "  --bare                with --script: run the content's main timeline alone,\n"
         "                        without the game (for testing content and the runner)\n"
         "  --check-content       check the content against what the game names, then exit\n"
         "  --help                show this text\n"
         "  --version             show the version\n";
}

std::string versionText() { return std::string("kestrove ") + KESTROVE_VERSION; }

}  // namespace kestrove

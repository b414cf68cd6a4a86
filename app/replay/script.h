#pragma once
// A replay script, parsed. One command a line; `#` at the start of a word starts a comment;
// blank lines are skipped; `include FILE` stands for the lines of FILE (a path relative to
// the including script's folder). The language is a stable contract: commands may be added,
// but what a command means never changes. The runner (runner.h) gives each its meaning.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/replay/query.h"
#include "platform/base/geometry.h"
#include "platform/services/app_platform.h"

namespace kestrove::replay {

// A clip path ("StartGameMc/MainGameMc1/Clip1/m6", or "~/Clip1/m6" from the current level's
// clip) or a stage point.
struct PointerTarget {
  std::string path;  // empty when `point` is set
  std::optional<Point> point;
};

struct TapCommand {
  std::string path;
  int times = 1;
  bool repeated = false;  // written `xN`: each tap is followed by a settle
};
struct TapAtCommand {
  Point point;
};
struct PressCommand {
  PointerTarget target;
};
struct MoveCommand {
  PointerTarget target;
};
struct ReleaseCommand {};
struct DragCommand {
  int item = 0;
  std::string path;
};
struct ItemCommand {
  int item = 0;
};
struct WaitCommand {
  double ms = 0;
};
struct SettleCommand {
  double limitMs = 30000;
};
struct KeyCommand {
  HardwareKey key = HardwareKey::Back;
};
struct AppCommand {
  bool foreground = false;
};
struct NetCommand {
  bool online = true;
};
enum class AdsMode { None, Fill, NoFill };
struct AdsCommand {
  std::optional<AdsMode> mode;  // none: `ads close`
};
struct RestartCommand {};
// Damage to a saved record in one of the ways the game refuses: field N (by name) holds a
// text, only the first N fields are kept, the values are moved one field along, or field N
// is under a name of its own.
enum class SpoilKind { WrongType, CutShort, Garbled, MisfitName };
struct SpoilCommand {
  int level = 1;
  SpoilKind kind = SpoilKind::WrongType;
  int field = 1;
};
struct ExpectCommand {
  Query query;
  CompareOp op = CompareOp::Equal;
  std::string value;
};
struct ScreenshotCommand {
  std::string file;
  double scale = 1;
};
struct LookCommand {
  std::string name;
  std::string path;
};
struct DumpCommand {};
struct EchoCommand {
  std::string text;
};

using Action =
    std::variant<TapCommand, TapAtCommand, PressCommand, MoveCommand, ReleaseCommand, DragCommand,
                 ItemCommand, WaitCommand, SettleCommand, KeyCommand, AppCommand, NetCommand,
                 AdsCommand, RestartCommand, SpoilCommand, ExpectCommand, ScreenshotCommand,
                 LookCommand, DumpCommand, EchoCommand>;

struct Command {
  std::string file;  // the script or included file the line is in
  int line = 0;
  std::string text;  // the line as written, comment removed
  Action action;
};

struct ParseError {
  std::string file;
  int line = 0;
  std::string message;
};

struct Script {
  std::string file;  // as named on the command line, for "FILE:LINE: " messages
  std::vector<Command> commands;
  std::vector<ParseError> errors;
  bool ok() const { return errors.empty(); }
};

// The text of an included file, or nullopt with the reason in `why`.
using IncludeReader =
    std::function<std::optional<std::string>(const std::string& path, std::string& why)>;

// At most this many errors are kept; one more says how many were left out.
inline constexpr size_t kMaxScriptErrors = 100;

// Parses the whole text, with its includes, and collects every error (nothing runs unless
// there are none). Without a reader, `include` lines are errors. The text and its includes
// together are capped at kMaxScriptBytes (app/replay/script_source.h).
Script parseScript(std::string_view text, std::string file, const IncludeReader& reader = {});

// Whether a command may run after the game has quit.
bool runsAfterQuit(const Action& action);
// Whether a leading command configures the device before the game starts (`ads`, `net`).
bool configuresDevice(const Action& action);

}  // namespace kestrove::replay

/*
 * Gathers the session's state into one JSON object and lays it out as text. The runtime and
 * services are read first, then the shell, then the level. A missing shell or level becomes null,
 * so the top-level keys are the same in each dump.
 */
#include "app/replay/dump.h"

#include "app/replay/level_probe.h"
#include "shell/main_class.h"

namespace kestrove::replay {

nlohmann::json dumpState(ReplaySession& session) {
  using nlohmann::json;
  Runtime& runtime = session.runtime();
  json state = {
      {"timeMs", runtime.nowMs()},
      {"screen", runtime.mainTimeline()->currentLabel()},
      {"locked", runtime.inputLocked()},
      {"quit", session.quit()},
      {"sounds", session.sound().count("Button")},
      {"opened", session.browser().opened()},
      {"busy", runtime.busyReasons()},
      {"online", session.online()},
  };
  // The advert service as the device has it: its mode and what it shows.
  ScriptedAdService& ads = session.ads();
  const auto fullScreen = ads.fullScreenOnScreen();
  state["ads"] = {
      {"mode", ads.mode() == AdMode::Fill     ? "fill"
               : ads.mode() == AdMode::NoFill ? "nofill"
                                              : "none"},
      {"banner", ads.bannerOnScreen()},
      {"fullScreen", fullScreen ? json(adKindName(*fullScreen)) : json(nullptr)},
  };
  if (MainClass* shell = session.game().shell()) {
    json fields = json::object();
    for (const char* name :
         {"LEVEL_NUM", "GAME_STARTED", "HOME_PRESSED", "HINT_PRESSED", "GAME_DEACTIVE",
          "gameInterPause", "LevelCompletbg", "onLoaderStart", "LevelAdShow2", "LevelAdShow3",
          "isBackground", "BackPressed", "Obj1", "Obj2", "Obj3"}) {
      // A name for which the shell gives no value is left out of the object, not written as null.
      if (const auto value = shell->fieldByName(name)) fields[name] = *value;
    }
    state["shell"] = fields;
  } else {
    state["shell"] = nullptr;
  }
  // Without a shell there is no level readout either, so both keys are then null.
  if (const auto level = readLevel(session)) {
    state["level"] = {
        {"LEVEL_NUM", level->level},      {"HIT_ID_ARR", level->flags},
        {"OBJECTTAKE_ARR", level->taken}, {"COMPLETE_ARR", level->done},
        {"GME_ARRAY", level->inventory},  {"GME_TOPCOUNT", level->zoom},
        {"GME_FRAME", level->view},       {"window", level->window},
        {"Score", level->score},          {"TIMECNT", level->time},
    };
  } else {
    state["level"] = nullptr;
  }
  return state;
}

namespace {
// Recurses through non-empty objects only; everything else, including a list with objects in it,
// is dumped compactly on one line. Members are indented by 2 * (depth + 1) spaces and the closing
// brace by 2 * depth: at depth 1, that is 4 and 2.
void formatInto(const nlohmann::json& value, int depth, std::string& out) {
  if (!value.is_object() || value.empty()) {
    out += value.dump();
    return;
  }
  const std::string indent(2 * (depth + 1), ' ');
  out += "{\n";
  bool first = true;
  for (const auto& [key, member] : value.items()) {
    // The comma goes before each member but the first, so none follows the last.
    if (!first) out += ",\n";
    first = false;
    // Dumping the key as a JSON string gives it its quotes and escapes.
    out += indent + nlohmann::json(key).dump() + ": ";
    formatInto(member, depth + 1, out);
  }
  out += "\n" + std::string(2 * depth, ' ') + "}";
}
}  // namespace

std::string formatDump(const nlohmann::json& state) {
  std::string out;
  formatInto(state, 0, out);
  return out;
}

}  // namespace kestrove::replay

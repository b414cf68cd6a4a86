#pragma once
// `dump`: the game state as JSON: time, screen, input lock, quit, sounds, opened URLs, the
// network and the advert service, the shared shell flags and, while a level is live, its state (its
// 1-based tables as plain lists: entry n is element n - 1).
#include <nlohmann/json.hpp>
#include <string>

#include "app/replay/session.h"

namespace kestrove::replay {

nlohmann::json dumpState(ReplaySession& session);

// Indented JSON with each list on one line, so a level's tables stay readable.
std::string formatDump(const nlohmann::json& state);

}  // namespace kestrove::replay

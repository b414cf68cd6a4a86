#pragma once
// `dump`: the game state as JSON: time, screen, input lock, quit, sounds, opened URLs, the
// shared shell flags and, while a level is live, its state (its 1-based tables as plain
// lists: entry n is element n - 1).
#include <nlohmann/json.hpp>

#include "app/replay/session.h"

namespace kestrove::replay {

nlohmann::json dumpState(ReplaySession& session);

}  // namespace kestrove::replay

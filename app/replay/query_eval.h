#pragma once
// Answers the queries of `expect` (query.h) from the running game.
#include "app/replay/query.h"
#include "app/replay/session.h"

namespace kestrove::replay {

QueryValue evaluateQuery(ReplaySession& session, const Query& query);

}  // namespace kestrove::replay

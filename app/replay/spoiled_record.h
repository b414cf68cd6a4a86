#pragma once
// A saved record damaged as a `spoil` line asks, for scripts that try the game's refusal of
// saves it cannot use.
#include "app/replay/script.h"
#include "platform/services/storage.h"

namespace kestrove::replay {

// `field` counts the record's fields in the order of their names, from 1.
StoredRecord spoiledRecord(const StoredRecord& record, SpoilKind kind, int field);

}  // namespace kestrove::replay

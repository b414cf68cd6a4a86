#pragma once
// The save record of a level ("Kestrove_0<n>"): seventeen named fields, lists stored with
// their "" placeholders. encodeRecord writes what the controller holds; decodeRecord checks
// a stored record against the level before anything of it is used, because a record may be
// damaged or foreign: a record that does not fit, or whose progress the level's facts prove
// impossible (LevelDefinition::impossibleProgress), is refused with the reason.
#include <optional>
#include <string>
#include <vector>

#include "engine/level_definition.h"
#include "engine/level_state.h"
#include "platform/services/storage.h"

namespace kestrove {

// The field names in the order the game writes them.
const std::vector<std::string>& recordFieldNames();

StoredRecord encodeRecord(const LevelState& state);

// Replaces the saved fields of `state` when `record` fits the level; otherwise leaves
// `state` untouched and returns the reason ("HIT_ID_ARR: expected 51 elements, found 3").
std::optional<std::string> decodeRecord(const StoredRecord& record, const LevelDefinition& def,
                                        LevelState& state);

}  // namespace kestrove

#pragma once
// The stored form of a record's fields: one JSON object, field name -> value.
//   32-bit integer  a JSON integer                    5
//   real            a JSON number with a point or an  5.0, 2.5e-07
//                   exponent (whole values keep ".0")
//                   or, when not finite, a tagged text {"real": "nan" | "inf" | "-inf"}
//   true/false      a JSON boolean                    true
//   text            a JSON string                     ""
//   list            a JSON array, order kept          ["", 0, ["", 1]]
// Decoding accepts exactly this form, so a value never comes back as another type.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/storage.h"

namespace kestrove {

inline constexpr int kMaxStoredListDepth = 64;
// The fields' object, their lists and a tagged real at the bottom: text nested deeper than
// this is refused before it is parsed, so no deep value is ever built, walked or printed (a
// browser's stack runs out in the thousands).
inline constexpr int kMaxStoredJsonNesting = kMaxStoredListDepth + 2;

// Whether the JSON text opens more than `limit` arrays and objects inside one another. A
// plain scan (brackets inside strings do not count), whatever the text holds.
bool nestedDeeperThan(std::string_view json, int limit);

std::string encodeStoredFields(const StoredRecord& fields);

// The fields, or nullopt with the reason in `problem`.
std::optional<StoredRecord> decodeStoredFields(std::string_view text, std::string& problem);

}  // namespace kestrove

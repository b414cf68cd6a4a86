#pragma once
// Reads one content file's JSON (comments allowed) into a document, rejecting what would make
// later steps unsafe or ambiguous: nesting deeper than kMaxJsonDepth (the JSON library
// recurses when copying or printing values), duplicate keys in an object (the library would
// silently keep the last one) and oversized files. Errors are ContentError with the JSON
// pointer of the offending value.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace kestrove {

inline constexpr int kMaxJsonDepth = 64;
inline constexpr size_t kMaxContentBytes = 32u << 20;

nlohmann::json readContentJson(const std::string& file, const std::string& text);

// "/a/b~1c/0": the JSON pointer token escaping (~ as ~0, / as ~1).
std::string pointerToken(const std::string& key);

}  // namespace kestrove

#pragma once
// Checks that need the whole library: every instance names a symbol that exists, no symbol
// contains itself through its instances, instance chains stay within kMaxInstanceDepth and
// no instance would create more than kMaxClips clips (nesting multiplies them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"
#include "platform/content/symbol_reader.h"

namespace kestrove {

inline constexpr int kMaxInstanceDepth = 32;
inline constexpr long kMaxClips = 100000;

struct SymbolUses {
  std::string symbol;
  std::vector<SymbolReference> uses;
};

// Throws ContentError at the offending instance. `known` says whether a symbol is defined.
// While some files are still to be read (`allRead` false), an instance of a symbol not yet
// known may be one of theirs: it counts as holding nothing until then.
void checkSymbolGraph(const std::function<bool(std::string_view)>& known,
                      const std::vector<SymbolUses>& all, bool allRead = true);

}  // namespace kestrove

#pragma once
// Checks that need the whole library: every instance names a symbol that exists, no symbol
// contains itself through its instances, instance chains stay within kMaxInstanceDepth and
// no instance would create more than kMaxClips clips (nesting multiplies them).
#include <vector>

#include "platform/content/model.h"
#include "platform/content/symbol_reader.h"

namespace kestrove {

inline constexpr int kMaxInstanceDepth = 32;
inline constexpr long kMaxClips = 100000;

struct SymbolUses {
  const Symbol* symbol;
  std::vector<SymbolReference> uses;
};

// Throws ContentError at the offending instance.
void checkSymbolGraph(const Library& library, const std::vector<SymbolUses>& all);

}  // namespace kestrove

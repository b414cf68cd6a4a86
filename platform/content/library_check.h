#pragma once
// Checks that need the whole library: every instance names a symbol that exists, no symbol
// contains itself through its instances, and instance chains stay within kMaxInstanceDepth.
#include <vector>

#include "platform/content/model.h"
#include "platform/content/symbol_reader.h"

namespace kestrove {

inline constexpr int kMaxInstanceDepth = 32;

struct SymbolUses {
  const Symbol* symbol;
  std::vector<SymbolReference> uses;
};

// Throws ContentError at the offending instance.
void checkSymbolGraph(const Library& library, const std::vector<SymbolUses>& all);

}  // namespace kestrove

#pragma once
// Reads one symbol: frames, labels, layers and keyframes, and checks what can be checked
// within it (frame ranges, label placement, keyframe order, motion-tween partners, instance
// names unique per frame). References to other symbols are returned for the library check.
#include <string>
#include <vector>

#include "platform/content/json_node.h"
#include "platform/content/model.h"

namespace kestrove {

inline constexpr int kMaxFrames = 100000;

struct SymbolReference {
  std::string symbol;  // the symbol used
  size_t layer = 0;    // the layer of the using symbol that holds it
  std::string file;    // where the instance is written
  std::string pointer;
};

Symbol readSymbol(const JsonNode& node, const std::string& name,
                  std::vector<SymbolReference>& uses);

}  // namespace kestrove

#pragma once
// Hashing the look of things for the change tracker and the layer cache: doubles by their
// bits, glows by every field.
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/display/clip.h"

namespace kestrove {

inline void mixKey(uint64_t& h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

inline uint64_t bitsOf(double v) {
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

inline void mixGlow(uint64_t& h, const GlowFilter& g) {
  for (double v : {g.alpha, g.blurX, g.blurY, g.strength}) mixKey(h, bitsOf(v));
  mixKey(h, g.color);
  mixKey(h, static_cast<uint64_t>(g.quality) * 4 + (g.inner ? 2 : 0) + (g.knockout ? 1 : 0));
}

inline bool sameGlow(const GlowFilter& a, const GlowFilter& b) {
  return a.color == b.color && a.alpha == b.alpha && a.blurX == b.blurX && a.blurY == b.blurY &&
         a.strength == b.strength && a.quality == b.quality && a.inner == b.inner &&
         a.knockout == b.knockout;
}

inline bool sameGlow(const std::optional<GlowFilter>& a, const GlowFilter* b) {
  if (a.has_value() != (b != nullptr)) return false;
  return !b || sameGlow(*a, *b);
}

}  // namespace kestrove

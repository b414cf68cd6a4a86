#pragma once
// The glow filter's coverage: the layer's alpha, box-blurred `quality` times in each
// direction, multiplied by strength and alpha. An outer glow lies around the layer (under
// it, or alone when knocked out); an inner glow lies inside the layer's edges (over it, or
// alone when knocked out). Backend-neutral: each backend reads its layer's pixels into it
// and turns the coverage into an image of its own kind, in the glow's colour.
#include <cstdint>
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/region.h"

namespace kestrove {

// The blur's box radius in output pixels along x and y, and the passes. Authoring tools
// allow blurs up to 255 stage pixels and 15 passes; the glow's reach is bounded too, since
// its far tail is too faint to see and would only cost memory.
struct GlowBlur {
  int radiusX = 0, radiusY = 0, passes = 1;
  int reachX() const;  // how far the glow spreads past the layer, in output pixels
  int reachY() const;
};
GlowBlur glowBlur(const GlowFilter& glow, double scale);

// A layer's pixels as the glow reads them: `alpha` points at the first pixel's alpha byte,
// the next pixel's is `pixelStep` bytes on and the next row's `rowStride` bytes on.
struct LayerAlpha {
  const unsigned char* alpha = nullptr;
  int pixelStep = 4;
  int rowStride = 0;
};

struct GlowCoverage {
  IntRect rect;                        // where it lies, in output pixels
  std::vector<float> alpha;            // rect.w * rect.h opacities from 0 to 1, row by row
  float red = 0, green = 0, blue = 0;  // the glow's colour, 0 to 255
};

// A level from 0 to 255 (a coverage times a colour or 255) as a pixel's byte. Levels are
// never negative, so adding a half rounds them, for every backend alike.
inline uint32_t glowByte(float level) { return static_cast<uint32_t>(level + 0.5f); }

// `content` covers `contentRect`; `scale` is output pixels per stage pixel (the blur is
// authored in stage pixels).
GlowCoverage glowCoverage(const LayerAlpha& content, const IntRect& contentRect,
                          const GlowFilter& glow, double scale);

}  // namespace kestrove

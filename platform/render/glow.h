#pragma once
// The glow filter as an image: the layer's coverage, box-blurred `quality` times in each
// direction, multiplied by strength and alpha, in the glow's colour. An outer glow lies
// around the layer (under it, or alone when knocked out); an inner glow lies inside the
// layer's edges (over it, or alone when knocked out).
#include <cairo.h>

#include "platform/display/clip.h"
#include "platform/render/region.h"

namespace kestrove {

struct GlowImage {
  cairo_surface_t* surface = nullptr;  // premultiplied ARGB32, owned by the caller
  IntRect rect;                        // where it lies, in output pixels
};

// The blur's box radius in output pixels along x and y, and the passes. Authoring tools
// allow blurs up to 255 stage pixels and 15 passes; the glow's reach is bounded too, since
// its far tail is too faint to see and would only cost memory.
struct GlowBlur {
  int radiusX = 0, radiusY = 0, passes = 1;
  int reachX() const;  // how far the glow spreads past the layer, in output pixels
  int reachY() const;
};
GlowBlur glowBlur(const GlowFilter& glow, double scale);

// `content` is an ARGB32 layer covering `contentRect`; `scale` is output pixels per stage
// pixel (the blur is authored in stage pixels).
GlowImage makeGlow(cairo_surface_t* content, const IntRect& contentRect, const GlowFilter& glow,
                   double scale);

}  // namespace kestrove

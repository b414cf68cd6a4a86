#pragma once
// The glow (glow.h) of a cairo layer, as a cairo image in the glow's colour.
#include <cairo.h>

#include "platform/display/clip.h"
#include "platform/render/region.h"

namespace kestrove {

struct GlowImage {
  cairo_surface_t* surface = nullptr;  // premultiplied ARGB32, owned by the caller
  IntRect rect;                        // where it lies, in output pixels
};

// `content` is an ARGB32 layer covering `contentRect`; `scale` is output pixels per stage
// pixel (the blur is authored in stage pixels).
GlowImage makeGlow(cairo_surface_t* content, const IntRect& contentRect, const GlowFilter& glow,
                   double scale);

}  // namespace kestrove

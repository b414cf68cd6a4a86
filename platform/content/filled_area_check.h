#pragma once
// A filled shape whose outline encloses nothing draws no fill at all: only its stroke shows
// (an arc whose radius is too small for its chord is raised to meet it and can fold the shape
// flat). The content check refuses every such shape, naming its symbol.
#include <vector>

#include "platform/content/content_check.h"
#include "platform/content/model.h"

namespace kestrove {

// Whether the fill of `path` (even-odd, as drawn) covers some pixel at the symbol's own size.
bool fillCoversAPixel(const std::vector<PathSegment>& path, const Rect& bounds);

// Records one problem for each filled shape of the library that covers no pixel.
void checkFilledAreas(ContentCheck& check);

}  // namespace kestrove

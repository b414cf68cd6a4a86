#pragma once
// Geometry of the display tree for input and overlap tests: which shapes contain a point,
// which clip takes a pointer event, and the stage bounds of a subtree.
#include "platform/base/geometry.h"
#include "platform/content/model.h"
#include "platform/display/clip.h"

namespace kestrove {

// Fill area by the non-zero rule (fills and hit zones), or within half the stroke width of
// the outline; text by its box.
bool shapeContains(const Shape& shape, Point local);
Rect shapeBounds(const Shape& shape);  // stroke included

// The topmost clip in `clip`'s subtree that takes a pointer event at `inParent` (a point in
// the coordinates of clip's parent), following the input rules of runtime.h; null if none.
Clip* hitTarget(Clip& clip, Point inParent);
// Whether anything `clip` draws (or its hit zones) contains the point: visibility and masks
// respected, input flags ignored.
bool subtreeContains(const Clip& clip, Point inParent);
// The subtree's bounds mapped by `toStage` (clip's parent to stage), masks applied.
Rect subtreeBounds(const Clip& clip, const Matrix& parentToStage);

}  // namespace kestrove

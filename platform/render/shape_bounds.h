#pragma once
// Where things draw, in their own coordinates: shapes with half their stroke, text by its
// layout. The change tracker and the painter's culling share these.
#include <string>

#include "platform/content/model.h"
#include "platform/render/draw_backend.h"

namespace kestrove {

// The box of a laid-out text: `anchor` is the authored box (x is the left edge, the centre
// or the right edge by alignment when anchor.w is 0).
Rect textBounds(const TextLayout& layout, const TextStyle& style, const Rect& anchor);

// Local bounds of what a shape draws (empty for hit zones and fully transparent shapes).
Rect shapeBounds(const Shape& shape, DrawBackend& backend);

// Anti-aliased edges reach up to this many output pixels past the geometry.
constexpr double kEdgeMargin = 1.5;

// The gutter between a text field's box and its text, as authoring tools draw it.
constexpr double kTextFieldGutter = 2;

// Where a text field's one line (or lines, at its newlines) is anchored, in the field
// clip's own coordinates (where its box is given): inside the box's
// gutter, at the left edge, the centre or the right edge by alignment. Fields do not wrap.
Rect textFieldAnchor(const TextFieldRef& field);

}  // namespace kestrove

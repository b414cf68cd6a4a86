/*
 * Works out the boxes that text, text fields and shapes draw in. A text shape is laid out by the
 * backend and boxed by textBounds, while other shapes grow their bounds by half the stroke. A
 * field's anchor has no width, so textBounds would take it as a point and apply the alignment
 * itself.
 */
#include "platform/render/shape_bounds.h"

namespace kestrove {

Rect textBounds(const TextLayout& layout, const TextStyle& style, const Rect& anchor) {
  const double width = anchor.w > 0 ? anchor.w : layout.width;
  double left = anchor.x;
  if (anchor.w <= 0) {
    if (style.align == TextAlign::Center) left -= width / 2;
    if (style.align == TextAlign::Right) left -= width;
  }
  // Glyphs overhang their advance a little (italic-free fonts by at most a fraction of the
  // size); a margin keeps their edges inside the repainted area.
  const double margin = style.size * 0.25;
  // Centred text 40 wide at x = 100, size 12: left is 80, the margin 3, so the box runs from 77 to
  // 123.
  return {left - margin, anchor.y - margin, width + 2 * margin, layout.height() + 2 * margin};
}

Rect textFieldAnchor(const TextFieldRef& field) {
  const Rect& box = field.box;
  double x = box.x + kTextFieldGutter;
  if (field.style.align == TextAlign::Center) x = box.x + box.w / 2;
  if (field.style.align == TextAlign::Right) x = box.x + box.w - kTextFieldGutter;
  return {x, box.y + kTextFieldGutter, 0, 0};
}

Rect shapeBounds(const Shape& shape, DrawBackend& backend) {
  if (shape.hitZone || shape.alpha <= 0) return {};
  if (shape.kind == Shape::Kind::Text) {
    const TextLayout layout = backend.layoutText(shape.text, shape.textStyle, shape.bounds.w);
    return textBounds(layout, shape.textStyle, shape.bounds);
  }
  const bool filled = shape.fill.kind != Fill::Kind::None;
  if (!filled && !shape.stroke.present()) return {};
  const double half = shape.stroke.present() ? shape.stroke.width / 2 : 0;
  const Rect& b = shape.bounds;
  return {b.x - half, b.y - half, b.w + 2 * half, b.h + 2 * half};
}

}  // namespace kestrove

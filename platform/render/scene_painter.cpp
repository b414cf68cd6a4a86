#include "platform/render/scene_painter.h"

#include "platform/render/shape_bounds.h"

namespace kestrove {

void ScenePainter::paint(const Clip& stage, const Region& region, const Color& background) {
  if (region.empty()) return;
  region_ = &region;
  backend_.beginFrame(region, background);
  paintClip(stage, 1, true);
  backend_.endFrame();
  region_ = nullptr;
}

void ScenePainter::paintClip(const Clip& clip, double inheritedAlpha, bool cull) {
  const ClipRecord* record = tracker_.find(clip.id());
  if (!record || !record->drawn) return;
  if (cull && !region_->intersects(record->bounds)) return;

  const bool masked = record->mask.has_value();
  if (masked) {
    backend_.save();
    backend_.setMatrix(record->parentDevice);
    backend_.clipRect(*record->mask);
  }
  const double alpha = record->alpha * inheritedAlpha;
  // Kept when it looked the same last frame too: a clip that changes every frame would
  // only pay for a layer it never reuses.
  const bool keep = record->cost >= kKeepCost && record->contentSince < tracker_.frame();
  // Group alpha: overlapping parts of a half-transparent clip do not show through each other.
  const bool layered = keep || record->glow || (alpha < 1 && record->cost > 1);
  double childAlpha = alpha;
  if (layered) {
    LayerSpec spec;
    spec.clipId = clip.id();
    spec.contentKey = record->contentKey;
    spec.keep = keep || record->glow.has_value();
    spec.device = record->device;
    spec.contentBounds = record->contentBounds;
    spec.alpha = alpha;
    spec.glow = record->glow ? &*record->glow : nullptr;
    spec.glowScale = tracker_.glowScale();
    if (backend_.beginLayer(spec)) {
      if (masked) backend_.restore();
      return;
    }
    childAlpha = 1;
    // A kept layer must be complete, not just the part inside this frame's region.
    cull = cull && !spec.keep;
  }

  for (const DisplayItem& item : clip.displayList()) {
    if (item.shapes) {
      backend_.setMatrix(record->device);
      for (const Shape& shape : *item.shapes) {
        if (shape.hitZone) continue;
        if (cull && shape.kind != Shape::Kind::Text) {
          const Rect local = shapeBounds(shape, backend_);
          if (local.empty()) continue;
          Rect device = record->device.mapRect(local);
          device = {device.x - kEdgeMargin, device.y - kEdgeMargin, device.w + 2 * kEdgeMargin,
                    device.h + 2 * kEdgeMargin};
          if (!region_->intersects(device)) continue;
        }
        backend_.drawShape(shape, childAlpha);
      }
    } else if (item.clip) {
      paintClip(*item.clip, childAlpha, cull);
    }
  }
  if (clip.isTextField() && !clip.text().empty()) {
    const TextFieldRef& field = *clip.textField();
    backend_.setMatrix(record->device);
    backend_.drawText(clip.text(), field.style, textFieldAnchor(field), childAlpha);
  }
  if (layered) backend_.endLayer();
  if (masked) backend_.restore();
}

}  // namespace kestrove

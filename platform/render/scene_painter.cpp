#include "platform/render/scene_painter.h"

#include "platform/render/pressed_look.h"
#include "platform/render/render_keys.h"
#include "platform/render/shape_bounds.h"

namespace kestrove {

namespace {

IntRect larger(const IntRect& a, const IntRect& b) { return b.area() > a.area() ? b : a; }

Rect grownByEdge(const Rect& r) {
  return {r.x - kEdgeMargin, r.y - kEdgeMargin, r.w + 2 * kEdgeMargin, r.h + 2 * kEdgeMargin};
}

}  // namespace

void ScenePainter::paint(const Clip& stage, const Region& region, const Color& background,
                         const Region* frame) {
  if (region.empty()) return;
  region_ = &region;
  frame_ = frame ? frame : &region;
  backend_.beginFrame(region, background);
  paintClip(stage, 1, Mode::Region, false);
  backend_.endFrame();
  region_ = frame_ = nullptr;
}

void ScenePainter::makeRasters(const Clip& stage, const Region& region) {
  if (region.empty()) return;
  // The walk is the frame's own; only the output is left alone.
  const Region nothing;
  region_ = frame_ = &region;
  rastersOnly_ = true;
  backend_.beginFrame(nothing, Color{});
  paintClip(stage, 1, Mode::Region, false);
  backend_.endFrame();
  rastersOnly_ = false;
  region_ = frame_ = nullptr;
}

int ScenePainter::prepare(const Clip& stage, int maxLayers, const RoomFor& roomFor, Ahead which,
                          Worth worth) {
  // Layers are made whole and composited onto an empty region: nothing on the output changes.
  const Region nothing;
  region_ = frame_ = &nothing;
  made_ = 0;
  worth_ = worth;
  backend_.beginFrame(nothing, Color{});
  prepareClip(stage, 1, maxLayers, roomFor, which);
  backend_.endFrame();
  region_ = frame_ = nullptr;
  return made_;
}

void ScenePainter::prepareClip(const Clip& clip, double inheritedAlpha, int maxLayers,
                               const RoomFor& roomFor, Ahead which) {
  const ClipRecord* record = tracker_.find(clip.id());
  if (made_ >= maxLayers || !record || !record->drawn || record->cost < kKeepCost) return;
  // Glowing clips keep their layer as they are drawn.
  if (stable(*record) && !record->glow && (which == Ahead::Shown || stillArt(clip))) {
    const LayerSpec spec = layerOf(clip, *record, record->alpha * inheritedAlpha);
    if (backend_.hasKept(spec)) return;
    if (wanted(spec.spare) && roomFor(spec)) {
      paintClip(clip, inheritedAlpha, Mode::Whole, true);
      if (backend_.hasKept(spec)) ++made_;
      return;
    }
  }
  // Its own shapes may still be kept apart from the children.
  const double alpha = record->alpha * inheritedAlpha;
  for (const DisplayItem& item : clip.displayList()) {
    if (item.shapes && !record->glow) {
      prepareShapes(*item.shapes, *record, alpha, maxLayers, roomFor);
    } else if (item.clip) {
      prepareClip(*item.clip, alpha, maxLayers, roomFor, which);
    }
  }
}

void ScenePainter::prepareShapes(const std::vector<Shape>& shapes, const ClipRecord& record,
                                 double alpha, int maxLayers, const RoomFor& roomFor) {
  if (made_ >= maxLayers || !keepsShapes(shapes, alpha) || !placedStill(record)) return;
  LayerSpec spec = shapesLayerOf(shapes, record, alpha);
  if (spec.contentBounds.empty() || backend_.hasKept(spec)) return;
  spec.spare = spareShapes(shapes, record, spec.contentBounds);
  if (!wanted(spec.spare) || !roomFor(spec)) return;
  paintShapes(shapes, record, alpha, Mode::Whole, true);
  if (backend_.hasKept(spec)) ++made_;
}

// Scripts reach clips by their instance names, and a clip that plays changes by itself: a
// subtree with neither looks the same in a fresh tree as when the screen is shown, whatever
// the game did to the rest of it.
bool ScenePainter::stillArt(const Clip& clip) {
  if (!clip.name().empty() || clip.isPlaying()) return false;
  for (const DisplayItem& item : clip.displayList())
    if (item.clip && !stillArt(*item.clip)) return false;
  return true;
}

// A keyframe's shapes: costly as a clip worth keeping, drawn whole (under alpha a layer
// would change how they overlap).
bool ScenePainter::keepsShapes(const std::vector<Shape>& shapes, double alpha) {
  if (alpha < 1) return false;
  int cost = 0;
  for (const Shape& shape : shapes)
    if ((cost += drawCost(shape)) >= kKeepCost) return true;
  return false;
}

LayerSpec ScenePainter::shapesLayerOf(const std::vector<Shape>& shapes, const ClipRecord& record,
                                      double alpha) const {
  LayerSpec spec;
  // Tagged apart from the content keys of clips, which mix the same shapes' address.
  spec.contentKey = 0x5a4e9c;
  mixKey(spec.contentKey, reinterpret_cast<uintptr_t>(&shapes));
  spec.device = record.device;
  const Rect local = tracker_.measuredExtent(shapes).bounds;
  if (!local.empty()) spec.contentBounds = grownByEdge(record.device.mapRect(local));
  spec.alpha = alpha;
  spec.glowScale = tracker_.glowScale();
  return spec;
}

LayerSpec ScenePainter::layerOf(const Clip& clip, const ClipRecord& record, double alpha) const {
  LayerSpec spec;
  spec.clipId = clip.id();
  spec.contentKey = record.contentKey;
  spec.device = record.device;
  spec.contentBounds = record.contentBounds;
  spec.spare = !worthKeeping(record.paintCost, record.contentBounds);
  spec.alpha = alpha;
  spec.shade = record.pressed ? kPressedShade : 0;
  spec.glow = record.glow ? &*record.glow : nullptr;
  spec.glowScale = tracker_.glowScale();
  return spec;
}

bool ScenePainter::spareShapes(const std::vector<Shape>& shapes, const ClipRecord& record,
                               const Rect& deviceBounds) const {
  double paintCost = 0;
  for (const Shape& shape : shapes)
    paintCost += paintCostOf(shape, tracker_.measuredExtent(shape).bounds, record.device);
  return !worthKeeping(paintCost, deviceBounds);
}

// A raster saves compositing it in place of drawing: worth its bytes where drawing costs
// several times that (a flat wall or table top is nearly as quick to draw again).
bool ScenePainter::worthKeeping(double paintCost, const Rect& deviceBounds) {
  return paintCost >= kWorthPerPixel * static_cast<double>(coveringPixels(deviceBounds).area());
}

// Looked the same last frame too: a clip that changes every frame would only pay for a
// raster it never reuses.
bool ScenePainter::stable(const ClipRecord& record) const {
  return record.cost >= kKeepCost && record.contentSince < tracker_.frame();
}

// Sat where it sits last frame too: a moving clip's shapes would need a raster each frame.
bool ScenePainter::placedStill(const ClipRecord& record) const {
  return record.placedSince < tracker_.frame();
}

// Drawing the whole clip into a layer costs at most twice what this frame draws of it.
bool ScenePainter::regionCoversMost(const Rect& bounds) const {
  const IntRect pixels = coveringPixels(bounds).intersected(frame_->bounds());
  long long inside = 0;
  for (const IntRect& r : frame_->rects()) inside += pixels.intersected(r).area();
  return inside * 2 >= pixels.area();
}

bool ScenePainter::occluded(const IntRect& pixels) const {
  return coveredFrom(pixels, firstOccluder_, kMostSplits);
}

// Whether the occluders from `first` on cover `pixels` together: a close-up's backdrop and
// the panel beside it hide the room that runs under both. What one leaves uncovered is
// looked for under the others at most `splits` deep (beyond, it counts as showing).
bool ScenePainter::coveredFrom(const IntRect& pixels, size_t first, int splits) const {
  for (size_t i = first; i < occluders_.size(); ++i) {
    const IntRect& o = occluders_[i];
    const IntRect common = o.intersected(pixels);
    if (common.empty()) continue;
    if (common == pixels) return true;
    if (splits == 0) return false;
    // What this one leaves uncovered, above, below, left and right of it, must be covered
    // by the later ones.
    const IntRect rest[] = {
        {pixels.x, pixels.y, pixels.w, common.y - pixels.y},
        {pixels.x, common.y + common.h, pixels.w, pixels.y + pixels.h - common.y - common.h},
        {pixels.x, common.y, common.x - pixels.x, common.h},
        {common.x + common.w, common.y, pixels.x + pixels.w - common.x - common.w, common.h}};
    for (const IntRect& r : rest)
      if (!r.empty() && !coveredFrom(r, i + 1, splits - 1)) return false;
    return true;
  }
  return false;
}

bool ScenePainter::hidden(const Rect& bounds, Mode mode) const {
  const IntRect pixels = coveringPixels(bounds);
  if (pixels.empty()) return true;
  if (mode == Mode::Whole) return occluded(pixels);
  for (const IntRect& r : region_->rects()) {
    const IntRect part = pixels.intersected(r);
    if (!part.empty() && !occluded(part)) return false;
  }
  return true;
}

void ScenePainter::paintClip(const Clip& clip, double inheritedAlpha, Mode mode, bool makeRaster) {
  const ClipRecord* record = tracker_.find(clip.id());
  if (!record || !record->drawn || hidden(record->bounds, mode)) return;

  const bool masked = record->mask.has_value();
  if (masked) {
    backend_.save();
    backend_.setMatrix(record->parentDevice);
    backend_.clipRect(*record->mask);
  }
  const double alpha = record->alpha * inheritedAlpha;
  LayerSpec spec = layerOf(clip, *record, alpha);
  // A raster of the same look (this clip's, or an earlier instance's) is reused; one is made
  // now only where this frame draws most of the clip anyway.
  spec.keep = makeRaster || (record->cost >= kKeepCost && backend_.hasKept(spec)) ||
              (mode == Mode::Region && stable(*record) && regionCoversMost(record->bounds)) ||
              record->glow.has_value();
  // Group alpha: overlapping parts of a half-transparent clip do not show through each other;
  // a pressed button darkens as one.
  const bool layered = spec.keep || (alpha < 1 && record->cost > 1) || record->pressed;
  double childAlpha = alpha;
  Mode childMode = mode;
  const size_t outerOccluders = firstOccluder_;
  // Making rasters only, the region's own drawing and its passing layers are left out.
  const bool drawsHere = !(rastersOnly_ && mode == Mode::Region);
  const bool began = layered && (spec.keep || drawsHere);
  if (layered) {
    if (began && backend_.beginLayer(spec)) {
      if (masked) backend_.restore();
      return;
    }
    childAlpha = 1;
    // A kept layer must be complete: neither the region nor what covers it now applies.
    if (spec.keep) {
      childMode = Mode::Whole;
      firstOccluder_ = occluders_.size();
    }
  }
  paintItems(clip, *record, childAlpha, childMode);
  if (clip.isTextField() && !clip.text().empty() && !(rastersOnly_ && childMode == Mode::Region)) {
    const TextFieldRef& field = *clip.textField();
    backend_.setMatrix(record->device);
    backend_.drawText(clip.text(), field.style, textFieldAnchor(field), childAlpha);
  }
  firstOccluder_ = outerOccluders;
  if (began) backend_.endLayer();
  if (masked) backend_.restore();
}

void ScenePainter::paintItems(const Clip& clip, const ClipRecord& record, double alpha, Mode mode) {
  const std::vector<DisplayItem>& items = clip.displayList();
  // Each item is hidden where a later one paints opaque; under alpha nothing is opaque.
  const size_t base = coverAbove_.size();
  coverAbove_.resize(base + items.size());
  IntRect above;
  for (size_t i = items.size(); i-- > 0;) {
    coverAbove_[base + i] = above;
    if (alpha < 1) continue;
    const DisplayItem& item = items[i];
    if (item.shapes) {
      above = larger(above, opaquePixels(tracker_.measuredExtent(*item.shapes), record.device));
    } else if (item.clip) {
      const ClipRecord* child = tracker_.find(item.clip->id());
      if (child && child->drawn) above = larger(above, child->opaque);
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const DisplayItem& item = items[i];
    occluders_.push_back(coverAbove_[base + i]);
    if (item.shapes) {
      paintShapes(*item.shapes, record, alpha, mode, false);
    } else if (item.clip) {
      paintClip(*item.clip, alpha, mode, false);
    }
    occluders_.pop_back();
  }
  coverAbove_.resize(base);
}

// Many shapes are composited from their kept raster where there is one, or made into one
// where this frame draws most of them anyway, as a clip's are; the others are drawn one by one.
void ScenePainter::paintShapes(const std::vector<Shape>& shapes, const ClipRecord& record,
                               double alpha, Mode mode, bool makeRaster) {
  if (keepsShapes(shapes, alpha)) {
    LayerSpec spec = shapesLayerOf(shapes, record, alpha);
    if (spec.contentBounds.empty() || hidden(spec.contentBounds, mode)) return;
    const bool kept = backend_.hasKept(spec);
    spec.keep =
        makeRaster || kept ||
        (mode == Mode::Region && placedStill(record) && regionCoversMost(spec.contentBounds));
    // Weighed only where a raster is made: a kept one is composited whatever it is.
    if (spec.keep && !kept) spec.spare = spareShapes(shapes, record, spec.contentBounds);
    if (spec.keep) {
      if (backend_.beginLayer(spec)) return;
      // A kept raster is complete: what covers it now does not apply.
      const size_t outerOccluders = firstOccluder_;
      firstOccluder_ = occluders_.size();
      drawShapes(shapes, record.device, 1, Mode::Whole);
      firstOccluder_ = outerOccluders;
      backend_.endLayer();
      return;
    }
  }
  if (rastersOnly_ && mode == Mode::Region) return;
  drawShapes(shapes, record.device, alpha, mode);
}

void ScenePainter::drawShapes(const std::vector<Shape>& shapes, const Matrix& device, double alpha,
                              Mode mode) {
  backend_.setMatrix(device);
  for (const Shape& shape : shapes) {
    const ShapeExtent& extent = tracker_.measuredExtent(shape);
    if (extent.bounds.empty()) continue;
    if (hidden(grownByEdge(device.mapRect(extent.bounds)), mode)) continue;
    backend_.drawShape(shape, alpha);
  }
}

}  // namespace kestrove

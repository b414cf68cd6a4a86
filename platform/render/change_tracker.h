#pragma once
// Keeps, for every clip drawn last frame, where it drew and what it looked like, and from
// that finds the part of the output a new frame must repaint. A subtree whose tree
// revision and placement are unchanged is skipped without a visit, so a frame in which one
// small clip moves costs a walk down to it, not of the whole tree.
//
// What changed is judged from the clips' own state (matrix, alpha, visibility, mask, glow,
// display list, text), not from revision counters alone, so a clip's change is always
// found even if a counter moved for a reason that draws nothing new.
//
// Each record also keeps a content key that describes the look of the subtree without
// naming any clip (shapes, texts and the children's placements), so that a fresh instance
// of the same content finds the rasters kept for an earlier one, and the part of the
// output its drawing covers with opaque paint, so that what lies under it is not drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

struct ClipRecord {
  uint64_t treeRevision = 0;
  Matrix parentDevice;  // where the clip's mask lives
  Matrix device;        // the clip's own coordinates to output pixels
  bool drawn = false;   // visible, not fully transparent, and drawing something
  double alpha = 1;
  bool visible = true;
  std::optional<Rect> mask;
  std::optional<GlowFilter> glow;
  bool pressed = false;       // drawn pressed: nudged (in `device`) and shaded
  uint64_t ownKey = 0;        // which shapes, children and text the clip itself shows
  uint64_t contentKey = 0;    // how the subtree looks in its own coordinates; names no clip
  uint64_t contentSince = 0;  // the frame in which contentKey last changed
  uint64_t placedSince = 0;   // the frame in which device last changed
  int cost = 0;               // shapes and texts drawn in the subtree
  double paintCost = 0;       // roughly how long the subtree takes to draw (paintCostOf)
  Rect contentBounds;         // device bounds of what the clip draws, before glow and mask
  Rect bounds;                // with its glow and mask: what it covers on the output
  IntRect opaque;             // output pixels its drawing covers with opaque paint
  std::vector<uint64_t> children;
};

// What the tracker and the painter ask of a shape, worked out once per shape: the content
// never changes while it is loaded.
struct ShapeExtent {
  Rect bounds;  // local bounds of what it draws (empty for hit zones, invisible shapes)
  Rect opaque;  // local area it paints opaque (an unrounded rectangle's fill), or empty
};

class ChangeTracker {
 public:
  explicit ChangeTracker(DrawBackend& backend)
      : backend_(backend), extents_(std::make_shared<Extents>()) {}
  // Another tracker over the same backend, sharing `other`'s shape extents: each shape is
  // measured once, whichever tracker meets it first.
  ChangeTracker(DrawBackend& backend, const ChangeTracker& other)
      : backend_(backend), extents_(other.extents_) {}

  // The stage-to-output matrix; a new one repaints everything.
  void setBaseMatrix(const Matrix& base, double glowScale);
  double glowScale() const { return glowScale_; }

  // Brings the records up to date with the tree under `stage` and adds every area that
  // looks different now to `region`.
  void update(const Clip& stage, Region& region);
  const ClipRecord* find(uint64_t clipId) const;
  uint64_t frame() const { return frame_; }
  const ShapeExtent& extentOf(const Shape& shape);
  // For a keyframe's shapes together: the largest opaque area among them.
  const ShapeExtent& extentOf(const std::vector<Shape>& shapes);
  // The same as worked out by update, for painters on several threads: nothing is added. A
  // shape never measured counts as drawing anywhere and covering nothing.
  const ShapeExtent& measuredExtent(const Shape& shape) const;
  const ShapeExtent& measuredExtent(const std::vector<Shape>& shapes) const;
  // Forgets everything: the next update repaints the whole output.
  void reset();

 private:
  const ClipRecord& visit(const Clip& clip, const Matrix& parentDevice, Region& region,
                          bool covered);
  void drop(uint64_t clipId, Region* region);
  uint64_t ownKeyOf(const Clip& clip) const;
  void measure(const Clip& clip, ClipRecord& record);

  DrawBackend& backend_;
  Matrix base_;
  double glowScale_ = 1;
  uint64_t frame_ = 0;
  uint64_t rootId_ = 0;
  std::unordered_map<uint64_t, ClipRecord> records_;
  struct Extents {
    std::unordered_map<const Shape*, ShapeExtent> shapes;
    std::unordered_map<const std::vector<Shape>*, ShapeExtent> groups;
  };
  std::shared_ptr<Extents> extents_;
};

// What a shape costs to draw, as clips count it to decide what is worth keeping: a text or
// a gradient (many times dearer than a flat fill to set up and draw) four.
inline int drawCost(const Shape& shape) {
  return shape.kind == Shape::Kind::Text || shape.fill.kind == Fill::Kind::Radial ||
                 shape.fill.kind == Fill::Kind::Linear
             ? 4
             : 1;
}

// Roughly how long a shape takes to draw with `device`, in output pixels filled flat: a
// setup for each shape, then its area, a gradient's pixels dearer (a radial, sampled and
// stretched, about six times), a stroke along its outline. Draw-ahead weighs it against
// the pixels a raster of it would take.
double paintCostOf(const Shape& shape, const Rect& local, const Matrix& device);

// The output pixels a shape drawn with `device` paints opaque (none when rotated or skewed).
IntRect opaquePixels(const ShapeExtent& extent, const Matrix& device);

// Whether two matrices are the same to well under a pixel's worth.
bool sameMatrix(const Matrix& a, const Matrix& b);

}  // namespace kestrove

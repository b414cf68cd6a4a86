#pragma once
// Paints the tree into a region of the output through a DrawBackend, using the change
// tracker's records. Three things keep a frame cheap:
// - clips and shapes outside the region, or under opaque paint drawn later in the same
//   frame (a close-up's backdrop over the room), are skipped;
// - a costly clip whose look has a kept raster (from an earlier frame, or an earlier visit
//   of the same view) is composited from it instead of drawn;
// - a raster is made while drawing only when the region covers most of the clip anyway;
//   the rest are made ahead, while the game is idle (prepare), so the first small change
//   after a full paint never pays for drawing whole clips.
// A large repaint may be split into tiles painted on several threads, each by its own
// painter and backend: the rasters the frame makes are made first (makeRasters), and each
// tile paints its part of the region deciding as the whole frame would.
#include <functional>
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/change_tracker.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

class ScenePainter {
 public:
  ScenePainter(DrawBackend& backend, const ChangeTracker& tracker)
      : backend_(backend), tracker_(tracker) {}

  // Paints `region`. A tile of a larger frame passes that frame's region as `frame`: which
  // rasters are made and reused is decided by it, so every tile decides alike.
  void paint(const Clip& stage, const Region& region, const Color& background,
             const Region* frame = nullptr);
  // Makes the kept rasters a paint of `region` would make (glows, costly still clips it
  // covers mostly) and draws nothing else, on the output nor anywhere.
  void makeRasters(const Clip& stage, const Region& region);

  // Which clips prepare may draw ahead.
  enum class Ahead {
    Shown,     // the tree on the output: any clip that looked the same in the last frame
    StillArt,  // a tree not shown yet: only clips no script can reach (see stillArt)
  };
  // Which rasters prepare makes.
  enum class Worth {
    Dear,  // only those whose drawing costs several times compositing them
    Any,   // the spare ones too (quick to draw again: they give their room first)
  };
  // Whether the budget has room for a raster of this layer (its device bounds, spare or not).
  using RoomFor = std::function<bool(const LayerSpec&)>;
  // Draws ahead: makes kept rasters for up to `maxLayers` clips that looked the same in the
  // last frame, are costly to draw and have none yet, outermost first, while `roomFor` says
  // the budget has room. Draws nothing on the output. Returns how many it made; 0 once
  // there is nothing left worth making.
  int prepare(const Clip& stage, int maxLayers, const RoomFor& roomFor, Ahead which = Ahead::Shown,
              Worth worth = Worth::Any);

  // Clips drawing at least this much (shapes, texts counting four) are worth keeping.
  static constexpr int kKeepCost = 6;
  // A raster is dear when drawing it costs at least this many times its pixels, in the
  // flat-filled pixels paintCostOf counts (compositing one costs about one).
  static constexpr double kWorthPerPixel = 4;

 private:
  enum class Mode {
    Region,  // onto the output, inside the frame's region
    Whole,   // into a kept layer: all of it, whatever the region
  };
  void paintClip(const Clip& clip, double inheritedAlpha, Mode mode, bool makeRaster);
  void paintItems(const Clip& clip, const ClipRecord& record, double alpha, Mode mode);
  void paintShapes(const std::vector<Shape>& shapes, const ClipRecord& record, double alpha,
                   Mode mode, bool makeRaster);
  void drawShapes(const std::vector<Shape>& shapes, const Matrix& device, double alpha, Mode mode);
  void prepareClip(const Clip& clip, double inheritedAlpha, int maxLayers, const RoomFor& roomFor,
                   Ahead which);
  void prepareShapes(const std::vector<Shape>& shapes, const ClipRecord& record, double alpha,
                     int maxLayers, const RoomFor& roomFor);
  bool wanted(bool spare) const { return !spare || worth_ == Worth::Any; }
  static bool stillArt(const Clip& clip);
  static bool keepsShapes(const std::vector<Shape>& shapes, double alpha);
  static bool worthKeeping(double paintCost, const Rect& deviceBounds);
  // Whether a raster of a keyframe's shapes over `deviceBounds` would be spare.
  bool spareShapes(const std::vector<Shape>& shapes, const ClipRecord& record,
                   const Rect& deviceBounds) const;
  LayerSpec shapesLayerOf(const std::vector<Shape>& shapes, const ClipRecord& record,
                          double alpha) const;
  bool placedStill(const ClipRecord& record) const;
  LayerSpec layerOf(const Clip& clip, const ClipRecord& record, double alpha) const;
  bool stable(const ClipRecord& record) const;
  bool regionCoversMost(const Rect& bounds) const;
  // Nothing of `bounds` would show: outside the region (in Region mode) or under opaque
  // paint that is drawn later.
  bool hidden(const Rect& bounds, Mode mode) const;
  bool occluded(const IntRect& pixels) const;
  bool coveredFrom(const IntRect& pixels, size_t first, int splits) const;
  static constexpr int kMostSplits = 3;

  DrawBackend& backend_;
  const ChangeTracker& tracker_;
  const Region* region_ = nullptr;  // what is painted now
  const Region* frame_ = nullptr;   // the whole frame's region, for decisions
  bool rastersOnly_ = false;        // only kept rasters are drawn (makeRasters)
  // Opaque areas drawn later than the clip being painted, innermost last; those from
  // `firstOccluder_` on apply (a kept layer being made sees only its own).
  std::vector<IntRect> occluders_;
  size_t firstOccluder_ = 0;
  std::vector<IntRect> coverAbove_;  // per display item: the largest opaque area above it
  int made_ = 0;                     // rasters made by this prepare
  Worth worth_ = Worth::Any;         // which this prepare makes
};

}  // namespace kestrove

#pragma once
// Paints the tree into a region of the output through a DrawBackend, using the change
// tracker's records: clips outside the region are skipped, and a clip that has looked the
// same for a while and is costly to draw is asked for as a kept layer.
#include "platform/display/clip.h"
#include "platform/render/change_tracker.h"
#include "platform/render/draw_backend.h"
#include "platform/render/region.h"

namespace kestrove {

class ScenePainter {
 public:
  ScenePainter(DrawBackend& backend, const ChangeTracker& tracker)
      : backend_(backend), tracker_(tracker) {}

  void paint(const Clip& stage, const Region& region, const Color& background);

  // Clips drawing at least this much (shapes, texts counting four) are worth keeping.
  static constexpr int kKeepCost = 6;

 private:
  void paintClip(const Clip& clip, double inheritedAlpha, bool cull);

  DrawBackend& backend_;
  const ChangeTracker& tracker_;
  const Region* region_ = nullptr;
};

}  // namespace kestrove

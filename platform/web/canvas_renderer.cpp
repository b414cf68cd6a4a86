/*
 * Renders the stage in two steps: the tracker collects the changed rectangles into region_, then
 * the painter repaints only those through the backend. A size must be set first, as it gives the
 * scale and bounds. Between frames, the prepare methods make rasters in advance through the same
 * backend.
 */
#include "platform/web/canvas_renderer.h"

#include <algorithm>

namespace kestrove {

CanvasRenderer::CanvasRenderer(const Library& library, const std::string& fontMetricsFile)
    : stage_(library.stage),
      fonts_(fontMetricsFile),
      backend_(fonts_),
      tracker_(backend_),
      painter_(backend_, tracker_),
      ahead_(backend_, tracker_) {}

CanvasRenderer::~CanvasRenderer() { tracker_.reset(); }

void CanvasRenderer::setOutputSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  backend_.setOutputSize(width, height);
  region_.setBounds({0, 0, width, height});
  // A 1600 by 900 canvas for an 800 by 600 stage gives 2 and 1.5, so glows scale by 1.75. A stage
  // side below 1 counts as 1, which avoids dividing by zero.
  const double sx = width / std::max(1.0, stage_.width);
  const double sy = height / std::max(1.0, stage_.height);
  // Glows are blurred by the mean of the two stretches, as on the desktop.
  tracker_.setBaseMatrix(Matrix{sx, 0, 0, sy, 0, 0}, (sx + sy) / 2);
  invalidate();
}

void CanvasRenderer::invalidate() {
  tracker_.reset();
  ahead_.forget();
}

const std::vector<IntRect>& CanvasRenderer::render(const Clip& stage) {
  region_.clear();
  tracker_.update(stage, region_);
  // Most of the canvas anew: a new screen, as on the desktop.
  long long repainted = 0;
  for (const IntRect& r : region_.rects()) repainted += r.area();
  newScene_ = repainted * 2 >= static_cast<long long>(width_) * height_;
  // Must come before paint, since it marks the frame about to begin.
  if (newScene_) backend_.startScene();
  painter_.paint(stage, region_, stage_.background);
  painted_ = region_.rects();
  renderedRevision_ = stage.treeRevision();
  return painted_;
}

ScenePainter::RoomFor CanvasRenderer::roomForKept() {
  // The lambda holds this renderer by pointer, so it must not outlive it.
  return [&](const LayerSpec& spec) { return backend_.roomForKept(spec); };
}

int CanvasRenderer::prepare(const Clip& stage, ScenePainter::Worth worth, int maxLayers) {
  // Only what the last frame showed: a tree changed since is drawn first.
  if (stage.treeRevision() != renderedRevision_) return 0;
  return painter_.prepare(stage, maxLayers, roomForKept(), ScenePainter::Ahead::Shown, worth);
}

int CanvasRenderer::prepareAhead(const ScreenAhead& screen, ScenePainter::Worth worth,
                                 int maxLayers) {
  // Set only around this call: the backend passes the flag on to its cache lookups and stores.
  backend_.setDrawingAhead(true);
  const int made = ahead_.prepare(screen, {0, 0, width_, height_}, maxLayers, roomForKept(), worth);
  backend_.setDrawingAhead(false);
  return made;
}

}  // namespace kestrove

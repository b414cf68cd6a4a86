/*
 * Joins change tracking, painting and the canvas backend into one call per frame. setOutputSize
 * must run before render, because it sets the scale and the region's bounds. render then gathers
 * the changed rectangles into region_, paints them, and returns a list that the next call
 * overwrites.
 */
#include "platform/web/canvas_renderer.h"

#include <algorithm>

namespace kestrove {

CanvasRenderer::CanvasRenderer(const Library& library, const std::string& fontMetricsFile)
    : stage_(library.stage),
      fonts_(fontMetricsFile),
      backend_(fonts_),
      tracker_(backend_),
      painter_(backend_, tracker_) {}

CanvasRenderer::~CanvasRenderer() { tracker_.reset(); }

void CanvasRenderer::setOutputSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  backend_.setOutputSize(width, height);
  region_.setBounds({0, 0, width, height});
  // A canvas 1600 wide over a stage 800 wide gives sx = 2; the max keeps a zero stage width from
  // dividing.
  const double sx = width / std::max(1.0, stage_.width);
  const double sy = height / std::max(1.0, stage_.height);
  // Glows are blurred by the mean of the two stretches, as on the desktop.
  tracker_.setBaseMatrix(Matrix{sx, 0, 0, sy, 0, 0}, (sx + sy) / 2);
  invalidate();
}

void CanvasRenderer::invalidate() { tracker_.reset(); }

const std::vector<IntRect>& CanvasRenderer::render(const Clip& stage) {
  region_.clear();
  tracker_.update(stage, region_);
  painter_.paint(stage, region_, stage_.background);
  painted_ = region_.rects();
  return painted_;
}

}  // namespace kestrove

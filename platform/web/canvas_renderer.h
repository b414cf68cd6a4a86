#pragma once
// The stage rendered on the page's canvas at the canvas's own resolution (the stage
// stretched to it in both directions, anchored top-left), repainting only what changed
// since the previous frame, and drawing ahead while the page is idle: the browser's
// counterpart of StageRenderer, on the same walker, change tracking, layer cache and
// drawing ahead.
#include <string>
#include <vector>

#include "platform/content/model.h"
#include "platform/display/clip.h"
#include "platform/render/ahead_painter.h"
#include "platform/render/change_tracker.h"
#include "platform/render/draw_ahead.h"
#include "platform/render/region.h"
#include "platform/render/scene_painter.h"
#include "platform/web/canvas_backend.h"
#include "platform/web/web_fonts.h"

namespace kestrove {

class CanvasRenderer : public AheadRenderer {
 public:
  CanvasRenderer(const Library& library, const std::string& fontMetricsFile);
  ~CanvasRenderer() override;
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // The canvas's size in pixels; a new size repaints everything at the new scale.
  void setOutputSize(int width, int height);
  // Repaints what changed under `stage` and returns those rectangles (empty: nothing).
  const std::vector<IntRect>& render(const Clip& stage);
  size_t keptLayerBytes() const { return backend_.keptLayers().bytes(); }
  // Whether the last render repainted most of the canvas: a new screen.
  bool newScene() const { return newScene_; }
  // The next render repaints everything (kept rasters stay: they are still good).
  void invalidate();
  // As StageRenderer's.
  int prepare(const Clip& stage, ScenePainter::Worth worth, int maxLayers) override;
  int prepareAhead(const ScreenAhead& screen, ScenePainter::Worth worth, int maxLayers) override;

 private:
  ScenePainter::RoomFor roomForKept();

  StageInfo stage_;
  WebFonts fonts_;
  CanvasBackend backend_;
  ChangeTracker tracker_;
  ScenePainter painter_;
  AheadPainter ahead_;  // the screens drawn ahead, on records of their own
  Region region_;
  std::vector<IntRect> painted_;
  int width_ = 0, height_ = 0;
  uint64_t renderedRevision_ = 0;
  bool newScene_ = false;
};

}  // namespace kestrove

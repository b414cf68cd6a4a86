#pragma once
// The stage rendered with cairo into an image at the output's own resolution (the stage
// stretched to it in both directions, anchored top-left), repainting only what changed
// since the previous frame; a large repaint is drawn in bands on a few threads. The window
// shows the image; headless, it becomes a PNG.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/model.h"
#include "platform/display/clip.h"
#include "platform/display/runtime.h"
#include "platform/render/ahead_painter.h"
#include "platform/render/cairo_backend.h"
#include "platform/render/cairo_fonts.h"
#include "platform/render/change_tracker.h"
#include "platform/render/draw_ahead.h"
#include "platform/render/region.h"
#include "platform/render/scene_painter.h"
#include "platform/render/tile_pool.h"
#include "platform/render/tiled_painter.h"

namespace kestrove {

class StageRenderer : public AheadRenderer {
 public:
  // The stage's size and background, and the font files, come from the library. Large
  // repaints are shared with `tileWorkers` threads (0: all on the calling thread).
  explicit StageRenderer(const Library& library, int tileWorkers = TilePool::workersForMachine());
  ~StageRenderer() override;
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // The output's size in pixels, drawn into an image of the renderer's own; a new size
  // repaints everything at the new scale. Returns whether the output changed.
  bool setOutputSize(int width, int height);
  // Draws into the caller's memory instead (0xXXRRGGBB pixels in native byte order, `stride`
  // bytes a row, a multiple of 4), kept alive by the caller until the next call of either:
  // a window's own surface, which then needs no copy. Returns whether the output changed.
  bool drawInto(unsigned char* pixels, int width, int height, int stride);
  int width() const { return width_; }
  int height() const { return height_; }

  // Repaints what changed under `stage` since the last call and returns those rectangles
  // (empty when nothing changed).
  const std::vector<IntRect>& render(const Clip& stage);
  // Whether the last render repainted most of the output: a new screen.
  bool newScene() const { return newScene_; }
  // The next render repaints everything (kept rasters stay: they are still good).
  void invalidate();
  // Drops every kept raster too: the next render draws everything from scratch.
  void forgetKeptLayers();
  // Draws ahead while the game is idle: kept rasters for up to `maxLayers` still, costly
  // clips of the last rendered frame that have none (of `worth`). Returns how many it made
  // (0: nothing left to do until the tree changes).
  int prepare(const Clip& stage, ScenePainter::Worth worth = ScenePainter::Worth::Any,
              int maxLayers = 1) override;
  // Draws ahead a screen the game may show next: kept rasters for up to `maxLayers` of its
  // still art (the clips no script reaches), placed under `screen.parent` as the last
  // rendered frame placed it. Returns how many it made (0: nothing left for this screen, or
  // its parent was not drawn).
  int prepareAhead(const ScreenAhead& screen, ScenePainter::Worth worth = ScenePainter::Worth::Any,
                   int maxLayers = 1) override;

  // The image: 32-bit pixels, 0xXXRRGGBB in native byte order, `stride` bytes per row.
  const unsigned char* pixels() const;
  int stride() const;
  // Writes the current image; false (with the reason in `error`) if it cannot.
  bool writePng(const std::filesystem::path& file, std::string* error = nullptr) const;

  size_t keptLayerBytes() const { return backend_.keptLayers().bytes(); }

 private:
  ScenePainter::RoomFor roomForKept();
  void useSurface(cairo_surface_t* surface, bool callersMemory);

  StageInfo stage_;
  CairoFonts fonts_;
  CairoBackend backend_;
  ChangeTracker tracker_;
  ScenePainter painter_;
  TiledPainter tiles_;
  AheadPainter ahead_;  // the screens drawn ahead, on records of their own
  Region region_;
  std::vector<IntRect> painted_;
  cairo_surface_t* surface_ = nullptr;
  const unsigned char* drawsInto_ = nullptr;  // the caller's memory, if the image is there
  int width_ = 0, height_ = 0;
  uint64_t renderedRevision_ = 0;
  bool newScene_ = false;
};

// Renders the stage once at `scale` times the stage size and writes it as a PNG.
bool writeStagePng(const Clip& stage, const Library& library, double scale,
                   const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace kestrove

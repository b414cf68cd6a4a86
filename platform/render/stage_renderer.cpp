/*
 * Keeps one cairo image of the stage up to date and repaints only what changed. Setting the output
 * goes through useSurface, which swaps the image and, on a new size, resets everything that
 * depends on scale. A render lets the tracker collect changed rectangles into the region, then
 * paints them either in tiles or with the single painter. It also records the tree revision, which
 * idle-time preparation checks before it adds rasters to the same kept-layer store.
 */
#include "platform/render/stage_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/layer_plan.h"
#include "platform/render/raster_pool.h"

namespace kestrove {

StageRenderer::StageRenderer(const Library& library, int tileWorkers)
    : stage_(library.stage),
      fonts_(library.fontRegular, library.fontBold),
      backend_(fonts_),
      tracker_(backend_),
      painter_(backend_, tracker_),
      tiles_(fonts_, tracker_, backend_.keptLayers(), tileWorkers),
      ahead_(backend_, tracker_) {
  // Gives the renderer an image from the start; width_ and height_ are still 0, so this first call
  // also sets the region bounds, raster budget and base matrix.
  setOutputSize(static_cast<int>(stage_.width), static_cast<int>(stage_.height));
}

StageRenderer::~StageRenderer() {
  tracker_.reset();
  if (surface_) cairo_surface_destroy(surface_);
}

bool StageRenderer::setOutputSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Going back from the caller's memory needs a new image even at an unchanged size, hence the
  // drawsInto_ test.
  if (surface_ && !drawsInto_ && width == width_ && height == height_) return false;
  useSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), false);
  return true;
}

bool StageRenderer::drawInto(unsigned char* pixels, int width, int height, int stride) {
  if (surface_ && drawsInto_ == pixels && width == width_ && height == height_ &&
      stride == this->stride())
    return false;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {  // a stride cairo cannot use
    cairo_surface_destroy(surface);
    // Falls back to an image of the renderer's own, so the caller's memory stays unwritten; the
    // result is false if such an image of this size is already in use.
    return setOutputSize(width, height);
  }
  useSurface(surface, true);
  return true;
}

// Takes ownership of the surface and releases the previous one. A swap at the same size keeps the
// kept rasters, since their scale still holds.
void StageRenderer::useSurface(cairo_surface_t* surface, bool callersMemory) {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = surface;
  drawsInto_ = callersMemory ? cairo_image_surface_get_data(surface) : nullptr;
  backend_.setTarget(surface_);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    region_.setBounds({0, 0, width, height});
    // Rasters drawn at the old scale are of no use at the new one.
    backend_.dropKeptLayers();
    backend_.setKeptBudget(keptBudgetFor(width, height));
    // Room for the buffers of a frame's worth of layers between their uses.
    RasterPool::shared().setMostIdle(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // An 800x600 stage on a 1600x900 output gives sx 2 and sy 1.5, so glows scale by 1.75. The
    // floor of 1 prevents division by zero.
    const double sx = width / std::max(1.0, stage_.width);
    const double sy = height / std::max(1.0, stage_.height);
    // Glows are blurred by the mean of the two stretches.
    tracker_.setBaseMatrix(Matrix{sx, 0, 0, sy, 0, 0}, (sx + sy) / 2);
  }
  // What the new image holds is unknown: everything is drawn again.
  invalidate();
}

void StageRenderer::invalidate() {
  tracker_.reset();
  ahead_.forget();
}

void StageRenderer::forgetKeptLayers() {
  tracker_.reset();
  backend_.dropKeptLayers();
}

int StageRenderer::prepare(const Clip& stage, ScenePainter::Worth worth, int maxLayers) {
  // Only what the last frame showed: a tree changed since is drawn first.
  if (stage.treeRevision() != renderedRevision_) return 0;
  return painter_.prepare(stage, maxLayers, roomForKept(), ScenePainter::Ahead::Shown, worth);
}

ScenePainter::RoomFor StageRenderer::roomForKept() {
  // The lambda holds this renderer by pointer, so it must not outlive it.
  return [&](const LayerSpec& spec) { return backend_.roomForKept(spec); };
}

int StageRenderer::prepareAhead(const ScreenAhead& screen, ScenePainter::Worth worth,
                                int maxLayers) {
  backend_.setDrawingAhead(true);
  const int made = ahead_.prepare(screen, {0, 0, width_, height_}, maxLayers, roomForKept(), worth);
  backend_.setDrawingAhead(false);
  return made;
}

const std::vector<IntRect>& StageRenderer::render(const Clip& stage) {
  region_.clear();
  tracker_.update(stage, region_);
  // Most of the output anew: a new screen, whose rasters (and those drawn ahead from it) the
  // ones of screens before the last make room for.
  long long repainted = 0;
  for (const IntRect& r : region_.rects()) repainted += r.area();
  // Half is enough: on 800x600, 240000 repainted pixels count as a new scene. Widening to long
  // long keeps the product from overflowing int.
  newScene_ = repainted * 2 >= static_cast<long long>(width_) * height_;
  if (newScene_) backend_.startScene();
  if (tiles_.worthTiling(region_)) {
    tiles_.paint(stage, region_, stage_.background, painter_, surface_);
  } else {
    painter_.paint(stage, region_, stage_.background);
  }
  painted_ = region_.rects();
  // Matching this revision is what lets prepare work on the tree until it next changes.
  renderedRevision_ = stage.treeRevision();
  return painted_;
}

const unsigned char* StageRenderer::pixels() const {
  // Cairo requires a flush before its pixels are read directly, so pending drawing reaches memory.
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int StageRenderer::stride() const { return cairo_image_surface_get_stride(surface_); }

bool StageRenderer::writePng(const std::filesystem::path& file, std::string* error) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_, file.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = file.string() + ": " + cairo_status_to_string(status);
  return false;
}

bool writeStagePng(const Clip& stage, const Library& library, double scale,
                   const std::filesystem::path& file, std::string* error) {
  // Written as a negation so that NaN is refused too.
  if (!(scale > 0) || scale > 16) {
    if (error) *error = "screenshot scale must be above 0 and at most 16";
    return false;
  }
  StageRenderer renderer(library);
  // A tiny scale may round a side to 0, which setOutputSize raises to 1.
  renderer.setOutputSize(static_cast<int>(std::lround(library.stage.width * scale)),
                         static_cast<int>(std::lround(library.stage.height * scale)));
  renderer.render(stage);
  return renderer.writePng(file, error);
}

}  // namespace kestrove

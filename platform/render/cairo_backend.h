#pragma once
// The draw commands carried out with cairo on an image surface: paths with solid and
// gradient fills and strokes, text in the bundled font, rectangular clips, layers with
// group alpha and glow, and kept layers reused while their clip is unchanged. A backend
// drawing one tile of a frame reads the frame's kept layers and keeps none of its own.
#include <cairo.h>

#include <vector>

#include "platform/render/cairo_fonts.h"
#include "platform/render/draw_backend.h"
#include "platform/render/layer_cache.h"

namespace kestrove {

class CairoBackend : public DrawBackend {
 public:
  explicit CairoBackend(CairoFonts& fonts);
  // For a tile: reuses `shared`'s rasters (which nobody changes while it draws) and keeps
  // nothing.
  CairoBackend(CairoFonts& fonts, const LayerCache& shared);
  ~CairoBackend() override;
  CairoBackend(const CairoBackend&) = delete;
  CairoBackend& operator=(const CairoBackend&) = delete;

  // The frame image that beginFrame draws into (not owned).
  void setTarget(cairo_surface_t* frame);

  void beginFrame(const Region& region, const Color& background) override;
  void endFrame() override;
  void save() override;
  void restore() override;
  void setMatrix(const Matrix& device) override;
  void clipRect(const Rect& r) override;
  void drawShape(const Shape& shape, double alpha) override;
  void drawText(const std::string& text, const TextStyle& style, const Rect& box,
                double alpha) override;
  TextLayout layoutText(const std::string& text, const TextStyle& style, double wrapWidth) override;
  bool beginLayer(const LayerSpec& spec) override;
  void endLayer() override;
  bool hasKept(const LayerSpec& spec) override;

  const LayerCache& keptLayers() const { return kept_; }
  void dropKeptLayers() { kept_.clear(); }
  void setKeptBudget(size_t bytes) { kept_.setBudget(bytes); }
  // The next frame starts a new scene (most of the output repainted): see
  // LayerCache::startScene.
  void startScene() { kept_.startScene(frame_ + 1); }
  // Frames from now on draw ahead screens not shown yet (or again the shown one).
  void setDrawingAhead(bool ahead) { drawingAhead_ = ahead; }
  // Whether a raster of `spec` would fit beside those that keep their room (drawing ahead,
  // never for a layer the cache gave up).
  bool roomForKept(const LayerSpec& spec) const;

 private:
  struct Layer {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    LayerSpec spec;
    IntRect rect;
    bool keep = false;
    bool complete = false;  // the whole layer, not cut at the output's edge
  };
  cairo_t* cr() const { return layers_.back().cr; }
  void composite(cairo_surface_t* content, cairo_surface_t* glow, const LayerSpec& spec, int dx,
                 int dy);
  bool insideKeptLayer() const;
  const KeptLayer* findKept(const LayerSpec& spec, int& dx, int& dy);
  IntRect drawableArea() const;  // of the layer drawn into now, in output pixels

  CairoFonts& fonts_;
  LayerCache kept_;
  const LayerCache* shared_ = nullptr;  // a tile's: the frame's rasters, only read
  cairo_surface_t* target_ = nullptr;
  IntRect frameBounds_;
  IntRect regionExtents_;
  Matrix matrix_;
  uint64_t frame_ = 0;
  bool drawingAhead_ = false;
  std::vector<Layer> layers_;  // [0]: the frame itself
};

}  // namespace kestrove

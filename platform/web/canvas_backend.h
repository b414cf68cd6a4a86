#pragma once
// The draw commands carried out on the page's Canvas 2D context (canvas_library.js): paths
// with solid and gradient fills and strokes, text in the bundled font (a FontFace of the
// same file, measured with the font's own advances and line metrics, no kerning, as cairo
// draws it), rectangular clips, and layers on canvases of their own with group alpha, glow
// (the shared blur run on the layer's pixels) and kept rasters, found by what they show.
#include <cstdint>
#include <vector>

#include "platform/render/draw_backend.h"
#include "platform/render/layer_cache.h"
#include "platform/web/web_fonts.h"

namespace kestrove {

class CanvasBackend : public DrawBackend {
 public:
  explicit CanvasBackend(WebFonts& fonts);
  ~CanvasBackend() override;
  CanvasBackend(const CanvasBackend&) = delete;
  CanvasBackend& operator=(const CanvasBackend&) = delete;

  // The page's canvas is `width` by `height` output pixels.
  void setOutputSize(int width, int height);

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
  // As the cairo backend's: the next frame starts a new scene (LayerCache::startScene),
  // frames from now on draw ahead, and whether a raster of `spec` finds room.
  void startScene() { kept_.startScene(frame_ + 1); }
  void setDrawingAhead(bool ahead) { drawingAhead_ = ahead; }
  bool roomForKept(const LayerSpec& spec) const;

 private:
  struct Layer {
    int canvas = 0;  // the page's handle of the layer's canvas
    LayerSpec spec;
    IntRect rect;
    bool keep = false;
    bool complete = false;  // the whole layer, not cut at the canvas's edge
  };
  void composite(int content, int glow, const LayerSpec& spec, int dx, int dy);
  int makeGlowCanvas(const Layer& layer, IntRect& glowRect);
  bool insideKeptLayer() const;

  WebFonts& fonts_;
  LayerCache kept_;
  IntRect frameBounds_;
  IntRect regionExtents_;
  uint64_t frame_ = 0;
  bool drawingAhead_ = false;
  std::vector<Layer> layers_;
  std::vector<double> commands_;  // one shape's fill, stroke and path, handed to the page
  std::vector<unsigned char> pixels_;
};

}  // namespace kestrove

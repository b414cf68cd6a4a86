#pragma once
// What the tree walker asks of a drawing backend: a small set of draw commands in device
// coordinates (the matrix maps a clip's own coordinates to output pixels). The cairo
// backend implements it; a browser-canvas backend would implement the same commands and
// reuse the walker, the change tracking and the region logic unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/content/model.h"
#include "platform/display/clip.h"
#include "platform/render/region.h"

namespace kestrove {

// A clip drawn into its own layer and composited: for group alpha, a glow, or to keep its
// raster. `contentKey` changes whenever anything the layer draws changes and names no clip,
// so a backend may composite a kept raster of the same key (drawn for this clip or for an
// earlier one showing the same content) instead of drawing it again.
struct LayerSpec {
  uint64_t clipId = 0;
  uint64_t contentKey = 0;
  bool keep = false;   // worth keeping: drawn whole and kept for reuse
  bool spare = false;  // kept, quick to draw again: its raster gives way first
  Matrix device;       // the clip's matrix to output pixels
  Rect contentBounds;  // device bounds of what the layer draws, glow excluded
  double alpha = 1;
  // Darkens what the layer draws by this share, before its glow and alpha (a pressed button,
  // pressed_look.h): each colour times 1 - shade, the coverage kept.
  double shade = 0;
  const GlowFilter* glow = nullptr;
  double glowScale = 1;  // output pixels per stage pixel, for the glow's blur
};

struct TextLine {
  std::string text;
  double width = 0;
};

// Text laid out in its own coordinates: lines from the top, each `lineHeight` apart.
struct TextLayout {
  std::vector<TextLine> lines;
  double ascent = 0;
  double lineHeight = 0;
  double width = 0;  // of the widest line
  double height() const { return lineHeight * static_cast<double>(lines.size()); }
};

class DrawBackend {
 public:
  virtual ~DrawBackend() = default;

  // One frame: drawing is clipped to `region`, which is first filled with `background`.
  virtual void beginFrame(const Region& region, const Color& background) = 0;
  virtual void endFrame() = 0;

  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void setMatrix(const Matrix& device) = 0;
  virtual void clipRect(const Rect& r) = 0;  // in the current matrix's coordinates

  virtual void drawShape(const Shape& shape, double alpha) = 0;
  // `box` is the text's box: x is its left edge (align Left), centre or right edge by the
  // style's alignment when box.w is 0, else the text is aligned and wrapped inside box.w.
  virtual void drawText(const std::string& text, const TextStyle& style, const Rect& box,
                        double alpha) = 0;
  virtual TextLayout layoutText(const std::string& text, const TextStyle& style,
                                double wrapWidth) = 0;

  // Returns true if the backend composited a kept raster of the layer; then the walker
  // draws nothing of it and does not call endLayer.
  virtual bool beginLayer(const LayerSpec& spec) = 0;
  virtual void endLayer() = 0;
  // Whether beginLayer of this spec with `keep` would composite a kept raster. A backend
  // that keeps none says no.
  virtual bool hasKept(const LayerSpec& spec) {
    (void)spec;
    return false;
  }
};

}  // namespace kestrove

/*
 * Carries draw commands to the page as calls of its kst_ functions: shapes flattened into one
 * array of doubles, text sent line by line at positions worked out here. Open layers form a stack.
 * beginLayer either finishes a layer itself and returns true, by compositing a kept raster or
 * finding nothing to show, or pushes a canvas and returns false; only then does endLayer follow,
 * to pop and composite it. That canvas then passes to the cache or is released, so its handle has
 * one owner at a time.
 */
#include "platform/web/canvas_backend.h"

#include <algorithm>
#include <memory>

#include "platform/render/glow.h"
#include "platform/render/layer_plan.h"

// The page's side of the draw commands (canvas_library.js). Canvases are named by handles;
// handle 0 is the page's own canvas.
extern "C" {
void kst_canvas_size(int width, int height);
void kst_frame_begin(const int* rects, int count, double r, double g, double b);
void kst_frame_end();
void kst_save();
void kst_restore();
void kst_set_matrix(double a, double b, double c, double d, double tx, double ty);
void kst_clip_rect(double x, double y, double w, double h);
void kst_shape(const double* commands, int count);
void kst_text(const char* utf8, int length, double x, double baseline, double size, int bold,
              double r, double g, double b, double a);
int kst_layer_begin(int x, int y, int w, int h);
void kst_layer_end(double shade);
void kst_layer_pixels(int canvas, unsigned char* rgba);
int kst_canvas_from_pixels(const unsigned char* rgba, int x, int y, int w, int h);
void kst_composite(int content, int glow, int dx, int dy, double alpha, int glowOver, int knockout);
void kst_release(int canvas);
}

namespace kestrove {

namespace {

// Kept rasters take a few frames' worth of the canvas, but never more than this: a phone's
// canvas can be as large as a desktop's and it has less memory.
constexpr size_t kMostKept = 64u << 20;

// What kst_shape reads: the fill (kind, then its colour or gradient), the stroke (width,
// then its colour), then the path's segments, each an op code and its points.
enum FillCode { kNoFill = 0, kSolid = 1, kLinear = 2, kRadial = 3 };
enum PathCode { kMove = 0, kLine = 1, kCubic = 2, kClose = 3 };

void pushColor(std::vector<double>& out, const Color& c, double alpha) {
  out.insert(out.end(), {c.r, c.g, c.b, c.a * alpha});
}

// The length varies with the kind, so the kind must be read first: one number for no fill, five
// for a solid, and for a gradient its geometry, a stop count and five numbers a stop. A linear
// gradient with two stops takes 5 + 1 + 10 = 16.
void encodeFill(std::vector<double>& out, const Fill& fill, double alpha) {
  switch (fill.kind) {
    case Fill::Kind::None:
      out.push_back(kNoFill);
      return;
    case Fill::Kind::Solid:
      out.push_back(kSolid);
      pushColor(out, fill.color, alpha);
      return;
    case Fill::Kind::Linear:
      out.insert(out.end(), {double{kLinear}, fill.from.x, fill.from.y, fill.to.x, fill.to.y});
      break;
    case Fill::Kind::Radial:
      out.insert(out.end(), {double{kRadial}, fill.center.x, fill.center.y, fill.radius});
      break;
  }
  out.push_back(static_cast<double>(fill.stops.size()));
  for (const GradientStop& stop : fill.stops) {
    out.push_back(stop.offset);
    pushColor(out, stop.color, alpha);
  }
}

// No segment count is written: the path runs to the end of the array, and the op code tells how
// many numbers follow it (two for a move or a line, six for a cubic, none for a close).
void encodePath(std::vector<double>& out, const std::vector<PathSegment>& path) {
  for (const PathSegment& s : path) {
    switch (s.op) {
      case PathSegment::Op::Move:
        out.insert(out.end(), {double{kMove}, s.p.x, s.p.y});
        break;
      case PathSegment::Op::Line:
        out.insert(out.end(), {double{kLine}, s.p.x, s.p.y});
        break;
      case PathSegment::Op::Cubic:
        out.insert(out.end(), {double{kCubic}, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y});
        break;
      case PathSegment::Op::Close:
        out.push_back(kClose);
        break;
    }
  }
}

// A kept layer's canvases on the page, released with it.
struct CanvasRaster : KeptRaster {
  CanvasRaster(int content, int glow) : content(content), glow(glow) {}
  ~CanvasRaster() override {
    kst_release(content);
    if (glow) kst_release(glow);
  }
  CanvasRaster(const CanvasRaster&) = delete;
  CanvasRaster& operator=(const CanvasRaster&) = delete;
  int content;
  int glow;  // 0: none
};

}  // namespace

CanvasBackend::CanvasBackend(WebFonts& fonts) : fonts_(fonts), kept_(0) {}

CanvasBackend::~CanvasBackend() {
  for (const Layer& layer : layers_) kst_release(layer.canvas);
}

void CanvasBackend::setOutputSize(int width, int height) {
  frameBounds_ = {0, 0, width, height};
  kst_canvas_size(width, height);
  // Rasters drawn at the old scale are of no use at the new one.
  kept_.clear();
  kept_.setBudget(std::min(kMostKept, keptBudgetFor(width, height)));
}

void CanvasBackend::beginFrame(const Region& region, const Color& background) {
  // Raised before the frame's layers are looked up or stored, so they carry the number that
  // startScene, called ahead of the frame, gave as frame_ + 1.
  ++frame_;
  std::vector<int> rects;
  for (const IntRect& r : region.rects()) rects.insert(rects.end(), {r.x, r.y, r.w, r.h});
  kst_frame_begin(rects.data(), static_cast<int>(region.rects().size()), background.r, background.g,
                  background.b);
  regionExtents_ = region.extents();
}

void CanvasBackend::endFrame() {
  // Layers left open by a caller's mistake are closed, not leaked.
  while (!layers_.empty()) endLayer();
  kst_frame_end();
}

void CanvasBackend::save() { kst_save(); }
void CanvasBackend::restore() { kst_restore(); }

void CanvasBackend::setMatrix(const Matrix& m) { kst_set_matrix(m.a, m.b, m.c, m.d, m.tx, m.ty); }

void CanvasBackend::clipRect(const Rect& r) { kst_clip_rect(r.x, r.y, r.w, r.h); }

void CanvasBackend::drawShape(const Shape& shape, double alpha) {
  const double a = alpha * shape.alpha;
  if (a <= 0 || shape.hitZone) return;
  if (shape.kind == Shape::Kind::Text) {
    drawText(shape.text, shape.textStyle, shape.bounds, a);
    return;
  }
  commands_.clear();
  encodeFill(commands_, shape.kind == Shape::Kind::Line ? Fill{} : shape.fill, a);
  // A width of 0 stands for no stroke, and then no colour follows: the path starts right after it.
  commands_.push_back(shape.stroke.present() ? shape.stroke.width : 0);
  if (shape.stroke.present()) pushColor(commands_, shape.stroke.color, a);
  encodePath(commands_, shape.path);
  kst_shape(commands_.data(), static_cast<int>(commands_.size()));
}

TextLayout CanvasBackend::layoutText(const std::string& text, const TextStyle& style,
                                     double wrapWidth) {
  return fonts_.layout(text, style, wrapWidth);
}

void CanvasBackend::drawText(const std::string& text, const TextStyle& style, const Rect& box,
                             double alpha) {
  if (text.empty() || alpha <= 0) return;
  const TextLayout& layout = fonts_.layout(text, style, box.w);
  double baseline = box.y + layout.ascent;
  for (const TextLine& line : layout.lines) {
    double x = box.x;
    const double room = box.w > 0 ? box.w - line.width : -line.width;
    if (style.align == TextAlign::Center) x += box.w > 0 ? room / 2 : -line.width / 2;
    if (style.align == TextAlign::Right) x += box.w > 0 ? room : -line.width;
    const Color& c = style.color;
    kst_text(line.text.data(), static_cast<int>(line.text.size()), x, baseline, style.size,
             style.bold ? 1 : 0, c.r, c.g, c.b, c.a * alpha);
    baseline += layout.lineHeight;
  }
}

bool CanvasBackend::insideKeptLayer() const {
  // The whole stack is searched, not just its top, so a plain layer in between does not hide a
  // kept one further out.
  return std::any_of(layers_.begin(), layers_.end(), [](const Layer& l) { return l.keep; });
}

bool CanvasBackend::beginLayer(const LayerSpec& spec) {
  if (spec.keep) {
    int dx = 0, dy = 0;
    if (KeptLayer* kept = kept_.find(spec, frame_, dx, dy, !drawingAhead_)) {
      // The cast holds because endLayer is the only place that stores into kept_, and it stores a
      // CanvasRaster.
      const auto& raster = static_cast<const CanvasRaster&>(*kept->raster);
      composite(raster.content, raster.glow, spec, dx, dy);
      return true;
    }
  }
  const LayerPlan plan = planLayer(spec, frameBounds_, regionExtents_, insideKeptLayer());
  if (plan.rect.empty()) return true;  // nothing of it can show
  const IntRect& r = plan.rect;
  // Holds plan.keep rather than spec.keep: endLayer and insideKeptLayer go by what the plan
  // decided, not by what was asked.
  layers_.push_back({kst_layer_begin(r.x, r.y, r.w, r.h), spec, r, plan.keep, plan.complete});
  setMatrix(spec.device);
  return false;
}

// Needs a layer whose spec has a glow. pixels_ serves twice: first it takes the layer's pixels,
// whose alpha the coverage is computed from, then it is resized and overwritten with the glow's
// own. glowRect receives the glow's place and size, and the caller owns the returned handle.
int CanvasBackend::makeGlowCanvas(const Layer& layer, IntRect& glowRect) {
  const IntRect& r = layer.rect;
  pixels_.resize(static_cast<size_t>(r.w) * r.h * 4);
  kst_layer_pixels(layer.canvas, pixels_.data());
  // ImageData holds RGBA bytes: alpha is every fourth byte from the fourth.
  const GlowCoverage glow =
      glowCoverage({pixels_.data() + 3, 4, r.w * 4}, r, *layer.spec.glow, layer.spec.glowScale);
  glowRect = glow.rect;
  pixels_.resize(glow.alpha.size() * 4);
  // ImageData is not premultiplied: the colour as it is, the coverage as alpha.
  const auto byte = [](float level) { return static_cast<unsigned char>(glowByte(level)); };
  for (size_t i = 0; i < glow.alpha.size(); ++i) {
    unsigned char* px = &pixels_[i * 4];
    px[0] = byte(glow.red);
    px[1] = byte(glow.green);
    px[2] = byte(glow.blue);
    // Coverage is a fraction and is scaled to the byte range here (0.5 becomes 127.5 before
    // glowByte); the colours above are passed on unscaled.
    px[3] = byte(glow.alpha[i] * 255);
  }
  return kst_canvas_from_pixels(pixels_.data(), glowRect.x, glowRect.y, glowRect.w, glowRect.h);
}

void CanvasBackend::endLayer() {
  const Layer layer = layers_.back();
  layers_.pop_back();
  kst_layer_end(layer.spec.shade);
  IntRect glowRect;
  const int glow = layer.spec.glow ? makeGlowCanvas(layer, glowRect) : 0;
  // Composited before the cache gets it: from store on, the CanvasRaster owns both handles and
  // releases them when it is destroyed. The shift is 0, 0 because the layer was drawn in place.
  composite(layer.canvas, glow, layer.spec, 0, 0);
  if (layer.keep) {
    // Four bytes a pixel for both canvases: a 100 by 50 layer with a 120 by 70 glow counts as 4 *
    // (5000 + 8400) = 53600.
    const size_t bytes = 4 * static_cast<size_t>(layer.rect.area() + glowRect.area());
    kept_.store(layer.spec, std::make_unique<CanvasRaster>(layer.canvas, glow), bytes,
                layer.complete, frame_, !drawingAhead_);
  } else {
    kst_release(layer.canvas);
    if (glow) kst_release(glow);
  }
}

// Alpha and the glow's flags come from the spec being drawn, not from the raster, so the group
// alpha is applied at each composite and is not part of the kept pixels.
void CanvasBackend::composite(int content, int glow, const LayerSpec& spec, int dx, int dy) {
  const bool inner = spec.glow && spec.glow->inner;
  const bool knockout = spec.glow && spec.glow->knockout;
  kst_composite(content, glow, dx, dy, spec.alpha, inner ? 1 : 0, knockout ? 1 : 0);
}

bool CanvasBackend::hasKept(const LayerSpec& spec) {
  int dx = 0, dy = 0;
  return kept_.find(spec, frame_, dx, dy, !drawingAhead_) != nullptr;
}

bool CanvasBackend::roomForKept(const LayerSpec& spec) const {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  return kestrove::roomForKept(kept_, spec, frameBounds_, drawingAhead_);
}

}  // namespace kestrove

#include "platform/render/cairo_backend.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/cairo_glow.h"
#include "platform/render/layer_plan.h"
#include "platform/render/raster_pool.h"
#include "platform/render/shape_bounds.h"

namespace kestrove {

namespace {

// Until the renderer sets one from the output's size.
constexpr size_t kDefaultKeptBudget = 16u << 20;

// A kept layer's content and glow images.
class CairoRaster : public KeptRaster {
 public:
  CairoRaster(cairo_surface_t* content, cairo_surface_t* glow) : content(content), glow(glow) {}
  ~CairoRaster() override {
    cairo_surface_destroy(content);
    if (glow) cairo_surface_destroy(glow);
  }
  CairoRaster(const CairoRaster&) = delete;
  CairoRaster& operator=(const CairoRaster&) = delete;
  cairo_surface_t* const content;
  cairo_surface_t* const glow;
};

size_t bytesOf(cairo_surface_t* s) {
  return s ? static_cast<size_t>(cairo_image_surface_get_stride(s)) *
                 static_cast<size_t>(cairo_image_surface_get_height(s))
           : 0;
}

void setColor(cairo_t* cr, const Color& c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

// The length in the fill's own units over which a gradient runs from its first offset to
// its last: a radial's radius, a linear one's axis.
double gradientSpan(const Fill& fill) {
  if (fill.kind == Fill::Kind::Radial) return fill.radius;
  return std::hypot(fill.to.x - fill.from.x, fill.to.y - fill.from.y);
}

// How much a channel of the drawn colour, premultiplied by its alpha, changes between two
// stops at most: a colour fading to nothing changes only as fast as its alpha.
double premultipliedChange(const Color& a, const Color& b) {
  const double alpha = std::max(a.a, b.a), da = std::abs(b.a - a.a);
  double change = da;
  for (auto channel : {&Color::r, &Color::g, &Color::b})
    change = std::max(
        change, std::abs(b.*channel - a.*channel) * alpha + da * std::max(a.*channel, b.*channel));
  return change;
}

// How many output pixels apart a gradient may be sampled so that stretching the samples
// bilinearly stays within a colour level: its steepest change of the drawn colour per pixel
// bounds the error between samples (most at a radial's centre and at the stops).
int gradientStep(const Fill& fill, double scale) {
  double steepest = 0;  // colour levels per unit of offset
  for (size_t i = 1; i < fill.stops.size(); ++i) {
    const GradientStop &a = fill.stops[i - 1], &b = fill.stops[i];
    const double span = b.offset - a.offset;
    const double change = premultipliedChange(a.color, b.color);
    if (change > 0) steepest = std::max(steepest, span > 0 ? 255 * change / span : 1e9);
  }
  if (steepest <= 0) return 8;
  return std::min(8, static_cast<int>(gradientSpan(fill) * scale / (0.71 * steepest)));
}

// Whether pixman works the gradient out for every pixel: a radial, or a linear one whose
// axis is neither horizontal nor vertical on the output (along such an axis a row or a
// column has one colour, which pixman fills quickly).
bool slowGradient(const Fill& fill, const Matrix& device) {
  if (fill.kind == Fill::Kind::Radial) return true;
  const double dx = fill.to.x - fill.from.x, dy = fill.to.y - fill.from.y;
  const double ox = device.a * dx + device.c * dy, oy = device.b * dx + device.d * dy;
  return std::abs(ox) > 1e-9 && std::abs(oy) > 1e-9;
}

// Such a gradient costs far more per pixel than anything else drawn (a slanted linear one
// about ten times a flat fill), and it is smooth: over a large area it is worked out on a
// grid every few output pixels and stretched with bilinear filtering, which stays within a
// colour level of the exact one. Null when the area is small or the gradient steep enough
// to draw exactly.
cairo_pattern_t* sampledGradient(cairo_pattern_t* exact, const Fill& fill, const Matrix& device,
                                 const Rect& bounds, const IntRect& target) {
  constexpr long long kMinArea = 64 * 64;
  // Decided on the whole shape, and sampled at the same output pixels whatever part of it
  // is drawn (a tile, a layer): the parts of it look alike.
  const IntRect whole = coveringPixels(device.mapRect(bounds));
  const IntRect area = whole.intersected(target);
  if (whole.area() < kMinArea || area.empty()) return nullptr;
  const double scale = std::sqrt(std::abs(device.a * device.d - device.b * device.c));
  const int step = gradientStep(fill, scale);
  if (step < 2) return nullptr;
  // Samples every `step` pixels from a step before the shape, so that every pixel has samples
  // on both sides; the grid holds those around the area.
  const int ox = whole.x - step + (area.x - whole.x) / step * step;
  const int oy = whole.y - step + (area.y - whole.y) / step * step;
  cairo_surface_t* grid = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, (area.x + area.w - ox) / step + 2, (area.y + area.h - oy) / step + 2);
  cairo_matrix_t toGrid;
  cairo_matrix_init(&toGrid, device.a / step, device.b / step, device.c / step, device.d / step,
                    (device.tx - ox) / step, (device.ty - oy) / step);
  cairo_t* g = cairo_create(grid);
  cairo_set_matrix(g, &toGrid);
  cairo_set_source(g, exact);
  cairo_set_operator(g, CAIRO_OPERATOR_SOURCE);
  cairo_paint(g);
  cairo_destroy(g);
  cairo_pattern_t* sampled = cairo_pattern_create_for_surface(grid);
  cairo_surface_destroy(grid);
  cairo_pattern_set_matrix(sampled, &toGrid);
  cairo_pattern_set_filter(sampled, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(sampled, CAIRO_EXTEND_PAD);
  return sampled;
}

// `device` and `bounds` place the shape on the output; `target` is where drawing can show.
void setFill(cairo_t* cr, const Fill& fill, double alpha, const Matrix& device, const Rect& bounds,
             const IntRect& target) {
  if (fill.kind == Fill::Kind::Solid) {
    setColor(cr, fill.color, alpha);
    return;
  }
  cairo_pattern_t* pattern =
      fill.kind == Fill::Kind::Linear
          ? cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y)
          : cairo_pattern_create_radial(fill.center.x, fill.center.y, 0, fill.center.x,
                                        fill.center.y, fill.radius);
  for (const GradientStop& stop : fill.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g,
                                      stop.color.b, stop.color.a * alpha);
  }
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  if (slowGradient(fill, device)) {
    if (cairo_pattern_t* sampled = sampledGradient(pattern, fill, device, bounds, target)) {
      cairo_pattern_destroy(pattern);
      pattern = sampled;
    }
  }
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void tracePath(cairo_t* cr, const std::vector<PathSegment>& path) {
  cairo_new_path(cr);
  for (const PathSegment& s : path) {
    switch (s.op) {
      case PathSegment::Op::Move:
        cairo_move_to(cr, s.p.x, s.p.y);
        break;
      case PathSegment::Op::Line:
        cairo_line_to(cr, s.p.x, s.p.y);
        break;
      case PathSegment::Op::Cubic:
        cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
        break;
      case PathSegment::Op::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

}  // namespace

CairoBackend::CairoBackend(CairoFonts& fonts) : fonts_(fonts), kept_(kDefaultKeptBudget) {}

CairoBackend::CairoBackend(CairoFonts& fonts, const LayerCache& shared)
    : fonts_(fonts), kept_(0), shared_(&shared) {}

CairoBackend::~CairoBackend() {
  for (Layer& layer : layers_) {
    cairo_destroy(layer.cr);
    if (layer.surface) cairo_surface_destroy(layer.surface);
  }
}

void CairoBackend::setTarget(cairo_surface_t* frame) {
  target_ = frame;
  frameBounds_ = {0, 0, cairo_image_surface_get_width(frame),
                  cairo_image_surface_get_height(frame)};
}

void CairoBackend::beginFrame(const Region& region, const Color& background) {
  ++frame_;
  cairo_t* frameCr = cairo_create(target_);
  layers_.push_back({frameCr, nullptr, {}, frameBounds_, false});
  for (const IntRect& r : region.rects()) cairo_rectangle(frameCr, r.x, r.y, r.w, r.h);
  cairo_clip(frameCr);
  regionExtents_ = region.extents();
  cairo_set_operator(frameCr, CAIRO_OPERATOR_SOURCE);
  setColor(frameCr, background, 1);
  cairo_paint(frameCr);
  cairo_set_operator(frameCr, CAIRO_OPERATOR_OVER);
}

void CairoBackend::endFrame() {
  // Layers left open by a caller's mistake are closed, not leaked.
  while (layers_.size() > 1) endLayer();
  cairo_destroy(layers_.back().cr);
  layers_.clear();
  cairo_surface_flush(target_);
}

void CairoBackend::save() { cairo_save(cr()); }
void CairoBackend::restore() { cairo_restore(cr()); }

void CairoBackend::setMatrix(const Matrix& m) {
  matrix_ = m;
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr(), &cm);
}

void CairoBackend::clipRect(const Rect& r) {
  cairo_new_path(cr());
  cairo_rectangle(cr(), r.x, r.y, r.w, r.h);
  cairo_clip(cr());
}

void CairoBackend::drawShape(const Shape& shape, double alpha) {
  const double a = alpha * shape.alpha;
  if (a <= 0 || shape.hitZone) return;
  if (shape.kind == Shape::Kind::Text) {
    drawText(shape.text, shape.textStyle, shape.bounds, a);
    return;
  }
  cairo_t* c = cr();
  tracePath(c, shape.path);
  if (shape.fill.kind != Fill::Kind::None && shape.kind != Shape::Kind::Line) {
    setFill(c, shape.fill, a, matrix_, shape.bounds, drawableArea());
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(c);
  }
  if (shape.stroke.present()) {
    setColor(c, shape.stroke.color, a);
    cairo_set_line_width(c, shape.stroke.width);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(c);
  }
  cairo_new_path(c);
}

TextLayout CairoBackend::layoutText(const std::string& text, const TextStyle& style,
                                    double wrapWidth) {
  return fonts_.layout(text, style, wrapWidth);
}

void CairoBackend::drawText(const std::string& text, const TextStyle& style, const Rect& box,
                            double alpha) {
  if (text.empty() || alpha <= 0) return;
  const TextLayout& layout = fonts_.layout(text, style, box.w);
  cairo_scaled_font_t* font = fonts_.scaledFont(style, matrix_);
  // Glyphs cut by a tile's edge can lose a row that one thread drawing the whole region
  // keeps: a text crossing it is drawn whole into an image of its own and composited.
  const IntRect whole = coveringPixels(matrix_.mapRect(textBounds(layout, style, box)));
  const bool crossesBand = shared_ && !regionExtents_.contains(whole.intersected(frameBounds_)) &&
                           !whole.intersected(regionExtents_).empty();
  cairo_t* c = cr();
  cairo_surface_t* own = nullptr;
  if (crossesBand) {
    own = RasterPool::shared().image(whole.w, whole.h);
    cairo_surface_set_device_offset(own, -whole.x, -whole.y);
    c = cairo_create(own);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, matrix_.a, matrix_.b, matrix_.c, matrix_.d, matrix_.tx, matrix_.ty);
    cairo_set_matrix(c, &cm);
  }
  cairo_set_scaled_font(c, font);
  setColor(c, style.color, alpha);
  double baseline = box.y + layout.ascent;
  for (const TextLine& line : layout.lines) {
    double x = box.x;
    const double room = box.w > 0 ? box.w - line.width : -line.width;
    if (style.align == TextAlign::Center) x += box.w > 0 ? room / 2 : -line.width / 2;
    if (style.align == TextAlign::Right) x += box.w > 0 ? room : -line.width;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, x, baseline, line.text.data(),
                                         static_cast<int>(line.text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_show_glyphs(c, glyphs, count);
    }
    cairo_glyph_free(glyphs);
    baseline += layout.lineHeight;
  }
  if (own) {
    cairo_destroy(c);
    cairo_t* band = cr();
    cairo_save(band);
    cairo_identity_matrix(band);
    cairo_set_source_surface(band, own, 0, 0);
    cairo_paint(band);
    cairo_restore(band);
    cairo_surface_destroy(own);
  }
}

IntRect CairoBackend::drawableArea() const {
  return layers_.size() == 1 ? regionExtents_ : layers_.back().rect;
}

bool CairoBackend::insideKeptLayer() const {
  return std::any_of(layers_.begin(), layers_.end(), [](const Layer& l) { return l.keep; });
}

bool CairoBackend::beginLayer(const LayerSpec& spec) {
  if (spec.keep) {
    int dx = 0, dy = 0;
    if (const KeptLayer* kept = findKept(spec, dx, dy)) {
      const auto& raster = static_cast<const CairoRaster&>(*kept->raster);
      composite(raster.content, raster.glow, spec, dx, dy);
      return true;
    }
  }
  const LayerPlan plan = planLayer(spec, frameBounds_, regionExtents_, insideKeptLayer());
  const IntRect& rect = plan.rect;
  if (rect.empty()) return true;  // nothing of it can show

  cairo_surface_t* surface = RasterPool::shared().image(rect.w, rect.h);
  cairo_surface_set_device_offset(surface, -rect.x, -rect.y);
  layers_.push_back({cairo_create(surface), surface, spec, rect, plan.keep, plan.complete});
  setMatrix(spec.device);
  return false;
}

void CairoBackend::endLayer() {
  Layer layer = layers_.back();
  layers_.pop_back();
  if (layer.spec.shade > 0) {
    // Atop: black over what the layer drew, its coverage unchanged.
    cairo_t* c = layer.cr;
    cairo_save(c);
    cairo_reset_clip(c);
    cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(c, 0, 0, 0, layer.spec.shade);
    cairo_paint(c);
    cairo_restore(c);
  }
  cairo_destroy(layer.cr);
  cairo_surface_flush(layer.surface);
  GlowImage glow;
  if (layer.spec.glow)
    glow = makeGlow(layer.surface, layer.rect, *layer.spec.glow, layer.spec.glowScale);
  composite(layer.surface, glow.surface, layer.spec, 0, 0);
  if (layer.keep && !shared_) {
    const size_t bytes = bytesOf(layer.surface) + bytesOf(glow.surface);
    kept_.store(layer.spec, std::make_unique<CairoRaster>(layer.surface, glow.surface), bytes,
                layer.complete, frame_, !drawingAhead_);
  } else {
    cairo_surface_destroy(layer.surface);
    if (glow.surface) cairo_surface_destroy(glow.surface);
  }
}

bool CairoBackend::hasKept(const LayerSpec& spec) {
  int dx = 0, dy = 0;
  return findKept(spec, dx, dy) != nullptr;
}

const KeptLayer* CairoBackend::findKept(const LayerSpec& spec, int& dx, int& dy) {
  return shared_ ? shared_->peek(spec, dx, dy) : kept_.find(spec, frame_, dx, dy, !drawingAhead_);
}

// ARGB32 rows need no padding: 4 bytes a pixel, as the shared estimate counts.
bool CairoBackend::roomForKept(const LayerSpec& spec) const {
  return kestrove::roomForKept(kept_, spec, frameBounds_, drawingAhead_);
}

void CairoBackend::composite(cairo_surface_t* content, cairo_surface_t* glow, const LayerSpec& spec,
                             int dx, int dy) {
  cairo_t* c = cr();
  cairo_save(c);
  cairo_identity_matrix(c);
  const bool inner = spec.glow && spec.glow->inner;
  const bool knockout = spec.glow && spec.glow->knockout;
  auto paint = [&](cairo_surface_t* s) {
    cairo_set_source_surface(c, s, dx, dy);
    cairo_paint_with_alpha(c, spec.alpha);
  };
  if (glow && !inner) paint(glow);
  if (!knockout) paint(content);
  if (glow && inner) paint(glow);
  cairo_restore(c);
}

}  // namespace kestrove

#pragma once
// The bundled font through FreeType and cairo: one face per weight, one scaled font per
// text style and output scale (looked up in a map, never per string), and text layout
// (lines, wrapping, widths) measured in the text's own units, the same at every scale.
// The tiles of a large repaint ask for fonts and layouts from several threads at once.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/content/model.h"
#include "platform/render/draw_backend.h"
#include "platform/render/text_layout.h"

namespace kestrove {

class CairoFonts {
 public:
  // Paths of the regular and bold font files; a file that cannot be loaded is reported on
  // standard error and the system's sans-serif stands in.
  CairoFonts(const std::string& regularPath, const std::string& boldPath);
  ~CairoFonts();
  CairoFonts(const CairoFonts&) = delete;
  CairoFonts& operator=(const CairoFonts&) = delete;

  // For drawing under `device` (only its linear part matters). Owned by this object.
  cairo_scaled_font_t* scaledFont(const TextStyle& style, const Matrix& device);
  // Lines of `text` (split at newlines, and wrapped to `wrapWidth` when it is positive): a
  // copy, since another thread may make the remembered layouts start over.
  TextLayout layout(const std::string& text, const TextStyle& style, double wrapWidth);

 private:
  cairo_font_face_t* loadFace(const std::string& path, bool bold);
  static cairo_font_face_t* faceFromFile(const std::string& path);  // null if it cannot
  double advance(cairo_scaled_font_t* font, std::string_view text) const;
  cairo_scaled_font_t* scaledFontLocked(const TextStyle& style, const Matrix& device);

  cairo_font_face_t* faces_[2] = {nullptr, nullptr};  // regular, bold
  using FontKey = std::tuple<bool, double, double, double, double, double>;
  std::map<FontKey, cairo_scaled_font_t*> fonts_;
  TextLayoutCache layouts_;
  std::mutex mutex_;  // guards the two maps above
};

}  // namespace kestrove

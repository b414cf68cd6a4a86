#include "platform/render/cairo_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace kestrove {

namespace {

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// One FreeType library for the process, never closed: cairo may keep a face (and so the
// library) alive in its own caches after every renderer is gone.
FT_Library sharedFreeType() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
      std::fprintf(stderr, "fonts: FreeType did not start; using the system's sans-serif\n");
      return FT_Library{};
    }
    return made;
  }();
  return library;
}

}  // namespace

CairoFonts::CairoFonts(const std::string& regularPath, const std::string& boldPath) {
  faces_[0] = loadFace(regularPath, false);
  faces_[1] = loadFace(boldPath, true);
}

CairoFonts::~CairoFonts() {
  for (auto& [key, font] : fonts_) cairo_scaled_font_destroy(font);
  // Each face's FreeType object goes with its last cairo reference.
  for (auto* face : faces_) cairo_font_face_destroy(face);
}

cairo_font_face_t* CairoFonts::loadFace(const std::string& path, bool bold) {
  FT_Face face = nullptr;
  FT_Library library = sharedFreeType();
  if (library && !path.empty() && FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, releaseFace) ==
        CAIRO_STATUS_SUCCESS) {
      return cairoFace;
    }
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
  }
  std::fprintf(stderr, "fonts: cannot load %s; using the system's sans-serif\n",
               path.empty() ? "(no font file named)" : path.c_str());
  return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

cairo_scaled_font_t* CairoFonts::scaledFont(const TextStyle& style, const Matrix& device) {
  const FontKey key{style.bold, style.size, device.a, device.b, device.c, device.d};
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  cairo_matrix_t fontMatrix, ctm;
  cairo_matrix_init_scale(&fontMatrix, style.size, style.size);
  cairo_matrix_init(&ctm, device.a, device.b, device.c, device.d, 0, 0);
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted metrics: a line is as wide at every output size, so layout never shifts
  // when the window is resized.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_scaled_font_t* font =
      cairo_scaled_font_create(faces_[style.bold ? 1 : 0], &fontMatrix, &ctm, options);
  cairo_font_options_destroy(options);
  fonts_.emplace(key, font);
  return font;
}

double CairoFonts::advance(cairo_scaled_font_t* font, std::string_view text) const {
  const std::string line(text);  // cairo wants it NUL-terminated
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font, line.c_str(), &extents);
  return extents.x_advance;
}

const TextLayout& CairoFonts::layout(const std::string& text, const TextStyle& style,
                                     double wrapWidth) {
  return layouts_.layout(text, style, wrapWidth, [&] {
    cairo_scaled_font_t* font = scaledFont(style, Matrix{});
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font, &extents);
    return FontMeasure{extents.ascent, extents.height,
                       [this, font](std::string_view line) { return advance(font, line); }};
  });
}

}  // namespace kestrove

#include "platform/render/cairo_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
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

// The file of the system's sans-serif, looked up in a fontconfig set-up of our own that is
// freed at once: cairo's own lookup (its "toy" faces) keeps patterns that the leak checker
// reports as lost.
std::string systemSansSerifFile(bool bold) {
  std::string file;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return file;
  FcPattern* pattern =
      FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "sans-serif:weight=bold" : "sans-serif"));
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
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

cairo_font_face_t* CairoFonts::faceFromFile(const std::string& path) {
  FT_Face face = nullptr;
  FT_Library library = sharedFreeType();
  if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    return nullptr;
  }
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, releaseFace) ==
      CAIRO_STATUS_SUCCESS) {
    return cairoFace;
  }
  cairo_font_face_destroy(cairoFace);
  FT_Done_Face(face);
  return nullptr;
}

cairo_font_face_t* CairoFonts::loadFace(const std::string& path, bool bold) {
  if (cairo_font_face_t* face = faceFromFile(path)) return face;
  std::fprintf(stderr, "fonts: cannot load %s; using the system's sans-serif\n",
               path.empty() ? "(no font file named)" : path.c_str());
  if (cairo_font_face_t* face = faceFromFile(systemSansSerifFile(bold))) return face;
  return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

cairo_scaled_font_t* CairoFonts::scaledFont(const TextStyle& style, const Matrix& device) {
  std::lock_guard lock(mutex_);
  return scaledFontLocked(style, device);
}

cairo_scaled_font_t* CairoFonts::scaledFontLocked(const TextStyle& style, const Matrix& device) {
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

TextLayout CairoFonts::layout(const std::string& text, const TextStyle& style, double wrapWidth) {
  std::lock_guard lock(mutex_);
  return layouts_.layout(text, style, wrapWidth, [&] {
    cairo_scaled_font_t* font = scaledFontLocked(style, Matrix{});
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font, &extents);
    return FontMeasure{extents.ascent, extents.height,
                       [this, font](std::string_view line) { return advance(font, line); }};
  });
}

}  // namespace kestrove

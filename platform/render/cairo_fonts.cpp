#include "platform/render/cairo_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestrove {

namespace {

// Beyond this many remembered layouts the map starts over (texts that change every
// second, like the countdown, would otherwise pile up).
constexpr size_t kMaxLayouts = 2048;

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

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += c;
    }
  }
  return lines;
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

double CairoFonts::advance(cairo_scaled_font_t* font, const std::string& text) const {
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font, text.c_str(), &extents);
  return extents.x_advance;
}

const TextLayout& CairoFonts::layout(const std::string& text, const TextStyle& style,
                                     double wrapWidth) {
  const LayoutKey key{text, style.bold, style.size, std::max(0.0, wrapWidth)};
  if (const auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();

  cairo_scaled_font_t* font = scaledFont(style, Matrix{});
  cairo_font_extents_t fontExtents;
  cairo_scaled_font_extents(font, &fontExtents);
  TextLayout result;
  result.ascent = fontExtents.ascent;
  result.lineHeight = fontExtents.height;

  auto addLine = [&](std::string line) {
    const double width = advance(font, line);
    result.width = std::max(result.width, width);
    result.lines.push_back({std::move(line), width});
  };
  for (const std::string& paragraph : splitLines(text)) {
    if (wrapWidth <= 0) {
      addLine(paragraph);
      continue;
    }
    // Greedy wrapping at spaces; a word wider than the box stands on a line of its own.
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && advance(font, candidate) > wrapWidth) {
        addLine(line);
        line = word;
      } else {
        line = candidate;
      }
      start = end + 1;
    }
    addLine(line);
  }
  return layouts_.emplace(key, std::move(result)).first->second;
}

}  // namespace kestrove

#pragma once
// The bundled font's measures for laying out text in the browser: the regular and bold
// faces' line metrics and glyph advances in font units, read from font-metrics.json (written
// with the page from the same font files, see tools/web/build_page.py). Unhinted advances
// summed without kerning, exactly as the cairo renderer measures, so text breaks into the
// same lines and aligns the same in both.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/content/model.h"
#include "platform/render/text_layout.h"

namespace kestrove {

class WebFonts {
 public:
  // A file that cannot be read is reported on standard error; text is then measured with a
  // fixed advance, so the game still runs.
  explicit WebFonts(const std::string& metricsFile);

  const TextLayout& layout(const std::string& text, const TextStyle& style, double wrapWidth);

 private:
  struct Face {
    double unitsPerEm = 2048;
    double ascent = 1901, height = 2384;
    double missingAdvance = 1229;  // the .notdef glyph's, for characters the font lacks
    std::unordered_map<char32_t, uint16_t> advances;
  };
  double advance(const Face& face, std::string_view utf8) const;

  Face faces_[2];  // regular, bold
  TextLayoutCache layouts_;
};

}  // namespace kestrove

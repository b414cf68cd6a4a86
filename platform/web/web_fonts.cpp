/*
 * Loads two faces' metrics from a JSON file at construction and measures text with them. The
 * layout call picks a face by the style's bold flag and gives the cache a function that builds the
 * scaled measures, whose line measurer decodes UTF-8 and adds up advances. A failed load leaves
 * the defaults in place.
 */
#include "platform/web/web_fonts.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kestrove {

namespace {

// The next code point of `text` from `at`; malformed bytes count as one character each.
char32_t nextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  // The lead byte's top bits tell how many bytes follow, and the mask drops them: 0xE2 gives 2 and
  // keeps 0xE2 & 0x0F = 2.
  const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : 0;
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks the sequence is not consumed, so it is read next as a lead of its own.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(at++) & 0x3F);
  }
  return extra ? cp : 0xFFFD;
}

}  // namespace

WebFonts::WebFonts(const std::string& metricsFile) {
  std::ifstream in(metricsFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    const auto doc = nlohmann::json::parse(text.str());
    const char* names[2] = {"regular", "bold"};
    for (int i = 0; i < 2; ++i) {
      const auto& face = doc.at(names[i]);
      Face& f = faces_[i];
      f.unitsPerEm = face.at("unitsPerEm").get<double>();
      f.ascent = face.at("ascent").get<double>();
      f.height = face.at("height").get<double>();
      f.missingAdvance = face.at("missingAdvance").get<double>();
      // Keys are code points in decimal; one that does not start with a number makes stoul throw,
      // which ends the load with what was stored so far.
      for (const auto& [codePoint, width] : face.at("advances").items())
        f.advances[static_cast<char32_t>(std::stoul(codePoint))] = width.get<uint16_t>();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fonts: cannot read %s (%s); text is measured roughly\n",
                 metricsFile.c_str(), e.what());
  }
}

double WebFonts::advance(const Face& face, std::string_view utf8) const {
  double units = 0;
  // No step here: nextCodePoint moves `at` on by at least one byte, which ends the loop.
  for (size_t at = 0; at < utf8.size();) {
    const auto it = face.advances.find(nextCodePoint(utf8, at));
    units += it == face.advances.end() ? face.missingAdvance : it->second;
  }
  return units;
}

const TextLayout& WebFonts::layout(const std::string& text, const TextStyle& style,
                                   double wrapWidth) {
  return layouts_.layout(text, style, wrapWidth, [&] {
    const Face& face = faces_[style.bold ? 1 : 0];
    const double scale = style.size / face.unitsPerEm;
    return FontMeasure{
        face.ascent * scale, face.height * scale,
        [this, &face, scale](std::string_view line) { return advance(face, line) * scale; }};
  });
}

}  // namespace kestrove

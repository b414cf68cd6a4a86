/*
 * Turns a text into measured lines and remembers the result. A lookup makes a key of the text and
 * its style; only a miss asks for the font's measures, splits the text into paragraphs, wraps each
 * at spaces and stores the layout. The reference handed back points into the map, so it holds only
 * until a later miss finds the map full and clears it.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <vector>

namespace kestrove {

namespace {

// Beyond this many remembered layouts the map starts over (texts that change every
// second, like the countdown, would otherwise pile up).
constexpr size_t kMaxLayouts = 2048;

// Starts from one empty line, so an empty text still gives one line and "a\n" gives two.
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

TextLayout layOut(const std::string& text, double wrapWidth, const FontMeasure& font) {
  TextLayout result;
  result.ascent = font.ascent;
  result.lineHeight = font.lineHeight;
  auto addLine = [&](std::string line) {
    const double width = font.advance(line);
    result.width = std::max(result.width, width);
    result.lines.push_back({std::move(line), width});
  };
  for (const std::string& paragraph : splitLines(text)) {
    if (wrapWidth <= 0) {
      addLine(paragraph);
      continue;
    }
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      const std::string candidate = line.empty() ? word : line + " " + word;
      // With 10 units a character and a width of 50, "abc def" measures 70, so "abc" is closed and
      // "def" starts the next line.
      if (!line.empty() && font.advance(candidate) > wrapWidth) {
        addLine(line);
        line = word;
      } else {
        line = candidate;
      }
      start = end + 1;
    }
    addLine(line);
  }
  return result;
}

}  // namespace

const TextLayout& TextLayoutCache::layout(const std::string& text, const TextStyle& style,
                                          double wrapWidth,
                                          const std::function<FontMeasure()>& measure) {
  // Negative widths become 0, which layOut also treats as no wrapping, so they share one entry.
  const Key key{text, style.bold, style.size, std::max(0.0, wrapWidth)};
  if (const auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  return layouts_.emplace(key, layOut(text, wrapWidth, measure())).first->second;
}

}  // namespace kestrove

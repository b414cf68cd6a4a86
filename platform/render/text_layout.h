#pragma once
// Text laid out in its own units, the same for every backend: lines split at newlines and,
// with a wrap width, wrapped greedily at spaces (a word wider than the box stands on a line
// of its own). A backend supplies the font's line metrics and advances; layouts are
// remembered per text, style and width, never measured per frame.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/content/model.h"
#include "platform/render/draw_backend.h"

namespace kestrove {

struct FontMeasure {
  double ascent = 0;
  double lineHeight = 0;
  std::function<double(std::string_view)> advance;  // a line's width, in the text's units
};

class TextLayoutCache {
 public:
  // `measure` is asked for only when this text, style and width were not laid out before.
  const TextLayout& layout(const std::string& text, const TextStyle& style, double wrapWidth,
                           const std::function<FontMeasure()>& measure);

 private:
  using Key = std::tuple<std::string, bool, double, double>;
  std::map<Key, TextLayout> layouts_;
};

}  // namespace kestrove

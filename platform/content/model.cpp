/*
 * Answers small lookups on loaded content: a placement's matrix, a symbol's labels by name or
 * frame, and a library's symbols, tried in the ready map before the deferred store.
 */
#include "platform/content/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrove {

Matrix Placement::matrix() const {
  if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};  // the common case, without trigonometry
  const double r = rotation * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

std::optional<int> Symbol::frameOfLabel(std::string_view label) const {
  for (const auto& l : labels)
    if (l.name == label) return l.frame;
  return std::nullopt;
}

std::string Symbol::labelAtOrBefore(int frame) const {
  // Labels are sorted by frame: the last one at or before `frame` wins.
  auto it = std::upper_bound(labels.begin(), labels.end(), frame,
                             [](int f, const FrameLabel& l) { return f < l.frame; });
  // With labels at frames 1 and 10, frame 9 finds the one at 10 and steps back to 1; at begin()
  // there is none to step back to.
  return it == labels.begin() ? std::string() : std::prev(it)->name;
}

const Symbol* Library::find(std::string_view name) const {
  if (auto it = symbols.find(name); it != symbols.end()) return &it->second;
  return deferred ? deferred->find(name) : nullptr;
}

}  // namespace kestrove

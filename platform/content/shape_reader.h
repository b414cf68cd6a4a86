#pragma once
// Reads shapes, fills, strokes, colours and text styles from content JSON.
#include <optional>
#include <string_view>

#include "platform/content/json_node.h"
#include "platform/content/model.h"

namespace kestrove {

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

Color readColor(const JsonNode& node);
Fill readFill(const JsonNode& node);
Shape readShape(const JsonNode& node);
// The outline of a rect, ellipse, polygon or line from its numbers as written (a rect's
// corner radius, if any, after its four); the content pack rebuilds shapes with it.
std::vector<PathSegment> authoredOutline(Shape::Kind kind, const std::vector<double>& numbers);
// The text keys shared by text shapes and text fields: size, color, align, bold.
TextStyle readTextStyle(const JsonNode& node);

}  // namespace kestrove

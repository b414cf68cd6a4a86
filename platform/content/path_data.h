#pragma once
// Shape outlines as absolute path segments (model.h): SVG path data and the outlines of the
// simple shapes all end up in this one form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"

namespace kestrove {

struct PathDataError {
  size_t offset = 0;  // the character where reading stopped
  std::string reason;
};

// SVG path data: M L H V C S Q T A Z, absolute (upper case) and relative (lower case);
// extra coordinates repeat the command (after M, as L). Quadratics and arcs become cubics. Returns
// the error instead of throwing, so the caller can name the file and place.
std::optional<PathDataError> parsePathData(std::string_view data, std::vector<PathSegment>& out);

std::vector<PathSegment> rectOutline(const Rect& r, double radius);
std::vector<PathSegment> ellipseOutline(double cx, double cy, double rx, double ry);
std::vector<PathSegment> polylineOutline(const std::vector<double>& xy, bool closed);

// The box around every point and control point (a cubic lies within its control points).
Rect outlineBounds(const std::vector<PathSegment>& path);

}  // namespace kestrove

/*
 * Builds shapes and their paint from JSON nodes, checking ranges and permitted keys as it goes. A
 * shape is read in two steps: its one geometry key decides which other keys are allowed and fills
 * in the path or the text box, then the fill, stroke, alpha and hit keys are read the same way for
 * every kind. Problems are reported through the node concerned, so the error points at the
 * offending value. The code after a fail() call relies on it not returning.
 */
#include "platform/content/shape_reader.h"

#include <cmath>

#include "platform/content/path_data.h"

namespace kestrove {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Equal offsets are accepted and give a hard edge between two colours: 0, 0.5, 0.5, 1 passes,
// while 0.4 after 0.5 fails.
std::vector<GradientStop> readStops(const JsonNode& node) {
  std::vector<GradientStop> stops;
  node.array();
  if (node.size() < 1) node.fail("a gradient needs at least one stop");
  double last = 0;
  node.forEachElement([&](size_t, const JsonNode& stop) {
    stop.array();
    if (stop.size() != 2) stop.fail("a stop is [offset, colour]");
    const double offset = stop[0].number(0, 1);
    if (offset < last) stop[0].fail("stop offsets must not decrease");
    last = offset;
    stops.push_back({offset, readColor(stop[1])});
  });
  return stops;
}

// Used to count the geometry keys of a shape. The last branch in readShape takes whatever is left
// as text, so a kind added here needs its own branch there.
constexpr const char* kShapeKinds[] = {"rect", "ellipse", "polygon", "line", "path", "text"};

}  // namespace

// at() throws if there are too few numbers, so a short list cannot read past its end. Path and
// Text have no outline of this sort and give an empty one.
std::vector<PathSegment> authoredOutline(Shape::Kind kind, const std::vector<double>& n) {
  switch (kind) {
    case Shape::Kind::Rect:
      return rectOutline({n.at(0), n.at(1), n.at(2), n.at(3)}, n.size() > 4 ? n[4] : 0);
    case Shape::Kind::Ellipse:
      return ellipseOutline(n.at(0), n.at(1), n.at(2), n.at(3));
    case Shape::Kind::Polygon:
    case Shape::Kind::Line:
      return polylineOutline(n, kind == Shape::Kind::Polygon);
    default:
      return {};
  }
}

std::optional<Color> parseColor(std::string_view s) {
  if (s.empty() || s[0] != '#') return std::nullopt;
  s.remove_prefix(1);
  // All digits are checked before the length is looked at, so the two helpers below never meet a
  // -1.
  for (char c : s)
    if (hexDigit(c) < 0) return std::nullopt;
  auto pair = [&](size_t i) { return (hexDigit(s[i]) * 16 + hexDigit(s[i + 1])) / 255.0; };
  // One digit stands for itself doubled: "8" gives 8 * 17 = 136, the same as "88", and 136 / 255
  // is about 0.53.
  auto single = [&](size_t i) { return hexDigit(s[i]) * 17 / 255.0; };
  switch (s.size()) {
    case 3:
      return Color{single(0), single(1), single(2), 1};
    case 4:
      return Color{single(0), single(1), single(2), single(3)};
    case 6:
      return Color{pair(0), pair(2), pair(4), 1};
    case 8:
      return Color{pair(0), pair(2), pair(4), pair(6)};
    default:
      return std::nullopt;
  }
}

Color readColor(const JsonNode& node) {
  const std::string& text = node.string();
  auto c = parseColor(text);
  if (!c) node.fail("bad colour \"" + text + "\" (expected #rrggbb or #rrggbbaa)");
  return *c;
}

Fill readFill(const JsonNode& node) {
  Fill fill;
  if (node.value().is_string()) {
    fill.kind = Fill::Kind::Solid;
    fill.color = readColor(node);
    return fill;
  }
  if (!node.value().is_object()) node.fail("a fill is a colour or a gradient object");
  // The key list for each gradient kind leaves out the other kind's key, so the two are not meant
  // to be mixed.
  if (node.has("linear")) {
    node.allowOnly({"linear", "stops"});
    const auto v = node["linear"].numbers({4});
    fill.kind = Fill::Kind::Linear;
    fill.from = {v[0], v[1]};
    fill.to = {v[2], v[3]};
  } else if (node.has("radial")) {
    node.allowOnly({"radial", "stops"});
    const auto v = node["radial"].numbers({3});
    // Fails on the third number itself, so the error points at the radius and not at the whole
    // array.
    if (v[2] <= 0) node["radial"][2].fail("the radius must be positive");
    fill.kind = Fill::Kind::Radial;
    fill.center = {v[0], v[1]};
    fill.radius = v[2];
  } else {
    node.fail("a gradient fill needs \"linear\" or \"radial\"");
  }
  fill.stops = readStops(node["stops"]);
  return fill;
}

// Keys that are absent keep the defaults: size 16, opaque black, left, not bold. The permitted
// keys are checked by the callers, which have further keys of their own.
TextStyle readTextStyle(const JsonNode& node) {
  TextStyle style;
  if (auto v = node.find("size")) style.size = v->number(1, 1000);
  if (auto v = node.find("color")) style.color = readColor(*v);
  if (auto v = node.find("bold")) style.bold = v->boolean();
  if (auto v = node.find("align")) {
    const std::string& a = v->string();
    if (a == "left")
      style.align = TextAlign::Left;
    else if (a == "center")
      style.align = TextAlign::Center;
    else if (a == "right")
      style.align = TextAlign::Right;
    else
      v->fail("align must be left, center or right, not \"" + a + "\"");
  }
  return style;
}

Shape readShape(const JsonNode& node) {
  node.object();
  Shape shape;
  int kinds = 0;
  for (const char* k : kShapeKinds) kinds += node.has(k);
  // Zero geometry keys and two or more are both refused, so the chain below can test them in any
  // order.
  if (kinds != 1) node.fail("a shape has exactly one of rect, ellipse, polygon, line, path, text");

  if (auto v = node.find("rect")) {
    node.allowOnly({"rect", "radius", "fill", "stroke", "alpha", "hit"});
    auto r = v->numbers({4});
    if (r[2] < 0 || r[3] < 0) v->fail("width and height must not be negative");
    // The radius travels as a fifth number, the form authoredOutline expects: [0, 0, 100, 40] with
    // radius 8 becomes [0, 0, 100, 40, 8].
    r.push_back(node.has("radius") ? node["radius"].number(0) : 0);
    shape.kind = Shape::Kind::Rect;
    shape.path = authoredOutline(shape.kind, r);
  } else if (auto v = node.find("ellipse")) {
    node.allowOnly({"ellipse", "fill", "stroke", "alpha", "hit"});
    const auto e = v->numbers({4});
    if (e[2] < 0 || e[3] < 0) v->fail("the radii must not be negative");
    shape.kind = Shape::Kind::Ellipse;
    shape.path = authoredOutline(shape.kind, e);
  } else if (auto v = node.find("polygon")) {
    node.allowOnly({"polygon", "fill", "stroke", "alpha", "hit"});
    const auto p = v->numbers({});
    if (p.size() < 6 || p.size() % 2) v->fail("a polygon needs at least three x, y pairs");
    shape.kind = Shape::Kind::Polygon;
    shape.path = authoredOutline(shape.kind, p);
  } else if (auto v = node.find("line")) {
    node.allowOnly({"line", "stroke", "alpha"});
    shape.kind = Shape::Kind::Line;
    shape.path = authoredOutline(shape.kind, v->numbers({4}));
    // A line accepts no fill, so without a stroke there would be nothing to draw.
    if (!node.has("stroke")) node.fail("a line needs a stroke");
  } else if (auto v = node.find("path")) {
    node.allowOnly({"path", "fill", "stroke", "alpha", "hit"});
    shape.kind = Shape::Kind::Path;
    if (auto err = parsePathData(v->string(), shape.path))
      v->fail("bad path data at character " + std::to_string(err->offset) + ": " + err->reason);
  } else {
    node.allowOnly({"text", "x", "y", "width", "size", "color", "align", "bold", "alpha"});
    shape.kind = Shape::Kind::Text;
    shape.text = node["text"].string();
    shape.textStyle = readTextStyle(node);
    const double x = node.has("x") ? node["x"].number() : 0;
    const double y = node.has("y") ? node["y"].number() : 0;
    const double width = node.has("width") ? node["width"].number(0) : 0;
    double left = x;
    // x is the anchor, and the box is placed around it: with x 100 and width 40 the left edge is
    // 80 when centred and 60 when aligned right.
    if (shape.textStyle.align == TextAlign::Center) left = x - width / 2;
    if (shape.textStyle.align == TextAlign::Right) left = x - width;
    size_t lines = 1;
    for (char c : shape.text) lines += c == '\n';
    // The height allows 1.25 times the size per line, so two lines at size 16 take 40. Empty text
    // still counts as one line.
    shape.bounds = {width > 0 ? left : x, y, width,
                    shape.textStyle.size * 1.25 * static_cast<double>(lines)};
  }

  if (auto v = node.find("fill")) shape.fill = readFill(*v);
  if (auto v = node.find("stroke")) {
    v->allowOnly({"color", "width"});
    shape.stroke.color = readColor((*v)["color"]);
    // A stroke without a width is 1 wide. A shape without a stroke keeps width 0, as does an
    // explicit 0, and present() is then false.
    shape.stroke.width = v->has("width") ? (*v)["width"].number(0, 1000) : 1;
  }
  if (auto v = node.find("alpha")) shape.alpha = v->number(0, 1);
  if (auto v = node.find("hit")) shape.hitZone = v->boolean();
  shape.path.shrink_to_fit();  // kept for the whole run
  // A text shape has no path, and measuring it would replace the box set above with an empty one.
  if (shape.kind != Shape::Kind::Text) shape.bounds = outlineBounds(shape.path);
  return shape;
}

}  // namespace kestrove

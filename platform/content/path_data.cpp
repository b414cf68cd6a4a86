/*
 * Turns SVG path strings and the numbers of simple shapes into one list of absolute segments, and
 * measures the box around such a list. The parser takes one command with one set of arguments per
 * pass, and carries the current point, the subpath's start and the last control points over to the
 * next pass. Quadratics and arcs are converted to cubics on the way. The outline builders at the
 * end do not use the parser; they write their segments directly.
 */
#include "platform/content/path_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace kestrove {

namespace {

// A cursor that only moves forward. The readers skip separators first, and when they fail they
// leave the cursor on the text they could not read. peek() and take() do not check for the end, so
// call atEnd() before them.
class PathScanner {
 public:
  explicit PathScanner(std::string_view s) : s_(s) {}

  void skipSeparators() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ','))
      ++i_;
  }
  bool atEnd() {
    skipSeparators();
    return i_ >= s_.size();
  }
  size_t offset() const { return i_; }
  char peek() const { return s_[i_]; }
  char take() { return s_[i_++]; }
  bool atNumber() {
    skipSeparators();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }

  // An arc flag: a single 0 or 1, which may be written without a separator ("a5 5 0 01 9 9").
  std::optional<double> flag() {
    skipSeparators();
    if (i_ < s_.size() && (s_[i_] == '0' || s_[i_] == '1')) return s_[i_++] - '0';
    return std::nullopt;
  }

  // The SVG number grammar: sign, digits, optional fraction, optional exponent. "1.5.5" is
  // two numbers and "1-2" too, as in the SVG grammar.
  std::optional<double> number() {
    skipSeparators();
    const size_t start = i_;
    size_t j = i_;
    if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
    size_t digits = 0;
    while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j, ++digits;
    if (j < s_.size() && s_[j] == '.') {
      ++j;
      while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j, ++digits;
    }
    // Digits on both sides of the point count together, so ".5" and "5." are numbers, while "-"
    // and "." are not.
    if (digits == 0) return std::nullopt;
    if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
      // The exponent is tried with a second index and accepted only if a digit follows. In "2e"
      // the number is 2 and the "e" stays unread.
      size_t k = j + 1;
      if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
      if (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) {
        while (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) ++k;
        j = k;
      }
    }
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(s_.substr(start, j - start));
    const double v = std::strtod(text.c_str(), nullptr);
    // An overflow such as "1e999" becomes infinity and is refused here, before the cursor moves.
    if (!std::isfinite(v) || std::fabs(v) > 1e7) return std::nullopt;
    i_ = j;
    return v;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

// How many numbers one use of a command takes, or -1 for a letter that is not supported. The
// largest count, 7 for A, sets the size of the argument array in parsePathData.
int argumentCount(char upper) {
  switch (upper) {
    case 'M':
    case 'L':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
      return 4;
    case 'Q':
      return 4;
    case 'T':
      return 2;
    case 'A':
      return 7;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}

// The cubic control point lies two thirds of the way from an end point to the quadratic's control
// point: from (0, 0) with q at (3, 3) it is (2, 2). It is called once for each end of the curve.
Point quadraticControl(Point from, Point q) {
  return {from.x + 2.0 / 3.0 * (q.x - from.x), from.y + 2.0 / 3.0 * (q.y - from.y)};
}

// An elliptical arc as cubics, by the SVG standard's endpoint-to-centre conversion.
void appendArc(std::vector<PathSegment>& out, Point from, double rx, double ry, double rotationDeg,
               bool large, bool sweep, Point to) {
  // With equal end points the arc is empty; the centre formula below would also divide by zero.
  if (from.x == to.x && from.y == to.y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  // The radii are divisors further down, so a flat ellipse is drawn as a straight line instead.
  if (rx == 0 || ry == 0) {
    out.push_back({PathSegment::Op::Line, to, {}, {}});
    return;
  }
  const double phi = rotationDeg * std::numbers::pi / 180, cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  // Half the chord, turned into the ellipse's own axes, where the rotation no longer matters.
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  // Above 1 the radii are too small to reach both ends, so they grow until they just do. From (0,
  // 0) to (10, 0) with radii of 1, lambda is 25 and both radii become 5.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Two ellipses pass through both points, and the sign picks the centre that suits the two flags.
  // After the radii have grown, rounding can push the quotient just below zero, so it is held at 0
  // for the square root.
  const double coef = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, num / den));
  const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
  const double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2,
               cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;
  const double start = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
  double sweepAngle = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx) - start;
  // The difference of two atan2 results can have either sign; a full turn is added or taken away
  // so that the direction follows the sweep flag.
  if (sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;
  if (!sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
  // Each piece covers at most a quarter turn. The small allowance stops a half turn that rounds
  // slightly upwards from being cut into three pieces instead of two.
  const int pieces = std::max(
      1, static_cast<int>(std::ceil(std::fabs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)));
  // The handle length for a piece of this angle on a unit circle. For a quarter turn it is 0.5523,
  // the constant that the ellipse and rounded rectangle outlines use.
  const double delta = sweepAngle / pieces, k = 4.0 / 3.0 * std::tan(delta / 4);
  auto map = [&](double ux, double uy) {
    return Point{cx + rx * cs * ux - ry * sn * uy, cy + rx * sn * ux + ry * cs * uy};
  };
  for (int i = 0; i < pieces; ++i) {
    const double a1 = start + i * delta, a2 = a1 + delta;
    const Point c1 = map(std::cos(a1) - k * std::sin(a1), std::sin(a1) + k * std::cos(a1));
    const Point c2 = map(std::cos(a2) + k * std::sin(a2), std::sin(a2) - k * std::cos(a2));
    // The last piece ends on the given point itself, not a computed one, so the next command joins
    // without a rounding gap.
    out.push_back(
        {PathSegment::Op::Cubic, i + 1 == pieces ? to : map(std::cos(a2), std::sin(a2)), c1, c2});
  }
}

}  // namespace

// Appends to `out` without clearing it. After an error, the segments read before the bad place are
// still there.
std::optional<PathDataError> parsePathData(std::string_view data, std::vector<PathSegment>& out) {
  PathScanner in(data);
  Point cur, start;
  Point lastCubic, lastQuad;  // the control points S and T reflect
  bool haveCurrent = false;
  char command = 0, previous = 0;
  while (!in.atEnd()) {
    if (std::isalpha(static_cast<unsigned char>(in.peek()))) {
      const size_t at = in.offset();
      command = in.take();
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
      if (argumentCount(upper) < 0)
        return PathDataError{at, std::string("unsupported path command '") + command + "'"};
      if (upper != 'M' && !haveCurrent) return PathDataError{at, "path data must start with M"};
    } else if (command == 0) {
      return PathDataError{in.offset(), "path data must start with M"};
    } else if (std::toupper(static_cast<unsigned char>(command)) == 'Z') {
      // Z takes no numbers, so repeating it would consume nothing, and "M0 0 Z 5" would loop
      // forever on the 5.
      return PathDataError{in.offset(), "unexpected number after Z"};
    }
    // Worked out again on each pass, because a command can be carried over without a new letter,
    // and after M the carried command is L.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const bool relative = command != upper;
    const int n = argumentCount(upper);
    double a[7] = {};
    for (int k = 0; k < n; ++k) {
      in.skipSeparators();
      const size_t at = in.offset();
      auto v = upper == 'A' && (k == 3 || k == 4) ? in.flag() : in.number();
      if (!v) return PathDataError{at, std::string("expected a number for '") + command + "'"};
      a[k] = *v;
    }
    const Point base = relative ? cur : Point{0, 0};
    auto at = [&](int k) { return Point{base.x + a[k], base.y + a[k + 1]}; };
    auto reflect = [&](Point p, const char* after) {
      // The mirrored point is used only if the previous command was of the same family; otherwise
      // the control point is the current point. `previous` is tested first because strchr also
      // matches the terminating zero.
      return previous && std::strchr(after, previous) ? Point{2 * cur.x - p.x, 2 * cur.y - p.y}
                                                      : cur;
    };
    const char thisCommand = upper;
    switch (upper) {
      case 'M':
        cur = start = at(0);
        out.push_back({PathSegment::Op::Move, cur, {}, {}});
        haveCurrent = true;
        command = relative ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        cur = at(0);
        out.push_back({PathSegment::Op::Line, cur, {}, {}});
        break;
      case 'H':
        cur = {relative ? cur.x + a[0] : a[0], cur.y};
        out.push_back({PathSegment::Op::Line, cur, {}, {}});
        break;
      case 'V':
        cur = {cur.x, relative ? cur.y + a[0] : a[0]};
        out.push_back({PathSegment::Op::Line, cur, {}, {}});
        break;
      case 'C':
      case 'S': {
        // After a C whose second control point is (8, 3) and whose end is (10, 0), S starts with
        // (12, -3). S then reads only its second control point and its end.
        const Point c1 = upper == 'C' ? at(0) : reflect(lastCubic, "CS");
        const Point c2 = upper == 'C' ? at(2) : at(0), end = upper == 'C' ? at(4) : at(2);
        out.push_back({PathSegment::Op::Cubic, end, c1, c2});
        lastCubic = c2;
        cur = end;
        break;
      }
      case 'Q':
      case 'T': {
        const Point q = upper == 'Q' ? at(0) : reflect(lastQuad, "QT"),
                    end = upper == 'Q' ? at(2) : at(0);
        // `cur` must still be the start of the curve here. The quadratic's own control point is
        // remembered, not the cubic ones, since that is what T mirrors.
        out.push_back(
            {PathSegment::Op::Cubic, end, quadraticControl(cur, q), quadraticControl(end, q)});
        lastQuad = q;
        cur = end;
        break;
      }
      case 'A': {
        // Only the end point is relative in a lower-case arc; radii, angle and flags are taken as
        // written.
        const Point end = at(5);
        appendArc(out, cur, a[0], a[1], a[2], a[3] != 0, a[4] != 0, end);
        cur = end;
        break;
      }
      case 'Z':
        out.push_back({PathSegment::Op::Close, start, {}, {}});
        // Closing returns to the subpath's start, so a relative command after Z counts from there.
        cur = start;
        break;
    }
    previous = thisCommand;
    // After its arguments a command may be followed by more numbers, a letter or the end. atEnd()
    // is tested before peek() to keep the read within the text.
    if (upper != 'Z' && !in.atNumber() && !in.atEnd() &&
        !std::isalpha(static_cast<unsigned char>(in.peek())))
      return PathDataError{in.offset(), std::string("unexpected character '") + in.peek() + "'"};
  }
  if (!haveCurrent) return PathDataError{0, "empty path data"};
  return std::nullopt;
}

std::vector<PathSegment> rectOutline(const Rect& r, double radius) {
  using Op = PathSegment::Op;
  // The corner radius is at most half the shorter side: 30 on a 100 by 40 rectangle becomes 20.
  // The sides must not be negative, or the upper limit would fall below the lower one.
  const double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (rad <= 0) {
    return {{Op::Move, {r.x, r.y}, {}, {}},
            {Op::Line, {r.x + r.w, r.y}, {}, {}},
            {Op::Line, {r.x + r.w, r.y + r.h}, {}, {}},
            {Op::Line, {r.x, r.y + r.h}, {}, {}},
            {Op::Close, {r.x, r.y}, {}, {}}};
  }
  // Measured from the corner, not from the arc's end: for a radius of 10 it is about 4.48.
  const double k = rad * (1 - 0.5522847498);  // control points of a quarter circle
  const double l = r.x, t = r.y, rr = r.x + r.w, b = r.y + r.h;
  return {{Op::Move, {l + rad, t}, {}, {}},
          {Op::Line, {rr - rad, t}, {}, {}},
          {Op::Cubic, {rr, t + rad}, {rr - k, t}, {rr, t + k}},
          {Op::Line, {rr, b - rad}, {}, {}},
          {Op::Cubic, {rr - rad, b}, {rr, b - k}, {rr - k, b}},
          {Op::Line, {l + rad, b}, {}, {}},
          {Op::Cubic, {l, b - rad}, {l + k, b}, {l, b - k}},
          {Op::Line, {l, t + rad}, {}, {}},
          {Op::Cubic, {l + rad, t}, {l, t + k}, {l + k, t}},
          {Op::Close, {l + rad, t}, {}, {}}};
}

std::vector<PathSegment> ellipseOutline(double cx, double cy, double rx, double ry) {
  using Op = PathSegment::Op;
  const double kx = rx * 0.5522847498, ky = ry * 0.5522847498;
  return {{Op::Move, {cx + rx, cy}, {}, {}},
          {Op::Cubic, {cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry}},
          {Op::Cubic, {cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky}},
          {Op::Cubic, {cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry}},
          {Op::Cubic, {cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky}},
          {Op::Close, {cx + rx, cy}, {}, {}}};
}

std::vector<PathSegment> polylineOutline(const std::vector<double>& xy, bool closed) {
  std::vector<PathSegment> out;
  // A last number without a partner is dropped, and an empty list gives an empty path.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    out.push_back(
        {i == 0 ? PathSegment::Op::Move : PathSegment::Op::Line, {xy[i], xy[i + 1]}, {}, {}});
  if (closed && !out.empty()) out.push_back({PathSegment::Op::Close, out.front().p, {}, {}});
  return out;
}

Rect outlineBounds(const std::vector<PathSegment>& path) {
  if (path.empty()) return {};
  // Starting from the first point keeps the origin out of the box. The box can be larger than the
  // curve: a cubic from (0, 0) to (10, 0) with controls (0, 10) and (10, 10) gets height 10 but
  // reaches only 7.5.
  double l = path[0].p.x, t = path[0].p.y, r = l, b = t;
  auto grow = [&](Point p) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  };
  for (const auto& s : path) {
    grow(s.p);
    if (s.op == PathSegment::Op::Cubic) {
      grow(s.c1);
      grow(s.c2);
    }
  }
  return {l, t, r - l, b - t};
}

}  // namespace kestrove

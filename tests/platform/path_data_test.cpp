// SVG path data and the outlines of the simple shapes.
#include "platform/content/path_data.h"

#include <gtest/gtest.h>

#include "platform/content/shape_reader.h"

namespace kestrove {
namespace {

using Op = PathSegment::Op;

// Writes a path as one line of text, so a whole segment list can be compared in a single check.
// Each segment becomes its letter and coordinates, and a curve lists both control points before
// its end point. %g keeps six significant digits, so tiny rounding errors in computed control
// points do not show.
std::string describe(const std::vector<PathSegment>& path) {
  std::string out;
  // Large enough for the longest case: six %g numbers of at most 13 characters, five commas, the
  // letter, a space and the terminator come to 86.
  char buf[96];
  for (const auto& s : path) {
    switch (s.op) {
      case Op::Move:
        std::snprintf(buf, sizeof buf, "M%g,%g ", s.p.x, s.p.y);
        break;
      case Op::Line:
        std::snprintf(buf, sizeof buf, "L%g,%g ", s.p.x, s.p.y);
        break;
      case Op::Cubic:
        std::snprintf(buf, sizeof buf, "C%g,%g,%g,%g,%g,%g ", s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x,
                      s.p.y);
        break;
      case Op::Close:
        std::snprintf(buf, sizeof buf, "Z ");
        break;
    }
    out += buf;
  }
  // Drops the space after the last segment. The check matters because pop_back on an empty string
  // is undefined, and an empty path must give "".
  if (!out.empty()) out.pop_back();
  return out;
}

struct PathCase {
  std::string data;
  std::string segments;
};

class PathDataReads : public testing::TestWithParam<PathCase> {};

// A value in err means failure. The message after ASSERT_FALSE is evaluated only when the check
// fails, so err->reason is not read on success.
TEST_P(PathDataReads, IntoAbsoluteSegments) {
  std::vector<PathSegment> out;
  const auto err = parsePathData(GetParam().data, out);
  ASSERT_FALSE(err) << err->reason;
  EXPECT_EQ(describe(out), GetParam().segments);
}

// The compact forms test number splitting: in "l5-5" the minus starts a new number, giving 10+5
// and 20-5, and in ".5.5" the second dot does. For T, the quadratic point (3,6) mirrored in (6,0)
// is (9,-6), and two thirds of the way to it gives (8,-4) and (10,-4).
INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataReads,
    testing::Values(
        PathCase{"M 10 20 L 30 40", "M10,20 L30,40"}, PathCase{"M10,20l5-5", "M10,20 L15,15"},
        PathCase{"M 0 0 10 0 10 10 z", "M0,0 L10,0 L10,10 Z"},  // pairs after M are lines
        PathCase{"m 5 5 10 0", "M5,5 L15,5"},
        PathCase{"M1 1 H 9 V 4 h -2 v 3", "M1,1 L9,1 L9,4 L7,4 L7,7"},
        PathCase{"M0 0 C 1 2 3 4 5 6 c 1 1 2 2 3 3", "M0,0 C1,2,3,4,5,6 C6,7,7,8,8,9"},
        // A quadratic raised to a cubic: control points 2/3 of the way to q.
        PathCase{"M0 0 Q 3 6 6 0", "M0,0 C2,4,4,4,6,0"},
        PathCase{"M0 0 q 3 6 6 0", "M0,0 C2,4,4,4,6,0"}, PathCase{"M.5.5L1e1-2", "M0.5,0.5 L10,-2"},
        PathCase{"M 0 0 L 4 0 Z l 0 4", "M0,0 L4,0 Z L0,4"},  // relative after Z: from the start
        PathCase{"M0 0 L1 1 M 5 5 L 6 6", "M0,0 L1,1 M5,5 L6,6"},
        // S and T reflect the previous control point, or start from the current point.
        PathCase{"M0 0 C 0 5 5 5 5 0 S 10 -5 10 0", "M0,0 C0,5,5,5,5,0 C5,-5,10,-5,10,0"},
        PathCase{"M0 0 S 5 5 10 0", "M0,0 C0,0,5,5,10,0"},
        PathCase{"M0 0 Q 3 6 6 0 T 12 0", "M0,0 C2,4,4,4,6,0 C8,-4,10,-4,12,0"},
        PathCase{"M0 0 A 0 5 0 0 1 10 0", "M0,0 L10,0"},  // a zero radius draws a line
        PathCase{"M0 0 A 5 5 0 0 1 0 0", "M0,0"}));       // to the same point: nothing

// The chord equals the diameter, so the arc is a half circle. The path must be a move and two
// cubics, with out[1] ending at the top or bottom of the circle. In "0010" the first two digits
// are the flags and the 10 is x.
TEST(PathData, ArcsBecomeCubicsThroughTheRightSide) {
  // A half circle from (0, 0) to (10, 0): sweep 1 goes through (5, -5), sweep 0 through (5, 5);
  // flags may be written without separators.
  for (const auto& [data, midY] :
       {std::pair{"M0 0 A 5 5 0 0 1 10 0", -5.0}, std::pair{"M0 0 a5 5 0 0010 0", 5.0}}) {
    std::vector<PathSegment> out;
    ASSERT_FALSE(parsePathData(data, out)) << data;
    // Fatal, because the checks below index up to out[2].
    ASSERT_EQ(out.size(), 3u) << data;
    EXPECT_NEAR(out[1].p.x, 5, 1e-9);
    EXPECT_NEAR(out[1].p.y, midY, 1e-9);
    EXPECT_DOUBLE_EQ(out[2].p.x, 10);
    EXPECT_DOUBLE_EQ(out[2].p.y, 0);
  }
  // Radii too small for the chord grow to fit it.
  std::vector<PathSegment> out;
  // The chord is 10 long, so a radius of 1 has to grow to 5, which puts the middle of the arc at y
  // = -5.
  ASSERT_FALSE(parsePathData("M0 0 A 1 1 0 0 1 10 0", out));
  EXPECT_NEAR(out[1].p.y, -5, 1e-9);
}

TEST(PathData, ReportsWhereReadingStopped) {
  // Offsets count from zero and point at the character that could not be used, or at the end of
  // the text when a number is missing: "M 1" gives 3. In the arc case, offset 14 is the 2, which
  // is no valid flag. 1e999 is too large for a double.
  const struct {
    std::string data;
    size_t offset;
    std::string reason;
  } cases[] = {
      {"", 0, "empty path data"},
      {"L 1 1", 0, "must start with M"},
      {"10 10", 0, "must start with M"},
      {"M 1", 3, "expected a number for 'M'"},
      {"M 1 1 L 2 x", 10, "expected a number for 'L'"},
      {"M 1 1 B 2 2", 6, "unsupported path command 'B'"},
      {"M 0 0 A 5 5 0 2 1 9 9", 14, "expected a number for 'A'"},
      {"M 1 1 Z 4", 8, "unexpected number after Z"},
      {"M 1 1 # 2", 6, "unexpected character '#'"},
      {"M 1e999 0", 2, "expected a number"},
  };
  for (const auto& c : cases) {
    std::vector<PathSegment> out;
    const auto err = parsePathData(c.data, out);
    ASSERT_TRUE(err) << c.data;
    EXPECT_EQ(err->offset, c.offset) << c.data;
    // Looks for a part of the message, so a row may give only the words that matter to it.
    EXPECT_NE(err->reason.find(c.reason), std::string::npos) << c.data << ": " << err->reason;
  }
}

// The radius is limited to half the shorter side, 30 / 2 = 15. The path then starts at x = 10 + 15
// = 25, and rounding the corners leaves the bounds equal to the full box.
TEST(Outlines, RoundedRectStaysInsideItsBoxAndClampsTheRadius) {
  const auto path = rectOutline({10, 20, 40, 30}, 100);  // radius clamps to 15
  const Rect b = outlineBounds(path);
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.y, 20);
  EXPECT_DOUBLE_EQ(b.w, 40);
  EXPECT_DOUBLE_EQ(b.h, 30);
  EXPECT_DOUBLE_EQ(path[0].p.x, 25);
}

// The arguments are the centre and the two radii, so the box runs from 100-30 to 130 across and
// from 50-10 to 60 down.
TEST(Outlines, EllipseBoundsAreItsBox) {
  const Rect b = outlineBounds(ellipseOutline(100, 50, 30, 10));
  EXPECT_DOUBLE_EQ(b.x, 70);
  EXPECT_DOUBLE_EQ(b.y, 40);
  EXPECT_DOUBLE_EQ(b.w, 60);
  EXPECT_DOUBLE_EQ(b.h, 20);
}

// Short forms double each digit, so f means ff, and alpha is 1 when it is not given. Hex 80 is
// 128, hence 128 / 255.
TEST(Colors, ParseAllFourForms) {
  const struct {
    const char* text;
    double r, g, b, a;
  } cases[] = {{"#fff", 1, 1, 1, 1},
               {"#0000", 0, 0, 0, 0},
               {"#ff8000", 1, 128 / 255.0, 0, 1},
               {"#00000080", 0, 0, 0, 128 / 255.0}};
  for (const auto& c : cases) {
    auto col = parseColor(c.text);
    ASSERT_TRUE(col) << c.text;
    EXPECT_DOUBLE_EQ(col->r, c.r);
    EXPECT_DOUBLE_EQ(col->g, c.g);
    EXPECT_DOUBLE_EQ(col->b, c.b);
    EXPECT_DOUBLE_EQ(col->a, c.a);
  }
  // Covers empty text, a missing #, digit counts other than 3, 4, 6 or 8, and digits that are not
  // hexadecimal.
  for (const char* bad : {"", "fff", "#ff", "#fffff", "#ggg", "#fffffffff"})
    EXPECT_FALSE(parseColor(bad)) << bad;
}

}  // namespace
}  // namespace kestrove

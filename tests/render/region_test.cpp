/*
 * Feeds rectangles to a Region and checks the whole-pixel rectangles it holds afterwards. The
 * table covers rounding outward, merging, clipping and extreme input; the second test covers the
 * fallback to one union, through rects() and intersects().
 */
#include "platform/render/region.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrove {
namespace {

struct RegionCase {
  const char* what;
  std::vector<Rect> added;
  std::vector<IntRect> expected;
};

TEST(Region, MergesTouchingRectanglesAndClipsToTheOutput) {
  const std::vector<RegionCase> cases = {
      {"fractional edges cover whole pixels", {{10.5, 10.2, 4, 4}}, {{10, 10, 5, 5}}},
      {"far apart stay apart",
       {{0, 0, 10, 10}, {100, 50, 10, 10}},
       {{0, 0, 10, 10}, {100, 50, 10, 10}}},
      {"touching merge", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
      {"a merge that reaches a third swallows it too",
       {{0, 0, 10, 10}, {30, 0, 10, 10}, {8, 0, 24, 5}},
       {{0, 0, 40, 10}}},
      {"clipped to the output",
       {{-50, -50, 60, 60}, {190, 90, 50, 50}},
       {{0, 0, 10, 10}, {190, 90, 10, 10}}},
      {"outside the output adds nothing", {{300, 300, 10, 10}, {0, 0, 0, 10}}, {}},
      {"huge values do not overflow", {{-1e30, -1e30, 2e30, 2e30}}, {{0, 0, 200, 100}}},
  };
  // Each case starts from an empty 200x100 region. In the chained merge, 8..32 joins 0..10 to make
  // 0..32, which now reaches 30..40, so one rectangle 0..40 is left.
  for (const auto& c : cases) {
    Region region({0, 0, 200, 100});
    for (const Rect& r : c.added) region.add(r);
    EXPECT_EQ(region.rects(), c.expected) << c.what;
  }
}

TEST(Region, BecomesOneUnionPastAFewRectangles) {
  Region region({0, 0, 1000, 100});
  // The last of the nine starts at 8 * 80 = 640 and ends at 645, hence the union's width; the gaps
  // between them count as covered.
  for (int i = 0; i < 9; ++i) region.add(Rect{i * 80.0, 10, 5, 5});
  ASSERT_EQ(region.rects().size(), 1u);
  EXPECT_EQ(region.rects()[0], (IntRect{0, 10, 645, 5}));
  EXPECT_TRUE(region.intersects(Rect{400, 12, 1, 1}));
  EXPECT_FALSE(region.intersects(Rect{400, 50, 1, 1}));
}

}  // namespace
}  // namespace kestrove

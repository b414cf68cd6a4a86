// Which points a shape takes input at, and bounds through transforms.
#include "platform/display/hit_geometry.h"

#include <gtest/gtest.h>

#include "platform/content/path_data.h"
#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Builds shapes from outlines and checks them at two levels. The helpers produce filled shapes
// with their bounds computed, and the first test puts these straight to shapeContains without any
// scene. The later tests load small scenes and go through the runtime, where a stage point has to
// be mapped into each clip before its shapes are asked.
Shape filled(std::vector<PathSegment> path) {
  Shape s;
  s.path = std::move(path);
  s.fill.kind = Fill::Kind::Solid;
  s.bounds = outlineBounds(s.path);
  return s;
}

// parsePathData returns something that tests true on failure, hence EXPECT_FALSE. A bad string is
// reported with its text and the test goes on with whatever was parsed.
Shape fromPathData(const char* data) {
  std::vector<PathSegment> path;
  EXPECT_FALSE(parsePathData(data, path)) << data;
  return filled(path);
}

TEST(ShapeHits, AreasOutlinesAndHoles) {
  // With radius 30 the corner arc is centred on (30, 30); (2, 2) lies about 39.6 from it, so it is
  // cut off.
  Shape rounded = filled(rectOutline({0, 0, 100, 100}, 30));
  // At (95, 35) the ellipse sum is 0.9² + 0.75² = 1.37, above 1 and so outside, though the point
  // is inside the box.
  Shape ellipse = filled(ellipseOutline(50, 50, 50, 20));
  // The notch reaches up to (50, 20), so (50, 60) is outside, while at x = 10 the area still runs
  // down to y = 84.
  Shape concave = filled(polylineOutline({0, 0, 100, 0, 100, 100, 50, 20, 0, 100}, true));
  // Two squares the same way round add up; the other way round the inner one is a hole.
  Shape same = fromPathData("M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z");
  // At (50, 50) the windings are 1 + 1 = 2 for the first path and 1 - 1 = 0 here; in the ring only
  // the outer square counts.
  Shape hole = fromPathData("M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z");
  Shape line;
  line.kind = Shape::Kind::Line;
  line.path = polylineOutline({0, 0, 100, 0}, false);
  // Half the width lies on each side of the path, so y = 4 hits and y = 6 misses.
  line.stroke.width = 10;
  line.bounds = outlineBounds(line.path);
  Shape unfilledZone = filled(rectOutline({0, 0, 10, 10}, 0));
  unfilledZone.fill.kind = Fill::Kind::None;
  unfilledZone.hitZone = true;
  // Same geometry and same missing fill, so the flag alone accounts for the different result.
  Shape nothing = unfilledZone;
  nothing.hitZone = false;

  const struct {
    const char* what;
    const Shape& shape;
    Point p;
    bool hit;
  } cases[] = {
      {"rounded: centre", rounded, {50, 50}, true},
      {"rounded: edge middle", rounded, {1, 50}, true},
      {"rounded: cut corner", rounded, {2, 2}, false},
      {"ellipse: inside", ellipse, {90, 50}, true},
      {"ellipse: box corner", ellipse, {95, 35}, false},
      {"concave: arm", concave, {10, 60}, true},
      {"concave: notch", concave, {50, 60}, false},
      {"same direction: inner", same, {50, 50}, true},
      {"opposite direction: hole", hole, {50, 50}, false},
      {"opposite direction: ring", hole, {10, 50}, true},
      {"line: on the stroke", line, {50, 4}, true},
      {"line: beside it", line, {50, 6}, false},
      {"hit zone without fill", unfilledZone, {5, 5}, true},
      {"no fill, no stroke", nothing, {5, 5}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(shapeContains(c.shape, c.p), c.hit) << c.what;
}

TEST(ShapeHits, TransformsAndStrokesShapeTheStageBounds) {
  auto d = test::scene(R"({
    "Main": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Box", "name": "box", "x": 100, "y": 50,
                                                                  "scaleX": 2, "rotation": 90}}]}]},
    "Box": {"layers": [{"keyframes": [{"frame": 1, "shapes": [
      {"rect": [0, 0, 20, 10], "fill": "#fff", "stroke": {"color": "#000", "width": 2}}]}]}]}})");
  ClipPtr box = d->clip("box");
  // Scaled to 40 x 10 (plus the stroke), then turned a quarter clockwise about (100, 50).
  const Rect b = box->stageBounds();
  // With the stroke the box spans -1..21 by -1..11, and after scaling -2..42 by -1..11. The turn
  // maps (x, y) to (-y, x), giving -11..1 by -2..42, and the offset gives 89..101 by 48..92.
  EXPECT_NEAR(b.x, 89, 1e-9);
  EXPECT_NEAR(b.y, 48, 1e-9);
  EXPECT_NEAR(b.w, 12, 1e-9);
  EXPECT_NEAR(b.h, 44, 1e-9);
  EXPECT_EQ(d->runtime().hitTest({95, 70}), box);
  EXPECT_EQ(d->runtime().hitTest({110, 70}), nullptr);
  // Backwards: (95, 70) less (100, 50) is (-5, 20), turned back (20, 5), and halved in x (10, 5).
  const Point local = box->globalToLocal({95, 70});
  EXPECT_NEAR(local.x, 10, 1e-9);
  EXPECT_NEAR(local.y, 5, 1e-9);
}

// Hit tests skip subtrees by their kept extents: a move, a new frame or a new child must
// show at once.
TEST(ShapeHits, KeptExtentsFollowEveryChangeBelow) {
  auto d = test::scene(R"({
    "Main": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Room", "name": "room"}}]}]},
    "Room": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Box", "name": "box"}}]}]},
    "Box": {"frames": 2, "layers": [{"keyframes": [
      {"frame": 1, "shapes": [{"rect": [0, 0, 20, 20], "fill": "#fff"}]},
      {"frame": 2, "shapes": [{"rect": [200, 0, 20, 20], "fill": "#fff"}]}]}]}})");
  Runtime& rt = d->runtime();
  ClipPtr room = d->clip("room"), box = d->clip("room/box");
  // Asking before anything moves gives the extents a chance to be kept, so a stale one would show
  // below.
  EXPECT_EQ(rt.hitTest({10, 10}), box);
  box->setPosition(300, 300);
  EXPECT_EQ(rt.hitTest({10, 10}), nullptr);
  EXPECT_EQ(rt.hitTest({310, 310}), box);
  box->gotoAndStop(2);
  // Frame 2 draws at x = 200 inside a box placed at 300, so the hit is at 500..520 and outside the
  // extents of frame 1.
  EXPECT_EQ(rt.hitTest({510, 310}), box);
  ClipPtr extra = rt.instantiate("Box");
  extra->setPosition(600, 400);
  room->addChild(extra);
  EXPECT_EQ(rt.hitTest({610, 410}), extra);
}

}  // namespace
}  // namespace kestrove

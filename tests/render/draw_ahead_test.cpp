// What drawing ahead keeps first: rasters dear to draw for their size, before those of art
// nearly as quick to draw again as to composite (a flat wall), which come after as spare.
#include "platform/render/draw_ahead.h"

#include <gtest/gtest.h>

#include "platform/render/stage_renderer.h"
#include "tests/render/render_fixture.h"

namespace kestrove::test {
namespace {

TEST(DrawAhead, KeepsWhatIsDearToDrawBeforeFlatArt) {
  // A flat wall of six bands over the whole stage, and a small plate of gradient tiles.
  std::vector<Shape> wall, plate;
  for (int i = 0; i < 6; ++i) {
    wall.push_back(rectShape({0, 80.0 * i, 800, 80}, solidFill(0x806040 + i)));
    plate.push_back(
        rectShape({300.0 + 20 * i, 200, 20, 20}, linearFill({0, 0}, {20, 20}, 0xffe0a0, 0x604020)));
  }
  const auto library = fixtureLibraryWith(
      {stillSymbol("Wall", std::move(wall)), stillSymbol("Plate", std::move(plate)),
       stillSymbol("Scene", {}, {{"Wall"}, {"Plate"}})},
      "Scene");
  Runtime runtime(library);
  runtime.run([&] { runtime.start(); });
  StageRenderer renderer(*library, 0);
  renderer.setOutputSize(800, 480);
  DrawAhead ahead(renderer, false);
  // Arrived, then a frame later: what looked the same in both is still.
  renderer.render(*runtime.stage());
  renderer.render(*runtime.stage());
  ahead.frameDrawn(true);
  // The first step makes the plate's raster: small.
  ASSERT_TRUE(ahead.step(runtime));
  const size_t plateBytes = renderer.keptLayerBytes();
  EXPECT_GT(plateBytes, 0u);
  EXPECT_LT(plateBytes, size_t{800} * 480) << "the wall waits";
  while (ahead.step(runtime)) {
  }
  EXPECT_GE(renderer.keptLayerBytes(), plateBytes + size_t{800} * 480 * 4)
      << "then, with room, the wall too";
}

}  // namespace
}  // namespace kestrove::test

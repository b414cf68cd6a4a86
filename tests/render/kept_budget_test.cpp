// How kept rasters share their budget: those used since a scene's first frame (the renderer
// keeps the shown screen's and the one before it) and those drawn ahead keep their room;
// older ones give way, least recently used first, so drawing ahead goes on however long the
// game runs. Spare rasters (quick to draw again) keep their room only from other spare ones.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/layer_plan.h"

namespace kestrove::test {
namespace {

struct NoRaster : KeptRaster {};

constexpr IntRect kOutput{0, 0, 100, 100};
constexpr Rect kWholeOutput{0, 0, 100, 100};
constexpr size_t kFrameBytes = 100 * 100 * 4;

LayerSpec specOf(uint64_t key, bool spare) {
  LayerSpec spec;
  spec.contentKey = key;
  spec.contentBounds = kWholeOutput;
  spec.spare = spare;
  return spec;
}

// A whole-output layer of its own content, last used in `frame`.
void keep(LayerCache& cache, uint64_t key, uint64_t frame, bool spare = false) {
  cache.store(specOf(key, spare), std::make_unique<NoRaster>(), kFrameBytes, true, frame);
}

bool kept(const LayerCache& cache, uint64_t key) {
  int dx = 0, dy = 0;
  return cache.peek(specOf(key, false), dx, dy) != nullptr;
}

TEST(KeptBudget, EarlierScreensMakeRoomForTheShownOneAndWhatIsDrawnAheadForIt) {
  LayerCache cache(3 * kFrameBytes);
  keep(cache, 1, 1);
  keep(cache, 2, 2);
  keep(cache, 3, 3);
  ASSERT_EQ(cache.bytes(), 3 * kFrameBytes) << "the budget is full";
  // A new screen from frame 4: the three rasters of earlier ones give way.
  cache.keepRoomSince(4, 4);
  EXPECT_TRUE(roomForKept(cache, kWholeOutput, kOutput, false));
  keep(cache, 4, 4);
  keep(cache, 5, 5);
  EXPECT_TRUE(roomForKept(cache, kWholeOutput, kOutput, false));
  keep(cache, 6, 6);
  // Now the screen's own fill it: nothing more is drawn ahead.
  EXPECT_FALSE(roomForKept(cache, kWholeOutput, kOutput, false));
  EXPECT_FALSE(kept(cache, 1) || kept(cache, 2) || kept(cache, 3)) << "the oldest went first";
  EXPECT_TRUE(kept(cache, 4) && kept(cache, 5) && kept(cache, 6));
  EXPECT_FALSE(roomForKept(cache, {200, 200, 10, 10}, kOutput, false)) << "off the output";
}

TEST(KeptBudget, SpareRastersGiveTheirRoomToDearOnesEvenWhenJustUsed) {
  LayerCache cache(2 * kFrameBytes);
  cache.keepRoomSince(1, 1);
  keep(cache, 1, 1, true);
  keep(cache, 2, 2, true);
  EXPECT_FALSE(roomForKept(cache, kWholeOutput, kOutput, true))
      << "spare ones keep room from spare";
  EXPECT_TRUE(roomForKept(cache, kWholeOutput, kOutput, false));
  keep(cache, 3, 3);
  EXPECT_FALSE(kept(cache, 1)) << "the older spare raster went";
  EXPECT_TRUE(kept(cache, 2) && kept(cache, 3));
  keep(cache, 4, 4);
  EXPECT_FALSE(kept(cache, 2));
  // Two dear rasters of this scene: neither kind finds room beside them.
  EXPECT_FALSE(roomForKept(cache, kWholeOutput, kOutput, false));
  EXPECT_FALSE(roomForKept(cache, kWholeOutput, kOutput, true));
}

}  // namespace
}  // namespace kestrove::test

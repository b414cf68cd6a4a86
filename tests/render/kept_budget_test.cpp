// How kept rasters share their budget: those used since a scene's first frame (the renderer
// keeps the shown screen's and the one before it) and those drawn ahead keep their room;
// older ones give way, least recently used first, so drawing ahead goes on however long the
// game runs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/layer_plan.h"

namespace kestrove::test {
namespace {

struct NoRaster : KeptRaster {};

constexpr IntRect kOutput{0, 0, 100, 100};
constexpr size_t kFrameBytes = 100 * 100 * 4;

// A whole-output layer of its own content, last used in `frame`.
void keep(LayerCache& cache, uint64_t key, uint64_t frame) {
  LayerSpec spec;
  spec.contentKey = key;
  spec.contentBounds = {0, 0, 100, 100};
  cache.store(spec, std::make_unique<NoRaster>(), kFrameBytes, true, frame);
}

TEST(KeptBudget, EarlierScreensMakeRoomForTheShownOneAndWhatIsDrawnAheadForIt) {
  LayerCache cache(3 * kFrameBytes);
  const Rect wholeOutput{0, 0, 100, 100};
  keep(cache, 1, 1);
  keep(cache, 2, 2);
  keep(cache, 3, 3);
  ASSERT_EQ(cache.bytes(), 3 * kFrameBytes) << "the budget is full";
  // A new screen from frame 4: the three rasters of earlier ones give way.
  EXPECT_TRUE(roomForKept(cache, wholeOutput, kOutput, 4));
  keep(cache, 4, 4);
  keep(cache, 5, 5);
  EXPECT_EQ(cache.bytesUsedSince(4), 2 * kFrameBytes);
  EXPECT_TRUE(roomForKept(cache, wholeOutput, kOutput, 4));
  keep(cache, 6, 6);
  // Now the screen's own fill it: nothing more is drawn ahead.
  EXPECT_FALSE(roomForKept(cache, wholeOutput, kOutput, 4));
  EXPECT_EQ(cache.bytesUsedSince(4), cache.bytes()) << "the oldest went first";
  EXPECT_FALSE(roomForKept(cache, {200, 200, 10, 10}, kOutput, 4)) << "off the output";
}

}  // namespace
}  // namespace kestrove::test

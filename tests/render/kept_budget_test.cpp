// How kept rasters share their budget: those used since a scene's first frame (the renderer
// keeps those the shown screen and the one before it showed or drew ahead) keep their room;
// older ones give way, least recently used first, so drawing ahead goes on however long the
// game runs. Spare rasters (quick to draw again) keep their room only from other spare ones.
// A layer whose rasters drawn ahead keep going unseen is not drawn ahead again until it is
// shown or the budget changes.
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

// A whole-output layer of its own content, last used in `frame` (`shown`, or drawn ahead).
void keep(LayerCache& cache, uint64_t key, uint64_t frame, bool spare = false, bool shown = true) {
  cache.store(specOf(key, spare), std::make_unique<NoRaster>(), kFrameBytes, true, frame, shown);
}

void keepAhead(LayerCache& cache, uint64_t key, uint64_t frame) {
  keep(cache, key, frame, false, false);
}

// Whether a whole-output raster (of content `key`) finds room.
bool room(const LayerCache& cache, bool spare, uint64_t key = 99, bool ahead = false) {
  return roomForKept(cache, specOf(key, spare), kOutput, ahead);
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
  EXPECT_TRUE(room(cache, false));
  keep(cache, 4, 4);
  keep(cache, 5, 5);
  EXPECT_TRUE(room(cache, false));
  keep(cache, 6, 6);
  // Now the screen's own fill it: nothing more is drawn ahead.
  EXPECT_FALSE(room(cache, false));
  EXPECT_FALSE(kept(cache, 1) || kept(cache, 2) || kept(cache, 3)) << "the oldest went first";
  EXPECT_TRUE(kept(cache, 4) && kept(cache, 5) && kept(cache, 6));
  LayerSpec offOutput = specOf(7, false);
  offOutput.contentBounds = {200, 200, 10, 10};
  EXPECT_FALSE(roomForKept(cache, offOutput, kOutput, false)) << "off the output";
}

TEST(KeptBudget, SpareRastersGiveTheirRoomToDearOnesEvenWhenJustUsed) {
  LayerCache cache(2 * kFrameBytes);
  cache.keepRoomSince(1, 1);
  keep(cache, 1, 1, true);
  keep(cache, 2, 2, true);
  EXPECT_FALSE(room(cache, true)) << "spare ones keep room from spare";
  EXPECT_TRUE(room(cache, false));
  keep(cache, 3, 3);
  EXPECT_FALSE(kept(cache, 1)) << "the older spare raster went";
  EXPECT_TRUE(kept(cache, 2) && kept(cache, 3));
  keep(cache, 4, 4);
  EXPECT_FALSE(kept(cache, 2));
  // Two dear rasters of this scene: neither kind finds room beside them.
  EXPECT_FALSE(room(cache, false));
  EXPECT_FALSE(room(cache, true));
}

// A turn from screen 10 (which drew ahead raster 1) to screen 20, which would draw ahead 2:
// into free room only, never over 1, which the turn back to 10 may need.
TEST(KeptBudget, WhatTheScreenBeforeDrewAheadKeepsItsRoom) {
  for (const size_t frames : {3, 4}) {
    LayerCache cache(frames * kFrameBytes);
    cache.startScene(1);
    keep(cache, 10, 1);
    keepAhead(cache, 1, 1);
    cache.startScene(2);
    keep(cache, 20, 2);
    const bool freeRoom = frames == 4;
    EXPECT_EQ(room(cache, false, 2, true), freeRoom) << frames << " frames";
    if (freeRoom) keepAhead(cache, 2, 2);
    EXPECT_TRUE(kept(cache, 1) && kept(cache, 10) && kept(cache, 20)) << frames << " frames";
    // A third screen: what only the first one used gives way.
    cache.startScene(3);
    cache.startScene(4);
    EXPECT_TRUE(room(cache, false, 30, true)) << frames << " frames";
  }
}

// Two screens shown in turn for `turns` turns, each drawing ahead a raster that the other's
// drawing ahead throws out before it shows: how many rasters were drawn ahead.
int pingPong(LayerCache& cache, int turns) {
  int drawn = 0;
  for (uint64_t frame = 1; frame <= static_cast<uint64_t>(turns); ++frame) {
    cache.keepRoomSince(frame - 1, frame);
    const uint64_t shownKey = frame % 2 ? 10 : 20, aheadKey = frame % 2 ? 1 : 2;
    int dx = 0, dy = 0;
    if (!cache.find(specOf(shownKey, false), frame, dx, dy)) keep(cache, shownKey, frame);
    if (!kept(cache, aheadKey) && room(cache, false, aheadKey, true)) {
      keepAhead(cache, aheadKey, frame);
      ++drawn;
    }
  }
  return drawn;
}

TEST(KeptBudget, ALayerWhoseRastersKeepGoingUnseenIsNotDrawnAheadAgain) {
  LayerCache cache(3 * kFrameBytes);
  EXPECT_EQ(pingPong(cache, 20), 2 * LayerCache::kGiveUpAfter) << "then the turns stop the churn";
  const LayerSpec ahead = specOf(1, false);
  ASSERT_TRUE(cache.givenUp(ahead));
  EXPECT_FALSE(room(cache, false, 1, true));
  EXPECT_EQ(room(cache, false, 1, false), room(cache, false, 99, false))
      << "for the output, room as for any other layer";

  // Something changes: the layer is shown, or the budget changes.
  LayerCache shown(3 * kFrameBytes), rebudgeted(3 * kFrameBytes);
  pingPong(shown, 20);
  shown.store(ahead, std::make_unique<NoRaster>(), kFrameBytes, true, 30);
  EXPECT_FALSE(shown.givenUp(ahead));
  pingPong(rebudgeted, 20);
  rebudgeted.setBudget(3 * kFrameBytes);
  EXPECT_FALSE(rebudgeted.givenUp(ahead));
}

}  // namespace
}  // namespace kestrove::test

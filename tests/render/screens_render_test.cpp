// Every view and close-up of every level, drawn by one renderer as the window draws them
// (kept rasters carried from screen to screen, the screen's still art drawn ahead from the
// screen before it, its still layers drawn ahead while idle, a small change, then a full
// repaint from kept rasters), must look like the same screen drawn from scratch.
#include <gtest/gtest.h>

#include "platform/render/stage_renderer.h"
#include "tests/render/game_screens.h"
#include "tests/render/pixels.h"

namespace kestrove::test {
namespace {

const std::filesystem::path kContent = KESTROVE_SOURCE_DIR "/content";

TEST(GameScreens, LookTheSameFromKeptRastersAsDrawnFromScratch) {
  const std::vector<GameScreen> screens = discoverScreens(kContent);
  ASSERT_GE(screens.size(), 4u) << "at least Level 1's views";
  std::unique_ptr<StageRenderer> kept;
  int drawnAhead = 0;
  for (const GameScreen& screen : screens) {
    ShownScreen shown(kContent, screen);
    Runtime& rt = shown.runtime();
    const Clip& stage = *rt.stage();
    if (!kept) {
      kept = std::make_unique<StageRenderer>(rt.library());
      kept->setOutputSize(1096, 658);
    }
    StageRenderer fresh(rt.library());
    fresh.setOutputSize(1096, 658);
    fresh.render(stage);
    kept->invalidate();  // another run of the game: its clips are new
    kept->render(stage);
    EXPECT_EQ(compareImages(*kept, fresh, 6).over, 0) << screen.name << ", on arrival";
    Clip* text = firstShownText(*rt.stage());
    ASSERT_NE(text, nullptr) << screen.name;
    const std::string was = text->text();
    text->setText(was + "0");
    kept->render(stage);
    while (kept->prepare(stage) > 0) {
    }
    text->setText(was);
    kept->render(stage);
    EXPECT_EQ(compareImages(*kept, fresh, 6).over, 0) << screen.name << ", after a change";
    kept->invalidate();
    kept->render(stage);
    EXPECT_EQ(compareImages(*kept, fresh, 6).over, 0) << screen.name << ", repainted whole";
    // Idle: the screens a player may reach from here are drawn ahead, the next one of them.
    for (const ScreenAhead& next : rt.screensAhead())
      while (kept->prepareAhead(next) > 0) ++drawnAhead;
  }
  EXPECT_GT(kept->keptLayerBytes(), 0u);
  EXPECT_GT(drawnAhead, 0) << "still art was drawn ahead";
}

// A full repaint shared out in bands over threads draws the pixels one thread draws, every
// glow, gradient, text and kept raster included: each screen cold, then warm from kept
// rasters. Cairo rounds an edge or gradient a level or two differently in a band, no more.
TEST(GameScreens, DrawnInBandsOnThreadsLookAsDrawnOnOne) {
  for (const GameScreen& screen : discoverScreens(kContent)) {
    ShownScreen shown(kContent, screen);
    Runtime& rt = shown.runtime();
    StageRenderer one(rt.library(), 0), bands(rt.library(), 3);
    for (StageRenderer* r : {&one, &bands}) {
      r->setOutputSize(1920, 1080);
      r->render(*rt.stage());
    }
    const ImageDiff cold = compareImages(bands, one, 2);
    EXPECT_EQ(cold.over, 0) << screen.name << " drawn cold, by up to " << cold.largest;
    for (StageRenderer* r : {&one, &bands}) {
      while (r->prepare(*rt.stage()) > 0) {
      }
      r->invalidate();
      r->render(*rt.stage());
    }
    const ImageDiff warm = compareImages(bands, one, 2);
    EXPECT_EQ(warm.over, 0) << screen.name << " drawn warm, by up to " << warm.largest;
  }
}

}  // namespace
}  // namespace kestrove::test

// The advertising controller: its moments on the loader and the level-select page, its
// fallbacks, and an advertising service that is missing or has nothing to show.
#include "tests/shell/shell_harness.h"

namespace kestrove::testing {
namespace {

TEST(Adverts, TheLoaderShowsItsInterstitialAndThePlayPageFollowsByTheFallback) {
  ShellHarness h(AdMode::Fill);
  while (h.clip("mainloadmc")->currentLabel() != "a4") h.runtime.tick();
  h.advance(100);
  EXPECT_EQ(h.ads.fullScreenOnScreen(), AdKind::Interstitial);
  EXPECT_EQ(h.field("GAME_DEACTIVE"), "true");  // the advert covers the game
  h.advance(1200);
  EXPECT_EQ(h.screen(), "a1");
  h.advance(150);
  EXPECT_EQ(h.screen(), "a2");  // 1.4 s after the advert moment, the loader still frozen
  EXPECT_EQ(h.field("OnLoaderComplete"), "false");
  // Disposed of on deactivation, the advert still stays until the player closes it.
  EXPECT_EQ(h.ads.fullScreenOnScreen(), AdKind::Interstitial);
  h.closeAdvert();
  h.advance(500);
  EXPECT_EQ(h.screen(), "a2");
}

TEST(Adverts, EveryServiceStateReachesThePlayPage) {
  for (AdMode mode : {AdMode::None, AdMode::Fill, AdMode::NoFill}) {
    ShellHarness h(mode);
    h.advance(6000);
    h.closeAdvert();
    h.advance(500);
    EXPECT_EQ(h.screen(), "a2") << static_cast<int>(mode);
    EXPECT_FALSE(h.runtime.inputLocked()) << static_cast<int>(mode);
  }
}

TEST(Adverts, TheBannerIsCreatedOnceOnTheLevelSelectPage) {
  ShellHarness h(AdMode::Fill);
  h.enterLevel1();
  EXPECT_EQ(h.field("bannersCreated"), "1");
  EXPECT_TRUE(h.ads.bannerOnScreen());
  h.runtime.run([&] { h.shell->Level_next(); });
  EXPECT_EQ(h.field("bannersCreated"), "1");
  EXPECT_EQ(h.ads.created(AdKind::Rewarded), 1);  // kept for the run, loaded again
  EXPECT_GE(h.ads.loads(AdKind::Rewarded), 3);
}

TEST(Adverts, ABannerThatCannotBeMadeIsSkipped) {
  ShellHarness h(AdMode::Fill);
  h.ads.setBannersCreatable(false);
  h.toLevelSelect();
  EXPECT_EQ(h.field("banner"), "none");
  EXPECT_EQ(h.field("GAME_ONCE"), "true");
  h.tap("L1");
  EXPECT_EQ(h.screen(), "a5");
}

TEST(Adverts, DeactivationDisposesTheInterstitialAndActivationRequestsItAgainDuringPlay) {
  ShellHarness h(AdMode::Fill);
  h.enterLevel1();
  ASSERT_EQ(h.field("interstitial"), "loaded");
  h.background();
  EXPECT_EQ(h.field("interstitial"), "none");
  EXPECT_EQ(h.field("addisposed"), "true");
  h.foreground();
  EXPECT_EQ(h.field("addisposed"), "false");
  EXPECT_EQ(h.field("interstitial"), "loading");
}

}  // namespace
}  // namespace kestrove::testing

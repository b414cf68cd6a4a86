// The scripted advertising service of tests and the replay runner.
#include "platform/services/doubles/scripted_ads.h"

#include <gtest/gtest.h>

#include "tests/services/ad_test_scene.h"

namespace kestrove {
namespace {

using Log = std::vector<std::string>;
// Tests advance by this delay plus one frame, so that an answer due exactly at the delay has been
// delivered wherever the frame boundary falls.
constexpr double kLoad = ScriptedAdService::kLoadDelayMs;

// Without a mode the create calls return null, so callers must check the result. setMode then
// takes effect on the same service object.
TEST(ScriptedAds, NoneIsNotAvailableAndCreatesNothing) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime);
  EXPECT_EQ(ads.mode(), AdMode::None);
  EXPECT_FALSE(ads.isAvailable());
  EXPECT_FALSE(ads.supportsAdMob());
  EXPECT_FALSE(ads.interstitialsAvailable());
  EXPECT_FALSE(ads.rewardedVideosAvailable());
  EXPECT_EQ(ads.createBanner(), nullptr);
  EXPECT_EQ(ads.createInterstitial(), nullptr);
  EXPECT_EQ(ads.createRewardedVideo(), nullptr);
  ads.setMode(AdMode::Fill);
  EXPECT_TRUE(ads.isAvailable());
  EXPECT_NE(ads.createInterstitial(), nullptr);
  EXPECT_EQ(adModeFromName("nofill"), AdMode::NoFill);
  // An unknown name gives no mode at all, not a default one, so a misspelt mode can be noticed.
  EXPECT_EQ(adModeFromName("full"), std::nullopt);
}

// Each kind of full-screen advert: nothing happens inside the calls; the notices follow
// in time, and the game is covered from show until close.
TEST(ScriptedAds, FullScreenAdvertCoversTheGameUntilClosed) {
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    test::AdTestScene scene;
    ScriptedAdService ads(scene.runtime, AdMode::Fill);
    scene.listenForCover(ads);
    auto ad = kind == AdKind::Interstitial ? ads.createInterstitial() : ads.createRewardedVideo();
    ad->setListeners(scene.listeners("ad"));
    ad->load();
    // take() returns the notices gathered since the last take() and empties the log, so each check
    // sees only what its own step caused.
    EXPECT_EQ(scene.take(), Log{});
    EXPECT_FALSE(ad->isLoaded());
    scene.runtime.advance(kLoad + scene.runtime.frameMs());
    EXPECT_EQ(scene.take(), Log{"ad loaded"});
    EXPECT_TRUE(ad->isLoaded());

    ad->show();
    EXPECT_EQ(scene.take(), Log{});
    scene.runtime.tick();
    // The order matters: the game loses its focus before the advert reports that it is shown, and
    // line by line the closing mirrors this, with "ad dismissed" ahead of "activate".
    EXPECT_EQ(scene.take(), (Log{"deactivate", "ad shown"}));
    EXPECT_EQ(ads.fullScreenOnScreen(), kind);
    EXPECT_FALSE(ad->isLoaded());  // shown once; the next show needs a new load
    scene.runtime.advance(60000);
    EXPECT_EQ(scene.take(), Log{}) << "it stays until closed";

    EXPECT_TRUE(ads.close());
    EXPECT_EQ(scene.take(), Log{});
    scene.runtime.tick();
    EXPECT_EQ(scene.take(), (Log{"ad dismissed", "activate"}));
    EXPECT_EQ(ads.fullScreenOnScreen(), std::nullopt);
    // With nothing on screen there is nothing to close, and the return value says so.
    EXPECT_FALSE(ads.close());
    EXPECT_EQ(ads.loads(kind), 1);
    EXPECT_EQ(ads.shows(kind), 1);
  }
}

// The failed load is reported after the delay, the refused show at the next tick. The log holds no
// "deactivate", although cover notices are listened for: a show that fails must leave the game its
// focus.
TEST(ScriptedAds, NoFillFailsLoadsAndShows) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime, AdMode::NoFill);
  scene.listenForCover(ads);
  auto ad = ads.createInterstitial();
  ad->setListeners(scene.listeners("ad"));
  ad->load();
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  ad->show();
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), (Log{"ad error " + std::to_string(kNoFillCode),
                               "ad failedToShow " + std::to_string(kNotReadyCode)}));
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(ads.fullScreenOnScreen(), std::nullopt);

  // The mode counts when the answer comes back, as a real request's does.
  ad->load();
  // The switch comes between load() and its answer, so this request, made under NoFill, is still
  // filled.
  ads.setMode(AdMode::Fill);
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  EXPECT_EQ(scene.take(), Log{"ad loaded"});
}

// show() may come before the load has finished; the banner then appears by itself once loaded. It
// sends no shown notice, just "banner loaded".
TEST(ScriptedAds, BannerIsOnScreenOnceShownAndLoaded) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime, AdMode::Fill);
  auto banner = ads.createBanner();
  banner->setListeners(scene.listeners("banner"));
  banner->load();
  banner->show();
  EXPECT_FALSE(ads.bannerOnScreen());
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  EXPECT_TRUE(ads.bannerOnScreen());
  EXPECT_EQ(scene.take(), Log{"banner loaded"});
  // The second banner is neither loaded nor shown, so once the first is destroyed the screen is
  // empty, while the counts stand at two created and one destroyed.
  auto second = ads.createBanner();  // a new banner does not take the old one down
  banner->destroy();
  EXPECT_FALSE(ads.bannerOnScreen());
  EXPECT_EQ(ads.created(AdKind::Banner), 2);
  EXPECT_EQ(ads.destroyed(AdKind::Banner), 1);

  // This makes banner creation fail even in Fill mode, a case apart from AdMode::None.
  ads.setBannersCreatable(false);
  EXPECT_EQ(ads.createBanner(), nullptr);
}

// Both ways of ending an advert are tried with a load still pending: destroy() keeps the object
// alive, reset() gives it up. Neither may send a notice when the load falls due.
TEST(ScriptedAds, DestroyedOrReleasedAdvertsGoQuiet) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime, AdMode::Fill);
  scene.listenForCover(ads);
  auto destroyed = ads.createInterstitial();
  destroyed->setListeners(scene.listeners("destroyed"));
  destroyed->load();
  destroyed->destroy();
  auto released = ads.createInterstitial();
  released->setListeners(scene.listeners("released"));
  released->load();
  released.reset();
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  EXPECT_EQ(scene.take(), Log{});
  EXPECT_FALSE(destroyed->isLoaded());

  // Released while it covers the game: the game gets its focus back.
  auto shown = ads.createRewardedVideo();
  // No listeners are set on this advert, so the log shows the cover notices alone.
  shown->load();
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  shown->show();
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), Log{"deactivate"});
  // Letting go of the advert does not call the game back at once; "activate" follows at the next
  // tick, as it does after close().
  shown.reset();
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), Log{"activate"});
  EXPECT_EQ(ads.fullScreenOnScreen(), std::nullopt);
}

TEST(ScriptedAds, SecondFullScreenAdvertCannotCoverTheFirst) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime, AdMode::Fill);
  auto first = ads.createInterstitial();
  auto second = ads.createRewardedVideo();
  second->setListeners(scene.listeners("second"));
  first->load();
  second->load();
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  // Drops the second advert's "loaded" notice, so that the next check sees the outcome of the two
  // shows alone.
  scene.take();
  first->show();
  second->show();
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), Log{"second failedToShow " + std::to_string(kAlreadyShowingCode)});
  // A refused show does not use up the load: the second advert can still be shown later without a
  // new one.
  EXPECT_TRUE(second->isLoaded());
  EXPECT_EQ(ads.fullScreenOnScreen(), AdKind::Interstitial);
}

// The callback must not run inside initialise(); it comes after the same delay as a load.
TEST(ScriptedAds, InitialisationCompletesLater) {
  test::AdTestScene scene;
  ScriptedAdService ads(scene.runtime, AdMode::Fill);
  bool complete = false;
  ads.setupForAdMob();
  ads.initialise([&] { complete = true; });
  EXPECT_FALSE(complete);
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  EXPECT_TRUE(complete);
  EXPECT_TRUE(ads.initialised());
}

}  // namespace
}  // namespace kestrove

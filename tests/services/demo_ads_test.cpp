// The demo advertising service: its notices in order for load, show and close of each
// kind, the deactivate and activate pair around a full-screen advert, and its overlays on
// the stage (the banner strip swallowing taps, the close buttons, the rewarded countdown).
#include "platform/services/demo_ads.h"

#include <gtest/gtest.h>

#include "tests/services/ad_test_scene.h"

namespace kestrove {
namespace {

using Log = std::vector<std::string>;
// Tests advance by this plus one frame, so the tick on which the wait runs out falls inside the
// interval.
constexpr double kLoad = DemoAdService::kLoadDelayMs;

// Gives a point in stage coordinates, the ones scene.tap and pointerDown take: a box at x 240 that
// is 320 wide has its centre at x 400.
Point centreOf(const Clip& clip) {
  const Rect box = clip.stageBounds();
  return {box.x + box.w / 2, box.y + box.h / 2};
}

class DemoAds : public testing::Test {
 protected:
  DemoAds() : ads(scene.runtime) { scene.listenForCover(ads); }

  // Listeners go on before load(), so the loaded notice is in the log on return, and it stays
  // there until the test calls take(). The cast gives the SimulatedAd that overlayOf is called
  // with.
  std::shared_ptr<SimulatedAd> loaded(std::shared_ptr<FullScreenAd> ad, const std::string& who) {
    ad->setListeners(scene.listeners(who));
    ad->load();
    scene.runtime.advance(kLoad + scene.runtime.frameMs());
    return std::dynamic_pointer_cast<SimulatedAd>(ad);
  }
  ClipPtr topOfStage() const { return scene.runtime.stage()->childClips().back(); }

  // The order of these two matters: ads is built on scene.runtime, so scene has to be constructed
  // first and destroyed last.
  test::AdTestScene scene;
  DemoAdService ads;
};

TEST_F(DemoAds, BannerSitsAtTheBottomCentreAndSwallowsTaps) {
  ClipPtr game = scene.runtime.mainTimeline()->child("gameBtn");
  int gameTaps = 0;
  game->on(PointerEventType::Tap, "count", [&](const PointerEvent&) { ++gameTaps; });
  // This point is on the game button and also where the strip will lie, so the same tap can be
  // compared before, during and after the banner.
  scene.tap({400, 460});
  EXPECT_EQ(gameTaps, 1);

  auto banner = std::dynamic_pointer_cast<SimulatedAd>(ads.createBanner());
  banner->setListeners(scene.listeners("banner"));
  banner->setAdUnitId("ca-app-pub-0000000000000000/1111111111");
  banner->setAdaptiveSize();
  banner->placeBottomCentre();
  banner->load();
  // show() comes before the load has finished; the strip must then appear by itself once it has,
  // with no second call.
  banner->show();
  EXPECT_EQ(ads.overlayOf(*banner), nullptr) << "nothing to show before it loads";
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  EXPECT_EQ(scene.take(), Log{"banner loaded"});
  ClipPtr strip = ads.overlayOf(*banner);
  ASSERT_NE(strip, nullptr);
  // On the 800 by 480 stage a centred 320 by 50 strip spans x 240 to 560 and y 430 to 480.
  const Rect box = strip->stageBounds();
  EXPECT_NEAR(box.x + box.w / 2, 400, 1);
  EXPECT_NEAR(box.y + box.h, 480, 1);
  EXPECT_NEAR(box.w, 320, 2);
  EXPECT_NEAR(box.h, 50, 2);

  scene.tap({400, 460});
  EXPECT_EQ(gameTaps, 1) << "the banner takes the tap";
  scene.tap({320, 425});  // above the strip the game still gets it
  EXPECT_EQ(gameTaps, 2);

  banner->destroy();
  EXPECT_FALSE(strip->attached());
  scene.tap({400, 460});
  EXPECT_EQ(gameTaps, 3);
  EXPECT_EQ(scene.take(), Log{});
}

TEST_F(DemoAds, InterstitialCoversTheGameUntilItsCloseButton) {
  auto ad = loaded(ads.createInterstitial(), "interstitial");
  // Set after the load but before show(): the overlay's text below must still carry it.
  ad->setAdUnitId("ca-app-pub-0000000000000000/2222222222");
  EXPECT_EQ(scene.take(), Log{"interstitial loaded"});
  // show() itself reports nothing; the notices come with the next tick, the game being deactivated
  // before the advert says it is shown.
  ad->show();
  EXPECT_EQ(scene.take(), Log{});
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), (Log{"deactivate", "interstitial shown"}));

  ClipPtr overlay = ads.overlayOf(*ad);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(topOfStage(), overlay);
  EXPECT_EQ(overlay->child("unitTxt")->text(), "ca-app-pub-0000000000000000/2222222222");
  scene.tap({400, 460});  // the game underneath gets nothing
  // Thirty seconds pass to show that an interstitial does not close by itself.
  scene.runtime.advance(30000);
  EXPECT_EQ(scene.take(), Log{});
  EXPECT_TRUE(overlay->attached());

  // Held down, the close button shows pressed as every button does.
  scene.runtime.pointerDown(centreOf(*overlay->child("closeBtn")));
  scene.runtime.tick();
  EXPECT_EQ(scene.runtime.pressedButton(), overlay->child("closeBtn"));
  scene.runtime.pointerUp(centreOf(*overlay->child("closeBtn")));
  scene.runtime.tick();
  EXPECT_EQ(scene.runtime.pressedButton(), nullptr);
  scene.runtime.tick();
  // Closing mirrors opening: the advert reports first, then the game is activated.
  EXPECT_EQ(scene.take(), (Log{"interstitial dismissed", "activate"}));
  EXPECT_FALSE(overlay->attached());
  EXPECT_FALSE(ads.closeOnBack()) << "with no advert up, Back is the game's";
}

TEST_F(DemoAds, BackKeyClosesAnInterstitial) {
  auto ad = loaded(ads.createInterstitial(), "interstitial");
  ad->show();
  scene.runtime.tick();
  // Drops the loaded, deactivate and shown entries, leaving the log to the closing alone.
  scene.take();
  EXPECT_TRUE(ads.closeOnBack());
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), (Log{"interstitial dismissed", "activate"}));
}

TEST_F(DemoAds, RewardedVideoCountsDownBeforeItCanBeClosed) {
  auto ad = loaded(ads.createRewardedVideo(), "rewarded");
  ad->show();
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), (Log{"rewarded loaded", "deactivate", "rewarded shown"}));
  ClipPtr overlay = ads.overlayOf(*ad);
  ASSERT_NE(overlay, nullptr);
  ClipPtr close = overlay->child("closeBtn");
  ClipPtr count = overlay->child("countTxt");
  EXPECT_FALSE(close->visible());
  EXPECT_EQ(count->text(), "Reward in 5 s");

  ClipPtr progress = overlay->child("progress");
  // The bar starts on frame 1 and gains a frame per second: 2 after one second, 6 after five.
  EXPECT_EQ(progress->currentFrame(), 1);
  scene.runtime.advance(1000);
  EXPECT_EQ(count->text(), "Reward in 4 s");
  EXPECT_EQ(progress->currentFrame(), 2);
  scene.tap(centreOf(*close));  // hidden: it takes no tap yet
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), Log{});

  EXPECT_TRUE(ads.closeOnBack()) << "the key is the advert's, even while it counts";
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), Log{});

  scene.runtime.advance(4000);
  EXPECT_EQ(count->text(), "Reward earned");
  EXPECT_EQ(progress->currentFrame(), DemoAdService::kRewardSeconds + 1);
  EXPECT_TRUE(close->visible());
  scene.tap(centreOf(*close));
  scene.runtime.tick();
  EXPECT_EQ(scene.take(), (Log{"rewarded dismissed", "activate"}));
  EXPECT_FALSE(overlay->attached());
}

TEST_F(DemoAds, BannerLoadedUnderAFullScreenAdvertStaysBeneathIt) {
  auto ad = loaded(ads.createInterstitial(), "interstitial");
  ad->show();
  scene.runtime.tick();
  auto banner = std::dynamic_pointer_cast<SimulatedAd>(ads.createBanner());
  banner->load();
  banner->show();
  scene.runtime.advance(kLoad + scene.runtime.frameMs());
  // Checked first, since without a strip on the stage the advert would be on top anyway and the
  // next line would prove nothing.
  ASSERT_NE(ads.overlayOf(*banner), nullptr);
  EXPECT_EQ(topOfStage(), ads.overlayOf(*ad));
}

}  // namespace
}  // namespace kestrove

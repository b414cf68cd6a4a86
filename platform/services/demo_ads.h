#pragma once
// The demo advertising service of the desktop game: every load fills after kLoadDelayMs,
// and the adverts are drawn as overlays on top of the stage (the content symbols
// "DemoAdBanner", "DemoAdInterstitial" and "DemoAdRewarded" of content/ads.json), so the
// one renderer and the one hit test serve them:
//   - the banner strip sits at the bottom centre and swallows taps there;
//   - the interstitial covers the stage until the player taps its close button;
//   - the rewarded video counts down kRewardSeconds, then offers its close button.
// While a full-screen advert covers the game the cover listener gets true (the game's
// deactivate notice), and false when it closes (its activate notices), as on a phone.
#include <map>
#include <memory>

#include "platform/display/runtime.h"
#include "platform/services/adverts.h"
#include "platform/services/simulated_ads.h"

namespace kestrove {

class DemoAdService : public AdService, private AdPresenter {
 public:
  static constexpr double kLoadDelayMs = 600;
  static constexpr int kRewardSeconds = 5;

  explicit DemoAdService(Runtime& runtime);
  ~DemoAdService() override;

  bool isAvailable() const override { return true; }
  bool supportsAdMob() const override { return true; }
  void setupForAdMob() override {}
  void initialise(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> createBanner() override;
  bool interstitialsAvailable() const override { return true; }
  std::shared_ptr<FullScreenAd> createInterstitial() override;
  bool rewardedVideosAvailable() const override { return true; }
  std::shared_ptr<FullScreenAd> createRewardedVideo() override;
  void setCoverListener(std::function<void(bool covering)> listener) override;

  // The overlay clip of an advert on screen (null if it is not shown).
  ClipPtr overlayOf(const SimulatedAd& ad) const;
  // The Back key while a full-screen advert is up belongs to the advert, as on a phone: it
  // closes the advert once it offers its close button (a rewarded video only after its
  // countdown). Returns whether the key was the advert's; if not, the game gets it.
  bool closeOnBack();

 private:
  void present(SimulatedAd& ad) override;
  void withdraw(SimulatedAd& ad) override;
  ClipPtr makeOverlay(SimulatedAd& ad);
  void startCountdown(const ClipPtr& overlay);

  Runtime& runtime_;
  std::shared_ptr<SimulatedAdNetwork> network_;
  std::map<const SimulatedAd*, ClipPtr> overlays_;
  TimerHandle countdown_;  // the rewarded video's
};

}  // namespace kestrove

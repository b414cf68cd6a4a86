#pragma once
// The advertising service of `--no-ads`: not available, so the shell never creates an
// advert and goes on by its own delays.
#include "platform/services/adverts.h"

namespace kestrove {

class NoAdService : public AdService {
 public:
  bool isAvailable() const override { return false; }
  bool supportsAdMob() const override { return false; }
  void setupForAdMob() override {}
  void initialise(std::function<void()>) override {}
  std::shared_ptr<BannerView> createBanner() override { return nullptr; }
  bool interstitialsAvailable() const override { return false; }
  std::shared_ptr<FullScreenAd> createInterstitial() override { return nullptr; }
  bool rewardedVideosAvailable() const override { return false; }
  std::shared_ptr<FullScreenAd> createRewardedVideo() override { return nullptr; }
  void setCoverListener(std::function<void(bool)>) override {}
};

}  // namespace kestrove

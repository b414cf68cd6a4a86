#pragma once
// The advertising service, as the shell uses it: availability, set-up and initialisation,
// one banner view at a time per create call, interstitials and rewarded videos. Every
// notice is delivered on the game thread through Runtime::run (usually from a delay), never
// from inside the call that caused it.
//
// Implementations: none (not available), demo (draws its own overlays above the stage),
// scripted (tests and the replay runner).
#include <functional>
#include <memory>
#include <string>

namespace kestrove {

struct AdListeners {
  std::function<void()> loaded;
  std::function<void(int code)> error;  // load failed, with the service's error code
  std::function<void()> shown;
  std::function<void(int code)> failedToShow;
  std::function<void()> dismissed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void setAdaptiveSize() = 0;
  virtual void placeBottomCentre() = 0;
  virtual void setListeners(AdListeners listeners) = 0;  // loaded and error only
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

// Interstitials and rewarded videos share one shape; a rewarded video is never destroyed
// by the shell.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void setListeners(AdListeners listeners) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isAvailable() const = 0;
  virtual bool supportsAdMob() const = 0;
  virtual void setupForAdMob() = 0;
  virtual void initialise(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<BannerView> createBanner() = 0;  // may be null
  virtual bool interstitialsAvailable() const = 0;
  virtual std::shared_ptr<FullScreenAd> createInterstitial() = 0;
  virtual bool rewardedVideosAvailable() const = 0;
  virtual std::shared_ptr<FullScreenAd> createRewardedVideo() = 0;
  // While a full-screen advert covers the game the app is told it was deactivated, and
  // activated again when the advert closes, as on a phone. The app wires this to its notices.
  virtual void setCoverListener(std::function<void(bool covering)> listener) = 0;
};

}  // namespace kestrove

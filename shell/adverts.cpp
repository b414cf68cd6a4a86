// The advertising controller: one banner, one interstitial and one rewarded video, through
// the platform's advertising service. No advert event drives the flow except the rewarded
// video's shown and dismissed notices; the game moves on by fixed delays after each advert
// moment (PlayGoFun, FinalPlayGoFun) and by the app's activation notices.
#include <iostream>
#include <memory>
#include <string>

#include "shell/main_class.h"
#include "shell/shell_constants.h"

namespace kestrove {

using shell::kExitDialogMs;
using shell::kFallbackMs;
using shell::kFollowUpMs;

namespace {
void trace(const std::string& line) { std::cerr << line << '\n'; }

// Notices of adverts whose events only show in the trace.
AdListeners tracedListeners(const std::string& what) {
  AdListeners listeners;
  listeners.loaded = [what] { trace(what + "_loadedHandler"); };
  listeners.error = [what](int code) { trace(what + "_errorHandler: " + std::to_string(code)); };
  listeners.shown = [what] { trace(what + "_shownHandler"); };
  listeners.failedToShow = [what](int code) {
    trace(what + "_failedToShowHandler: " + std::to_string(code));
  };
  listeners.dismissed = [what] { trace(what + "_dismissedHandler"); };
  return listeners;
}
}  // namespace

bool MainClass::adNetworkReady() const {
  return services_.ads.isAvailable() && services_.ads.supportsAdMob();
}

// Service set-up ---------------------------------------------------------------------------

void MainClass::AdMobExample() {
  if (!adNetworkReady()) {
    trace("advertising service not available");
    return;
  }
  services_.ads.setupForAdMob();
  services_.ads.initialise(bound(&MainClass::initialisedHandler));
}

void MainClass::initialisedHandler() {
  trace("setup complete");
  preloadInterstitialAd();
  preloadRewardAd();
}

// Banner -------------------------------------------------------------------------------------
// Each call makes a new banner; the callers pair it with destroyAd (a hardware key destroys
// it, the exit dialog's "no" creates it again).

void MainClass::banner_new() { createAdView(); }

void MainClass::createAdView() {
  if (!services_.ads.isAvailable()) return;
  std::shared_ptr<BannerView> banner = services_.ads.createBanner();
  if (!banner) {
    trace("FAILED TO CREATE ADVIEW");
    return;
  }
  banner_ = banner;
  ++adCounts_.bannersCreated;
  banner->setAdUnitId(services_.settings.bannerAdUnit);
  banner->setAdaptiveSize();
  banner->placeBottomCentre();
  AdListeners listeners = tracedListeners("banner");
  banner->setListeners({listeners.loaded, listeners.error, {}, {}, {}});
  banner->load();
  banner->show();
}

void MainClass::destroyAd() {
  if (!banner_) return;
  banner_->destroy();
  banner_ = nullptr;
  ++adCounts_.bannersDestroyed;
}

// Interstitial -----------------------------------------------------------------------------

void MainClass::preloadInterstitialAd() { createInterstitial(); }

// A request while an interstitial exists only loads it again.
void MainClass::createInterstitial() {
  if (!services_.ads.isAvailable() || !services_.ads.interstitialsAvailable()) return;
  if (!interstitial_) {
    interstitial_ = services_.ads.createInterstitial();
    if (!interstitial_) return;
    interstitial_->setAdUnitId(services_.settings.interstitialAdUnit);
    interstitial_->setListeners(tracedListeners("interstitial"));
  }
  ++adCounts_.interstitialRequests;
  interstitial_->load();
}

// The follow-ups run 700 ms later whether or not an advert was shown.
void MainClass::showPendingInterstitial() {
  if (!adNetworkReady() || fields_.isBackground || flags_.GAME_DEACTIVE) return;
  if (interstitial_ && interstitial_->isLoaded()) {
    ++adCounts_.interstitialsShown;
    interstitial_->show();
    // The advert stays on screen until the player closes it, even when the game disposes
    // of it meanwhile (deactivation does): keep the object alive until the next show.
    interstitialOnScreen_ = interstitial_;
  }
  fields_.OnAdComplete = true;
  later(kFollowUpMs, [this] {
    PlayGoFun();
    FinalPlayGoFun();
  });
}

void MainClass::disposeInterstitial() {
  fields_.addisposed = true;
  fields_.OnAdComplete = true;
  if (!adNetworkReady() || !interstitial_) return;
  interstitial_->destroy();
  interstitial_ = nullptr;
  ++adCounts_.interstitialsDisposed;
}

void MainClass::InterstitialAdFun() {
  Main_EnabledFunc();
  if (fields_.OnAdComplete) {
    fields_.OnAdComplete = false;
    preloadInterstitialAd();
  }
  if (fields_.addisposed) {
    fields_.addisposed = false;
    preloadInterstitialAd();
  }
}

// Rewarded video -----------------------------------------------------------------------------

void MainClass::preloadRewardAd() {
  if (adNetworkReady()) createRewardAd();
}

// The rewarded video is created once and kept for the run; its shown and dismissed notices
// tell the unlock dialog whether a video is on screen.
void MainClass::createRewardAd() {
  if (!services_.ads.isAvailable() || !services_.ads.rewardedVideosAvailable()) return;
  if (!rewardedVideo_) {
    rewardedVideo_ = services_.ads.createRewardedVideo();
    if (!rewardedVideo_) return;
    AdListeners listeners = tracedListeners("rewardedVideoAd");
    std::weak_ptr<void> alive = lifetime_.weak();
    listeners.shown = [this, alive] {
      if (!alive.expired()) fields_.LevelAdShow = true;
    };
    listeners.dismissed = [this, alive] {
      if (!alive.expired()) fields_.LevelAdShow = false;
    };
    rewardedVideo_->setListeners(listeners);
    rewardedVideo_->setAdUnitId(services_.settings.rewardedAdUnit);
  }
  ++adCounts_.rewardRequests;
  rewardedVideo_->load();
}

void MainClass::showPendingReward() {
  if (!rewardedVideo_) return;
  if (!rewardedVideo_->isLoaded()) {
    trace("rewarded video not loaded");
    return;
  }
  ++adCounts_.rewardsShown;
  rewardedVideo_->show();
}

// Follow-ups of an advert moment ---------------------------------------------------------------

void MainClass::PlayGoFun() {
  // Loader fallback: the play page follows even if the loader stays frozen behind an advert.
  ClipPtr loader = clips_.GAME_MC->findChild("mainloadmc");
  if (screenIs("a1") && flags_.onLoaderStart && loader && loader->currentLabel() == "a4") {
    later(kFallbackMs, [this] {
      fields_.OnAdComplete = false;
      fields_.OnLoaderComplete = false;
      clips_.GAME_MC->gotoAndStop("a2");
    });
  }
  // Exit fallback: the exit dialog follows the exit interstitial.
  if (screenIs("a5") && fields_.ExitAdShow) {
    fields_.ExitAdShow = false;
    fields_.OnAdComplete = false;
    later(kExitDialogMs, bound(&MainClass::ETween1));
  }
}

// Level-end fallback: the final page follows even if the curtain stays frozen behind an
// advert. Setting the final page up twice ends as once, so racing the curtain is harmless.
void MainClass::FinalPlayGoFun() {
  if (!screenIs("a5") || !fields_.FinalAdShow) return;
  later(kFallbackMs, [this] {
    fields_.OnAdComplete = false;
    fields_.OnLoaderComplete = false;
    fields_.FinalAdShow = false;
    if (!screenIs("a5")) return;
    clips_.ADSCLIP->setVisible(false);
    clips_.ADSCLIP->gotoAndStop("a1");
    const int level = flags_.LEVEL_NUM;
    if (std::shared_ptr<LevelController> live = controller(level)) {
      live->REMOVE_LIST();
      live->FINAL_PAGE_FUN();
    }
  });
}

}  // namespace kestrove

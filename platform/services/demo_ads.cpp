/*
 * Shows simulated adverts as clips on the game's own stage. The service creates adverts through a
 * simulated network and hands itself to that network as the presenter, which puts overlays up and
 * takes them down. A map keyed by the advert's address ties each one on show to its clip. A single
 * timer serves the rewarded videos and keeps the close button hidden until the count runs out.
 */
#include "platform/services/demo_ads.h"

#include <string>
#include <utility>

#include "platform/services/demo_ad_content.h"

namespace kestrove {
namespace {

constexpr const char* kCloseKey = "demoAdClose";
constexpr double kBannerWidth = 320;  // the banner symbol is drawn in this box from (0, 0)
constexpr double kBannerHeight = 50;

const char* symbolOf(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return kDemoAdBannerSymbol;
    case AdKind::Interstitial:
      return kDemoAdInterstitialSymbol;
    case AdKind::Rewarded:
      return kDemoAdRewardedSymbol;
  }
  return kDemoAdBannerSymbol;
}

std::string countdownText(int seconds) { return "Reward in " + std::to_string(seconds) + " s"; }

}  // namespace

DemoAdService::DemoAdService(Runtime& runtime)
    : runtime_(runtime),
      network_(std::make_shared<SimulatedAdNetwork>(runtime, static_cast<AdPresenter&>(*this),
                                                    kLoadDelayMs)) {}

DemoAdService::~DemoAdService() {
  // The timer's callback uses this object, so it is cancelled first. The overlays hang on the
  // stage, which would go on showing them if they were not removed here.
  countdown_.cancel();
  for (auto& [ad, overlay] : overlays_) {
    if (Clip* parent = overlay->parent()) parent->removeChild(*overlay);
  }
}

void DemoAdService::initialise(std::function<void()> onComplete) {
  // Held weakly, so a pending delay does not keep the network alive.
  std::weak_ptr<SimulatedAdNetwork> owner = network_;
  runtime_.delay(kLoadDelayMs, std::move(onComplete), owner);
}

std::shared_ptr<BannerView> DemoAdService::createBanner() {
  return network_->create(AdKind::Banner);
}

std::shared_ptr<FullScreenAd> DemoAdService::createInterstitial() {
  return network_->create(AdKind::Interstitial);
}

std::shared_ptr<FullScreenAd> DemoAdService::createRewardedVideo() {
  return network_->create(AdKind::Rewarded);
}

void DemoAdService::setCoverListener(std::function<void(bool covering)> listener) {
  network_->setCoverListener(std::move(listener));
}

ClipPtr DemoAdService::overlayOf(const SimulatedAd& ad) const {
  auto it = overlays_.find(&ad);
  return it == overlays_.end() ? nullptr : it->second;
}

bool DemoAdService::closeOnBack() {
  // close is null both when no advert is up, which returns false, and when the advert has no close
  // button, which returns true without closing anything.
  const SimulatedAd* ad = network_->fullScreenOnScreen();
  ClipPtr overlay = ad ? overlayOf(*ad) : nullptr;
  ClipPtr close = overlay ? overlay->findChild(kDemoAdCloseButton) : nullptr;
  if (!close || !close->visible()) return ad != nullptr;  // still counting: Back does nothing
  return network_->closeFullScreen();
}

ClipPtr DemoAdService::makeOverlay(SimulatedAd& ad) {
  ClipPtr overlay = runtime_.instantiate(symbolOf(ad.kind()));
  if (ClipPtr unit = overlay->findChild(kDemoAdUnitText)) unit->setText(ad.adUnitId());
  if (ad.kind() == AdKind::Banner) {
    const StageInfo& stage = runtime_.library().stage;
    // Centred at the bottom edge: on a 640 by 480 stage the banner goes to x = (640 - 320) / 2 =
    // 160 and y = 480 - 50 = 430.
    overlay->setPosition((stage.width - kBannerWidth) / 2, stage.height - kBannerHeight);
    return overlay;
  }
  if (ClipPtr close = overlay->findChild(kDemoAdCloseButton)) {
    close->setButtonMode(true);
    // The handler lives in the clip and may outlast the service, so it holds the network weakly
    // and a late tap does nothing.
    std::weak_ptr<SimulatedAdNetwork> network = network_;
    close->on(PointerEventType::Tap, kCloseKey, [network](const PointerEvent&) {
      if (auto net = network.lock()) net->closeFullScreen();
    });
  }
  if (ad.kind() == AdKind::Rewarded) startCountdown(overlay);
  return overlay;
}

void DemoAdService::startCountdown(const ClipPtr& overlay) {
  ClipPtr close = overlay->findChild(kDemoAdCloseButton);
  ClipPtr count = overlay->findChild(kDemoAdCountText);
  ClipPtr progress = overlay->findChild(kDemoAdProgress);
  ClipPtr caption = overlay->findChild(kDemoAdCaption);
  // Hiding the button also blocks Back, since closeOnBack tests its visibility.
  if (close) close->setVisible(false);
  if (count) count->setText(countdownText(kRewardSeconds));
  // Shared, so that copies of the callback count down the same number.
  auto left = std::make_shared<int>(kRewardSeconds);
  // One countdown at a time (one full-screen advert at a time); it also stops with the
  // overlay, so a video taken down early stops counting.
  countdown_.cancel();
  countdown_ = runtime_.every(
      1000,
      [this, left, close, count, progress, caption] {
        --*left;
        // Frames count from 1, the frame before any second has passed. With 5 seconds, the first
        // tick leaves 4 and shows frame 2, and the last shows frame 6.
        if (progress) progress->gotoAndStop(kRewardSeconds - *left + 1);
        if (*left > 0) {
          if (count) count->setText(countdownText(*left));
          return;
        }
        if (count) count->setText("Reward earned");
        if (caption) caption->setText("Close the video to go back to the game");
        if (close) close->setVisible(true);
        // Without this the next tick would take the count below zero.
        countdown_.cancel();
      },
      std::weak_ptr<Clip>(overlay));
}

void DemoAdService::present(SimulatedAd& ad) {
  ClipPtr overlay = makeOverlay(ad);
  ClipPtr stage = runtime_.stage();
  stage->addChild(overlay);
  // A banner that arrives while a full-screen advert is up stays beneath it.
  if (ad.kind() == AdKind::Banner) {
    // The new banner has just been added above everything, so the full-screen overlay is raised
    // over it again.
    if (SimulatedAd* cover = network_ ? network_->fullScreenOnScreen() : nullptr) {
      if (ClipPtr top = overlayOf(*cover)) top->bringToFront();
    }
  }
  overlays_[&ad] = overlay;
}

void DemoAdService::withdraw(SimulatedAd& ad) {
  auto it = overlays_.find(&ad);
  // An advert that was never presented, or was already withdrawn, has no entry and needs no work.
  if (it == overlays_.end()) return;
  if (Clip* parent = it->second->parent()) parent->removeChild(*it->second);
  // Only a rewarded video uses the countdown; withdrawing a banner beneath it must leave the count
  // running.
  if (ad.kind() == AdKind::Rewarded) countdown_.cancel();
  // The key is a bare address, so the entry must go before another advert can be created at the
  // same place.
  overlays_.erase(it);
}

}  // namespace kestrove

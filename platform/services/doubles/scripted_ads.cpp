/*
 * Gives tests an advert service that draws nothing: adverts are created and timed by one network
 * object, whose fill flag follows the mode. That network calls back through present and withdraw,
 * which here only count the banners on screen. The full-screen state stays in the network, so
 * close and fullScreenOnScreen ask it.
 */
#include "platform/services/doubles/scripted_ads.h"

#include <utility>

namespace kestrove {

// The network receives this object as its presenter during construction, which works because its
// constructor only stores the reference.
ScriptedAdService::ScriptedAdService(Runtime& runtime, AdMode mode)
    : runtime_(runtime),
      mode_(mode),
      network_(std::make_shared<SimulatedAdNetwork>(runtime, static_cast<AdPresenter&>(*this),
                                                    kLoadDelayMs)) {
  network_->setFills(mode == AdMode::Fill);
}

ScriptedAdService::~ScriptedAdService() = default;

// A load reads the fill flag when it completes, so switching from Fill to None within the 100 ms
// makes a pending load end with the no-fill error.
void ScriptedAdService::setMode(AdMode mode) {
  mode_ = mode;
  network_->setFills(mode == AdMode::Fill);
}

bool ScriptedAdService::close() { return network_->closeFullScreen(); }

std::optional<AdKind> ScriptedAdService::fullScreenOnScreen() const {
  if (const SimulatedAd* ad = network_->fullScreenOnScreen()) return ad->kind();
  return std::nullopt;
}

void ScriptedAdService::initialise(std::function<void()> onComplete) {
  // Availability is tested only here: in None onComplete is never called, but a switch to None
  // during the delay does not stop it.
  if (!isAvailable()) return;
  std::weak_ptr<SimulatedAdNetwork> owner = network_;
  runtime_.delay(
      kLoadDelayMs,
      [this, onComplete = std::move(onComplete)] {
        initialised_ = true;
        if (onComplete) onComplete();
      },
      owner);
}

std::shared_ptr<BannerView> ScriptedAdService::createBanner() {
  if (!isAvailable() || !bannersCreatable_) return nullptr;
  return network_->create(AdKind::Banner);
}

std::shared_ptr<FullScreenAd> ScriptedAdService::createInterstitial() {
  if (!isAvailable()) return nullptr;
  return network_->create(AdKind::Interstitial);
}

std::shared_ptr<FullScreenAd> ScriptedAdService::createRewardedVideo() {
  if (!isAvailable()) return nullptr;
  return network_->create(AdKind::Rewarded);
}

void ScriptedAdService::setCoverListener(std::function<void(bool covering)> listener) {
  network_->setCoverListener(std::move(listener));
}

void ScriptedAdService::present(SimulatedAd& ad) {
  if (ad.kind() == AdKind::Banner) ++bannersOnScreen_;
}

// setPresented ignores repeated states, so each withdraw matches an earlier present and the count
// does not drop below zero.
void ScriptedAdService::withdraw(SimulatedAd& ad) {
  if (ad.kind() == AdKind::Banner) --bannersOnScreen_;
}

std::optional<AdMode> adModeFromName(std::string_view name) {
  if (name == "none") return AdMode::None;
  if (name == "fill") return AdMode::Fill;
  if (name == "nofill") return AdMode::NoFill;
  return std::nullopt;
}

}  // namespace kestrove

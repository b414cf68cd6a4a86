/*
 * Simulates an advert network on the runtime's clock, while a presenter does the actual drawing.
 * The network holds what adverts share: the counts, the fill flag, the cover listener and the one
 * full-screen advert on screen. Adverts refer to it weakly, so once it is gone their calls do
 * nothing. An advert goes from load() through loadFinished() to show(); screen changes pass
 * through setPresented(), and show and dismiss notices are posted to the runtime instead of being
 * called inside the caller.
 */
#include "platform/services/simulated_ads.h"

#include <utility>

namespace kestrove {

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "banner";
}

SimulatedAdNetwork::SimulatedAdNetwork(Runtime& runtime, AdPresenter& presenter, double loadDelayMs)
    : runtime_(runtime), presenter_(presenter), loadDelayMs_(loadDelayMs) {}

std::shared_ptr<SimulatedAd> SimulatedAdNetwork::create(AdKind kind) {
  ++counts_.created[static_cast<int>(kind)];
  // The network has to be owned by a shared_ptr; otherwise weak_from_this() is empty and the
  // advert acts as if the network were gone.
  return std::make_shared<SimulatedAd>(weak_from_this(), kind);
}

void SimulatedAdNetwork::post(std::function<void()> fn, std::weak_ptr<void> owner) {
  runtime_.delay(0, std::move(fn), std::move(owner));
}

void SimulatedAdNetwork::sendCover(bool covering) {
  post(
      [this, covering] {
        if (cover_) cover_(covering);
      },
      weak_from_this());
}

bool SimulatedAdNetwork::closeFullScreen() {
  // Copied first because setPresented(false) clears onScreen_, and the advert is still needed for
  // its dismissed notice.
  SimulatedAd* ad = onScreen_;
  if (!ad) return false;
  ad->setPresented(false);
  ad->notify([](const AdListeners& l) {
    if (l.dismissed) l.dismissed();
  });
  sendCover(false);
  return true;
}

SimulatedAd::SimulatedAd(std::weak_ptr<SimulatedAdNetwork> network, AdKind kind)
    : network_(std::move(network)), kind_(kind) {}

// No dismissed notice is sent from here: weak references to this advert have already expired. The
// cover notice can still go out because it belongs to the network.
SimulatedAd::~SimulatedAd() {
  // Released while on screen: take it down, and give the game back its focus.
  if (presented_) {
    const bool fullScreen = kind_ != AdKind::Banner;
    setPresented(false);
    if (auto net = network_.lock(); net && fullScreen) net->sendCover(false);
  }
}

void SimulatedAd::notify(std::function<void(const AdListeners&)> call) {
  auto net = network_.lock();
  if (!net) return;
  std::weak_ptr<SimulatedAd> weak = weak_from_this();
  net->post(
      [weak, call = std::move(call)] {
        // Checked at delivery, so a destroy() between posting and delivery silences the notice.
        auto self = weak.lock();
        if (self && !self->destroyed_) call(self->listeners_);
      },
      weak);
}

void SimulatedAd::setPresented(bool presented) {
  // Repeats stop here, so the presenter sees present and withdraw strictly in turn.
  if (presented_ == presented) return;
  presented_ = presented;
  auto net = network_.lock();
  if (!net) return;
  const bool fullScreen = kind_ != AdKind::Banner;
  if (presented) {
    if (fullScreen) net->onScreen_ = this;
    net->presenter_.present(*this);
  } else {
    if (fullScreen && net->onScreen_ == this) net->onScreen_ = nullptr;
    net->presenter_.withdraw(*this);
  }
}

void SimulatedAd::load() {
  auto net = network_.lock();
  if (!net || destroyed_) return;
  ++net->counts_.loads[static_cast<int>(kind_)];
  std::weak_ptr<SimulatedAd> weak = weak_from_this();
  // Whether the network fills is decided when the load completes, as a real request's
  // answer comes back then.
  net->runtime_.delay(
      net->loadDelayMs_,
      [weak] {
        // Holding self also keeps the advert alive if a listener drops the game's last reference
        // during the call.
        auto self = weak.lock();
        auto network = self ? self->network_.lock() : nullptr;
        if (self && network && !self->destroyed_) self->loadFinished(network->fills_);
      },
      weak);
}

void SimulatedAd::loadFinished(bool filled) {
  if (!filled) {
    if (listeners_.error) listeners_.error(kNoFillCode);
    return;
  }
  loaded_ = true;
  // A banner shown before its load finished appears now, ahead of the loaded notice.
  if (kind_ == AdKind::Banner && shownBanner_) setPresented(true);
  if (listeners_.loaded) listeners_.loaded();
}

void SimulatedAd::show() {
  auto net = network_.lock();
  if (!net || destroyed_) return;
  if (kind_ == AdKind::Banner) {
    shownBanner_ = true;
    // The request is counted even before the load: show(), load, show() counts 1, but two calls
    // before the load count 2.
    if (!presented_) ++net->counts_.shows[static_cast<int>(kind_)];
    if (loaded_) setPresented(true);
    return;
  }
  // Only one full-screen advert can be up. A loaded one refused for that reason keeps loaded_, so
  // it can be shown later without a new load.
  if (!loaded_ || net->onScreen_) {
    const int code = loaded_ ? kAlreadyShowingCode : kNotReadyCode;
    notify([code](const AdListeners& l) {
      if (l.failedToShow) l.failedToShow(code);
    });
    return;
  }
  ++net->counts_.shows[static_cast<int>(kind_)];
  loaded_ = false;  // an advert is shown once; the next show needs a new load
  setPresented(true);
  net->sendCover(true);
  notify([](const AdListeners& l) {
    if (l.shown) l.shown();
  });
}

void SimulatedAd::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  if (auto net = network_.lock()) ++net->counts_.destroyed[static_cast<int>(kind_)];
  // Only a banner is taken down here; a full-screen advert stays up until closeFullScreen() or its
  // destructor.
  if (kind_ == AdKind::Banner) setPresented(false);
}

}  // namespace kestrove

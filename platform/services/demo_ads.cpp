#include "platform/services/demo_ads.h"

#include <string>
#include <utility>

namespace kestrove {
namespace {

constexpr const char* kBannerSymbol = "DemoAdBanner";
constexpr const char* kInterstitialSymbol = "DemoAdInterstitial";
constexpr const char* kRewardedSymbol = "DemoAdRewarded";
constexpr const char* kCloseButton = "closeBtn";
constexpr const char* kUnitText = "unitTxt";
constexpr const char* kCountText = "countTxt";
constexpr const char* kCloseKey = "demoAdClose";
constexpr double kBannerWidth = 320;  // the banner symbol is drawn in this box from (0, 0)
constexpr double kBannerHeight = 50;

const char* symbolOf(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return kBannerSymbol;
    case AdKind::Interstitial: return kInterstitialSymbol;
    case AdKind::Rewarded: return kRewardedSymbol;
  }
  return kBannerSymbol;
}

std::string countdownText(int seconds) {
  return "Reward in " + std::to_string(seconds) + " s";
}

// Whether `symbol` holds a child instance or text field of that name on some frame.
bool symbolHasChild(const Symbol& symbol, std::string_view name) {
  for (const Layer& layer : symbol.layers) {
    for (const Keyframe& key : layer.keyframes) {
      if ((key.instance && key.instance->name == name) ||
          (key.textField && key.textField->name == name)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

DemoAdService::DemoAdService(Runtime& runtime)
    : runtime_(runtime),
      network_(std::make_shared<SimulatedAdNetwork>(runtime, static_cast<AdPresenter&>(*this), kLoadDelayMs)) {}

DemoAdService::~DemoAdService() {
  for (auto& [ad, overlay] : overlays_) {
    if (Clip* parent = overlay->parent()) parent->removeChild(*overlay);
  }
}

void DemoAdService::initialise(std::function<void()> onComplete) {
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

ClipPtr DemoAdService::makeOverlay(SimulatedAd& ad) {
  ClipPtr overlay = runtime_.instantiate(symbolOf(ad.kind()));
  if (ClipPtr unit = overlay->findChild(kUnitText)) unit->setText(ad.adUnitId());
  if (ad.kind() == AdKind::Banner) {
    const StageInfo& stage = runtime_.library().stage;
    overlay->setPosition((stage.width - kBannerWidth) / 2, stage.height - kBannerHeight);
    return overlay;
  }
  if (ClipPtr close = overlay->findChild(kCloseButton)) {
    close->setButtonMode(true);
    std::weak_ptr<SimulatedAdNetwork> network = network_;
    close->on(PointerEventType::Tap, kCloseKey, [network](const PointerEvent&) {
      if (auto net = network.lock()) net->closeFullScreen();
    });
  }
  if (ad.kind() == AdKind::Rewarded) startCountdown(overlay);
  return overlay;
}

void DemoAdService::startCountdown(const ClipPtr& overlay) {
  ClipPtr close = overlay->findChild(kCloseButton);
  ClipPtr count = overlay->findChild(kCountText);
  if (close) close->setVisible(false);
  if (count) count->setText(countdownText(kRewardSeconds));
  auto left = std::make_shared<int>(kRewardSeconds);
  auto timer = std::make_shared<TimerHandle>();
  // The timer dies with the overlay: a video closed early stops counting.
  *timer = runtime_.every(1000, [left, timer, close, count] {
    --*left;
    if (*left > 0) {
      if (count) count->setText(countdownText(*left));
      return;
    }
    if (count) count->setText("Reward earned");
    if (close) close->setVisible(true);
    timer->cancel();
  }, std::weak_ptr<Clip>(overlay));
}

void DemoAdService::present(SimulatedAd& ad) {
  ClipPtr overlay = makeOverlay(ad);
  ClipPtr stage = runtime_.stage();
  stage->addChild(overlay);
  // A banner that arrives while a full-screen advert is up stays beneath it.
  if (ad.kind() == AdKind::Banner) {
    if (SimulatedAd* cover = network_ ? network_->fullScreenOnScreen() : nullptr) {
      if (ClipPtr top = overlayOf(*cover)) top->bringToFront();
    }
  }
  overlays_[&ad] = overlay;
}

void DemoAdService::withdraw(SimulatedAd& ad) {
  auto it = overlays_.find(&ad);
  if (it == overlays_.end()) return;
  if (Clip* parent = it->second->parent()) parent->removeChild(*it->second);
  overlays_.erase(it);
}

void checkDemoAdContent(ContentCheck& check) {
  struct Need {
    const char* symbol;
    std::vector<const char*> children;
  };
  const Need needs[] = {
      {kBannerSymbol, {kUnitText}},
      {kInterstitialSymbol, {kCloseButton, kUnitText}},
      {kRewardedSymbol, {kCloseButton, kUnitText, kCountText}},
  };
  for (const Need& need : needs) {
    if (!check.requireSymbol(need.symbol)) continue;
    const Symbol& symbol = *check.library().find(need.symbol);
    for (const char* child : need.children) {
      if (!symbolHasChild(symbol, child)) {
        check.fail(std::string(need.symbol) + ": no child \"" + child + "\"");
      }
    }
  }
}

}  // namespace kestrove

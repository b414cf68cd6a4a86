#pragma once
// The advertising service of tests and the replay runner (`ads none`, `ads fill`,
// `ads nofill`, `ads close`). One object whose mode can be switched at any time:
//   None    the service is not available; nothing is created (and adverts made before
//           the switch no longer fill)
//   Fill    loads succeed after kLoadDelayMs of virtual time
//   NoFill  loads fail after kLoadDelayMs with the no-fill error code
// A full-screen advert that is shown covers the game (cover listener true, then the shown
// notice) and stays on screen until close() (the dismissed notice, then cover false).
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/runtime.h"
#include "platform/services/adverts.h"
#include "platform/services/simulated_ads.h"

namespace kestrove {

enum class AdMode { None, Fill, NoFill };

class ScriptedAdService : public AdService, private AdPresenter {
 public:
  static constexpr double kLoadDelayMs = 100;

  explicit ScriptedAdService(Runtime& runtime, AdMode mode = AdMode::None);
  ~ScriptedAdService() override;

  void setMode(AdMode mode);
  AdMode mode() const { return mode_; }
  // Whether createBanner yields a banner (false: it yields none, as on a device that
  // cannot make the view).
  void setBannersCreatable(bool creatable) { bannersCreatable_ = creatable; }
  // Dismisses the full-screen advert on screen; false (and nothing happens) if none is.
  bool close();
  // What covers the game now: Interstitial, Rewarded, or nothing.
  std::optional<AdKind> fullScreenOnScreen() const;
  bool bannerOnScreen() const { return bannersOnScreen_ > 0; }
  bool initialised() const { return initialised_; }
  int created(AdKind kind) const { return network_->counts().created[index(kind)]; }
  int loads(AdKind kind) const { return network_->counts().loads[index(kind)]; }
  int shows(AdKind kind) const { return network_->counts().shows[index(kind)]; }
  int destroyed(AdKind kind) const { return network_->counts().destroyed[index(kind)]; }

  bool isAvailable() const override { return mode_ != AdMode::None; }
  bool supportsAdMob() const override { return isAvailable(); }
  void setupForAdMob() override {}
  void initialise(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> createBanner() override;
  bool interstitialsAvailable() const override { return isAvailable(); }
  std::shared_ptr<FullScreenAd> createInterstitial() override;
  bool rewardedVideosAvailable() const override { return isAvailable(); }
  std::shared_ptr<FullScreenAd> createRewardedVideo() override;
  void setCoverListener(std::function<void(bool covering)> listener) override;

 private:
  static int index(AdKind kind) { return static_cast<int>(kind); }
  void present(SimulatedAd& ad) override;
  void withdraw(SimulatedAd& ad) override;

  Runtime& runtime_;
  AdMode mode_;
  bool bannersCreatable_ = true;
  bool initialised_ = false;
  int bannersOnScreen_ = 0;
  std::shared_ptr<SimulatedAdNetwork> network_;
};

// "none", "fill", "nofill" as the replay runner writes them.
std::optional<AdMode> adModeFromName(std::string_view name);

}  // namespace kestrove

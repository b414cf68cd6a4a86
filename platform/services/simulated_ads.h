#pragma once
// The advert network as the demo and the scripted services play it: adverts that load after
// a short virtual delay (filled or not), full-screen adverts that cover the game until they
// are closed, and every notice delivered later on the game thread through Runtime::delay,
// never from inside the call that caused it.
//
// Notice order of a full-screen advert:
//   load()  -> (after the load delay) loaded, or error(kNoFillCode)
//   show()  -> cover(true) (the game's deactivate), then shown; or failedToShow
//   close   -> dismissed, then cover(false) (the game's activate notices)
// A banner appears once it is both shown and loaded. Destroying an advert silences its
// notices; a full-screen advert already on screen stays there until it is closed.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/runtime.h"
#include "platform/services/adverts.h"

namespace kestrove {

enum class AdKind { Banner, Interstitial, Rewarded };
// "banner", "interstitial", "rewarded"
const char* adKindName(AdKind kind);
inline constexpr int kAdKinds = 3;
inline constexpr int kNoFillCode = 3;          // the network had no advert to offer
inline constexpr int kAlreadyShowingCode = 1;  // another full-screen advert is on screen
inline constexpr int kNotReadyCode = 4;        // shown before it loaded

class SimulatedAd;

// Puts adverts on screen and takes them off; the demo draws overlays, the double only
// remembers.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void present(SimulatedAd& ad) = 0;
  virtual void withdraw(SimulatedAd& ad) = 0;
};

struct AdCounts {
  std::array<int, kAdKinds> created{}, loads{}, shows{}, destroyed{};
};

class SimulatedAdNetwork : public std::enable_shared_from_this<SimulatedAdNetwork> {
 public:
  SimulatedAdNetwork(Runtime& runtime, AdPresenter& presenter, double loadDelayMs);

  std::shared_ptr<SimulatedAd> create(AdKind kind);
  void setFills(bool fills) { fills_ = fills; }
  bool fills() const { return fills_; }
  void setCoverListener(std::function<void(bool)> listener) { cover_ = std::move(listener); }
  // Closes the full-screen advert on screen, as its close button does; false if none.
  bool closeFullScreen();
  SimulatedAd* fullScreenOnScreen() const { return onScreen_; }
  const AdCounts& counts() const { return counts_; }
  Runtime& runtime() { return runtime_; }
  double loadDelayMs() const { return loadDelayMs_; }

 private:
  friend class SimulatedAd;
  void post(std::function<void()> fn, std::weak_ptr<void> owner);
  void sendCover(bool covering);

  Runtime& runtime_;
  AdPresenter& presenter_;
  double loadDelayMs_;
  bool fills_ = true;
  std::function<void(bool)> cover_;
  SimulatedAd* onScreen_ = nullptr;
  AdCounts counts_;
};

// One advert; a banner view or a full-screen advert by its kind.
class SimulatedAd final : public BannerView,
                          public FullScreenAd,
                          public std::enable_shared_from_this<SimulatedAd> {
 public:
  SimulatedAd(std::weak_ptr<SimulatedAdNetwork> network, AdKind kind);
  ~SimulatedAd() override;

  void setAdUnitId(const std::string& id) override { adUnit_ = id; }
  void setAdaptiveSize() override { adaptive_ = true; }
  void placeBottomCentre() override { bottomCentre_ = true; }
  void setListeners(AdListeners listeners) override { listeners_ = std::move(listeners); }
  void load() override;
  bool isLoaded() const override { return loaded_ && !destroyed_; }
  void show() override;
  void destroy() override;

  AdKind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnit_; }
  bool adaptiveSize() const { return adaptive_; }
  bool bottomCentre() const { return bottomCentre_; }
  bool destroyed() const { return destroyed_; }
  bool presented() const { return presented_; }

 private:
  friend class SimulatedAdNetwork;
  void loadFinished(bool filled);
  // Calls one listener later, unless the advert has been destroyed or released by then.
  void notify(std::function<void(const AdListeners&)> call);
  void setPresented(bool presented);

  std::weak_ptr<SimulatedAdNetwork> network_;
  AdKind kind_;
  std::string adUnit_;
  bool adaptive_ = false, bottomCentre_ = false;
  AdListeners listeners_;
  bool loaded_ = false, destroyed_ = false, shownBanner_ = false, presented_ = false;
};

}  // namespace kestrove

#pragma once
// The services of one run on a real platform: the storage it is given, the platform's own
// sound behind the player's on/off switch, browser, network, host and announcer, and the
// demo adverts unless they are turned off. The window and the browser page differ only in
// the platform's types.
#include <memory>
#include <utility>

#include "app/game.h"
#include "platform/services/demo_ads.h"
#include "platform/services/no_ads.h"
#include "platform/services/sound_switch.h"

namespace kestrove {

template <typename Sound, typename Browser, typename Network, typename Host, typename Announcer>
class PlatformServices : public RunServices {
 public:
  // The browser is made from `browserArgs` followed by the content folder (the pages it may
  // open lie in it).
  template <typename... BrowserArgs>
  PlatformServices(Runtime& runtime, const GameContent& content, Storage& storage, bool noAds,
                   bool muteThisRun, BrowserArgs&&... browserArgs)
      : sound_(content.library->sounds),
        switch_(sound_, storage, content.settings.muted, muteThisRun),
        browser_(std::forward<BrowserArgs>(browserArgs)..., content.dir),
        ads_(makeAds(runtime, noAds)),
        services_{storage, switch_, browser_,         network_,
                  *ads_,   host_,   content.settings, announcer_} {}

  const Services& services() const override { return services_; }
  Network& network() { return network_; }
  Host& host() { return host_; }
  Sound& platformSound() { return sound_; }
  SoundSwitch& soundSwitch() { return switch_; }
  // Back closes a demo full-screen advert that covers the game, as on a phone; then the key
  // is the advert's and the game never sees it.
  bool advertTakesBack() { return demo_ && demo_->closeOnBack(); }

 private:
  std::unique_ptr<AdService> makeAds(Runtime& runtime, bool noAds) {
    if (noAds) return std::make_unique<NoAdService>();
    auto demo = std::make_unique<DemoAdService>(runtime);
    demo_ = demo.get();
    return demo;
  }

  DemoAdService* demo_ = nullptr;  // set by makeAds, so declared before ads_
  Sound sound_;
  SoundSwitch switch_;
  Browser browser_;
  Network network_;
  std::unique_ptr<AdService> ads_;
  Host host_;
  Announcer announcer_;
  Services services_;
};

}  // namespace kestrove

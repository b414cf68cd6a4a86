// The game on a web page: the content the page wrote into /content, the browser's services
// (localStorage saves, Web Audio, tabs, the online state, the demo adverts unless the page
// was opened with ?ads=none) and the canvas renderer. The page drives it: each event and
// each animation frame calls one of the kst_* functions below, and kst_frame says when the
// game next needs a frame, so a still screen costs nothing.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/frontend/pointer_router.h"
#include "app/frontend/stage_fit.h"
#include "app/game.h"
#include "platform/content/content_pack.h"
#include "platform/render/region.h"
#include "platform/services/demo_ads.h"
#include "platform/services/no_ads.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/local_storage.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_host.h"
#include "platform/web/web_network.h"
#include "platform/web/web_sound.h"

#ifndef KESTROVE_VERSION
#define KESTROVE_VERSION "0.0.0"
#endif

extern "C" void kst_storage_persist();

namespace kestrove {
namespace {

constexpr const char* kContentDir = "/content";
constexpr const char* kFontMetrics = "/content/font-metrics.json";
// After a stall (the tab in the background, a slow phone) the game catches up at most this
// much; beyond it the game's clock falls behind the page's instead of racing.
constexpr double kMaxCatchUpMs = 250;

// The content pack the page was built with, else (a page laid out by hand) the JSON itself.
GameContent loadPageContent() {
  std::ifstream in(std::string(kContentDir) + "/" + kContentPackName, std::ios::binary);
  if (!in) return loadGameContent(kContentDir);
  // In one read: a character at a time costs more than unpacking.
  std::string pack(std::filesystem::file_size(std::string(kContentDir) + "/" + kContentPackName),
                   '\0');
  if (!in.read(pack.data(), static_cast<std::streamsize>(pack.size())))
    throw std::runtime_error(std::string("cannot read the content pack in ") + kContentDir);
  return gameContentWith(kContentDir, unpackLibrary(pack, kContentDir));
}

class PageServices : public RunServices {
 public:
  PageServices(Runtime& runtime, const GameContent& content, Storage& storage, bool noAds)
      : sound_(content.library->sounds),
        browser_(content.dir),
        ads_(makeAds(runtime, noAds)),
        services_{storage, sound_, browser_, network_, *ads_, host_, content.settings} {}

  const Services& services() const override { return services_; }
  BrowserNetwork& network() { return network_; }
  PageHost& host() { return host_; }
  // Back closes a demo full-screen advert that covers the game, as on a phone.
  bool advertTakesBack() { return demo_ && demo_->closeOnBack(); }

 private:
  std::unique_ptr<AdService> makeAds(Runtime& runtime, bool noAds) {
    if (noAds) return std::make_unique<NoAdService>();
    auto demo = std::make_unique<DemoAdService>(runtime);
    demo_ = demo.get();
    return demo;
  }

  DemoAdService* demo_ = nullptr;  // set by makeAds, so declared before ads_
  WebAudioSound sound_;
  TabBrowser browser_;
  BrowserNetwork network_;
  std::unique_ptr<AdService> ads_;
  PageHost host_;
  Services services_;
};

class PageGame {
 public:
  PageGame(GameContent content, bool noAds)
      : content_(std::move(content)), storage_(KESTROVE_VERSION) {
    game_ = std::make_unique<Game>(
        content_,
        [&](Runtime& runtime) {
          auto services = std::make_unique<PageServices>(runtime, content_, storage_, noAds);
          services_ = services.get();
          return services;
        },
        false);
    renderer_ = std::make_unique<CanvasRenderer>(*content_.library, kFontMetrics);
    stage_ = {static_cast<int>(content_.library->stage.width),
              static_cast<int>(content_.library->stage.height)};
  }

  // One animation frame at page time `nowMs`: the game's clock brought up to it and what
  // changed drawn. Returns the milliseconds until the game needs the next, or -1 for none.
  double frame(double nowMs) {
    if (done()) return -1;
    if (!wallStart_) {
      wallStart_ = nowMs;
      virtualStart_ = game_->runtime().nowMs();
    }
    Runtime& runtime = game_->runtime();
    runtime.advanceTo(virtualTarget(nowMs));
    if (done()) return -1;
    if (runtime.revision() != shownRevision_ && visible_) {
      shownRevision_ = runtime.revision();
      if (!renderer_->render(*runtime.stage()).empty()) ++framesRendered_;
    }
    const auto next = runtime.nextWakeMs();
    if (!next) return -1;
    return std::max(0.0, *next - (virtualStart_ + nowMs - *wallStart_));
  }

  void resize(int width, int height) {
    output_ = {width, height};
    renderer_->setOutputSize(width, height);
    shownRevision_ = ~uint64_t{0};
  }

  // `action` 0 down, 1 move, 2 up, 3 cancel; `finger` tells a touch from the mouse; x and y
  // are the canvas's device pixels.
  void pointer(int action, bool finger, int id, double x, double y) {
    if (done()) return;
    const PointerSource source = finger ? PointerSource::Finger : PointerSource::Mouse;
    const Point stage = windowToStage({x, y}, output_, stage_);
    std::optional<PointerStep> step;
    switch (action) {
      case 0:
        step = router_.down(source, id, stage);
        break;
      case 1:
        step = router_.move(source, id, stage);
        break;
      case 2:
        step = router_.up(source, id, stage);
        break;
      default:
        step = router_.cancel();
        break;
    }
    if (!step) return;
    Runtime& runtime = game_->runtime();
    if (step->action == PointerAction::Down) runtime.pointerDown(step->stage);
    if (step->action == PointerAction::Move) runtime.pointerMove(step->stage);
    if (step->action == PointerAction::Up) runtime.pointerUp(step->stage);
  }

  void key(HardwareKey key) {
    AppNotices& notices = game_->notices();
    if (done() || !notices.key) return;
    if (key == HardwareKey::Back && services_->advertTakesBack()) return;
    deliver([&] { notices.key(key); });
  }

  // The page went to the background (hidden, or left) or came back.
  void setActive(bool active) {
    visible_ = active;
    if (done() || active == active_) return;
    active_ = active;
    AppNotices& notices = game_->notices();
    if (active) {
      if (notices.activate) deliver(notices.activate);
      if (notices.stageActivate) deliver(notices.stageActivate);
      shownRevision_ = ~uint64_t{0};
      return;
    }
    // A press held as the page went away is released, so no drag hangs.
    pointer(3, false, 0, 0, 0);
    if (notices.deactivate) deliver(notices.deactivate);
  }

  void networkChanged() {
    if (done()) return;
    deliver([this] { services_->network().notifyChanged(); });
  }

  long long framesRendered() const { return framesRendered_; }
  // Whether anything plays, tweens or waits for a one-shot delay (as the replay runner's
  // settle judges it); repeating timers do not count.
  bool busy() const { return !game_->runtime().busyReasons().empty(); }

 private:
  bool done() const { return services_->host().quitRequested(); }
  void deliver(const std::function<void()>& notice) { game_->runtime().run(notice); }

  double virtualTarget(double nowMs) {
    double target = virtualStart_ + nowMs - *wallStart_;
    const auto next = game_->runtime().nextWakeMs();
    if (next && target - *next > kMaxCatchUpMs) {
      virtualStart_ -= target - *next - kMaxCatchUpMs;
      target = *next + kMaxCatchUpMs;
    }
    return target;
  }

  GameContent content_;
  LocalStorage storage_;
  PageServices* services_ = nullptr;
  std::unique_ptr<Game> game_;
  std::unique_ptr<CanvasRenderer> renderer_;
  PointerRouter router_;
  WindowSize stage_, output_{1, 1};
  std::optional<double> wallStart_;
  double virtualStart_ = 0;
  uint64_t shownRevision_ = ~uint64_t{0};
  bool active_ = true, visible_ = true;
  long long framesRendered_ = 0;
};

// The page's one game; it lives as long as the page.
PageGame* page = nullptr;

}  // namespace
}  // namespace kestrove

using kestrove::page;

extern "C" {
EMSCRIPTEN_KEEPALIVE double kst_frame(double nowMs) { return page ? page->frame(nowMs) : -1; }
EMSCRIPTEN_KEEPALIVE void kst_resize(int width, int height) {
  if (page) page->resize(width, height);
}
EMSCRIPTEN_KEEPALIVE void kst_pointer(int action, int finger, int id, double x, double y) {
  if (page) page->pointer(action, finger != 0, id, x, y);
}
// 0 Back, 1 Menu, 2 Search.
EMSCRIPTEN_KEEPALIVE void kst_key(int key) {
  using kestrove::HardwareKey;
  if (page && key >= 0 && key <= 2)
    page->key(key == 0 ? HardwareKey::Back : key == 1 ? HardwareKey::Menu : HardwareKey::Search);
}
EMSCRIPTEN_KEEPALIVE void kst_active(int active) {
  if (page) page->setActive(active != 0);
}
EMSCRIPTEN_KEEPALIVE void kst_network_changed() {
  if (page) page->networkChanged();
}
EMSCRIPTEN_KEEPALIVE int kst_busy() { return page && page->busy() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double kst_frames_rendered() {
  return page ? static_cast<double>(page->framesRendered()) : 0;
}
}

// Arguments from the page: --no-ads. Returns 0 once the game runs; the page then drives it.
int main(int argc, char** argv) {
  using namespace kestrove;
  bool noAds = false;
  for (int i = 1; i < argc; ++i) noAds = noAds || std::string_view(argv[i]) == "--no-ads";
  kst_storage_persist();
  try {
    page = new PageGame(loadPageContent(), noAds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove: the game did not start: %s\n", e.what());
    return 1;
  }
  return 0;
}

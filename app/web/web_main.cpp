// The game on a web page: the content the page wrote into /content, the browser's services
// (localStorage saves, Web Audio, tabs, the online state, the demo adverts unless the page
// was opened with ?ads=none) and the canvas renderer. The page drives it: each event and
// each animation frame calls one of the kst_* functions below, and kst_frame says when the
// game next needs a frame, so a still screen costs nothing. The content pack's parts and the
// levels' facts are read as the game first needs them, and the rest while the page is idle
// (kst_read_next); while it is idle, the screens the game may show next are drawn ahead too
// (kst_draw_ahead), as the window draws them. The levels' art and facts arrive after the first
// frame: the page writes them into /content and calls kst_levels_arrived, holding the player's
// input until then.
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
#include "app/platform_services.h"
#include "platform/content/content_pack.h"
#include "platform/render/draw_ahead.h"
#include "platform/render/region.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/local_storage.h"
#include "platform/web/web_announcer.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_host.h"
#include "platform/web/web_network.h"
#include "platform/web/web_sound.h"

#ifndef KESTROVE_VERSION
#define KESTROVE_VERSION "0.0.0"
#endif

extern "C" void kst_storage_persist();
extern "C" void kst_show_failure(const char* reason);

namespace kestrove {
namespace {

constexpr const char* kContentDir = "/content";
constexpr const char* kFontMetrics = "/content/font-metrics.json";
// After a stall (the tab in the background, a slow phone) the game catches up at most this
// much; beyond it the game's clock falls behind the page's instead of racing.
constexpr double kMaxCatchUpMs = 250;
// Rasters are drawn ahead only when nothing is due for at least this long, as in the window.
constexpr double kIdleForDrawAheadMs = 40;

std::string packPath(const char* name) { return std::string(kContentDir) + "/" + name; }

std::string readPackFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("no " + file + " (the page is built by scripts/build-web.sh)");
  // In one read: a character at a time costs more than unpacking.
  std::string pack(std::filesystem::file_size(file), '\0');
  if (!in.read(pack.data(), static_cast<std::streamsize>(pack.size())))
    throw std::runtime_error("cannot read " + file);
  return pack;
}

// The content pack's head the page was built with, its symbols left to be read as they are
// needed, as are the levels' facts files.
// The page reads no content JSON itself (the pack's writer has checked it): leaving the JSON
// loader out keeps the program smaller and quicker to compile.
GameContent loadPageContent() {
  const std::string file = packPath(kContentPackName);
  return gameContentWith(kContentDir, openLibrary(readPackFile(file), kContentDir, file),
                         LevelsRead::OnEntry);
}

using PageServices =
    PlatformServices<WebAudioSound, TabBrowser, BrowserNetwork, PageHost, LiveRegionAnnouncer>;

class PageGame {
 public:
  PageGame(GameContent content, bool noAds)
      : content_(std::move(content)), storage_(KESTROVE_VERSION) {
    game_ = std::make_unique<Game>(
        content_,
        [&](Runtime& runtime) {
          auto services = std::make_unique<PageServices>(runtime, content_, storage_, noAds, false);
          services_ = services.get();
          return services;
        },
        false);
    renderer_ = std::make_unique<CanvasRenderer>(*content_.library, kFontMetrics);
    drawAhead_ = std::make_unique<DrawAhead>(*renderer_);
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
      if (!renderer_->render(*runtime.stage()).empty()) {
        ++framesRendered_;
        drawAhead_->frameDrawn(renderer_->newScene());
      }
    }
    const auto next = runtime.nextWakeMs();
    if (!next) return -1;
    return std::max(0.0, *next - (virtualStart_ + nowMs - *wallStart_));
  }

  // Draws ahead for about `budgetMs` (at least one raster) if nothing is due soon. Returns
  // whether more is left.
  bool drawAhead(double nowMs, double budgetMs) {
    if (done() || !visible_ || !wallStart_) return false;
    const auto next = game_->runtime().nextWakeMs();
    if (next && *next - (virtualStart_ + nowMs - *wallStart_) < kIdleForDrawAheadMs) return false;
    const double until = emscripten_get_now() + budgetMs;
    do {
      if (!drawAhead_->step(game_->runtime())) return false;
    } while (emscripten_get_now() < until);
    return true;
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

  void toggleSound() {
    if (!done()) services_->soundSwitch().toggle();
  }
  void soundsArrived() { services_->platformSound().load(); }

  void networkChanged() {
    if (done()) return;
    deliver([this] { services_->network().notifyChanged(); });
  }

  // The pack's later file (the levels' art) is in /content: checked whole, and attached.
  void levelsArrived() {
    const std::string file = packPath(kLevelsPackName);
    attachLaterParts(*content_.library, readPackFile(file), file);
  }

  // Reads one more part of the content still packed, or else one more level's facts; false
  // once none is left.
  bool readNextPart() { return kestrove::readNextPart(content_); }

  long long framesRendered() const { return framesRendered_; }
  double keptLayerBytes() const { return static_cast<double>(renderer_->keptLayerBytes()); }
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
  std::unique_ptr<DrawAhead> drawAhead_;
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

// `step` on the game, if it runs. A fault met on the way (a part of the content pack that
// does not read) stops the game with the reason shown on the page: its state is left
// half-changed, so nothing more reaches it.
template <typename Step>
void guarded(Step&& step) {
  if (!page) return;
  try {
    step(*page);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove: the game stopped: %s\n", e.what());
    page = nullptr;
    kst_show_failure(e.what());
  }
}

}  // namespace
}  // namespace kestrove

using kestrove::guarded;
using kestrove::PageGame;

extern "C" {
EMSCRIPTEN_KEEPALIVE double kst_frame(double nowMs) {
  double next = -1;
  guarded([&](PageGame& game) { next = game.frame(nowMs); });
  return next;
}
EMSCRIPTEN_KEEPALIVE void kst_resize(int width, int height) {
  guarded([&](PageGame& game) { game.resize(width, height); });
}
EMSCRIPTEN_KEEPALIVE void kst_pointer(int action, int finger, int id, double x, double y) {
  guarded([&](PageGame& game) { game.pointer(action, finger != 0, id, x, y); });
}
// 0 Back, 1 Menu, 2 Search.
EMSCRIPTEN_KEEPALIVE void kst_key(int key) {
  using kestrove::HardwareKey;
  if (key < 0 || key > 2) return;
  const HardwareKey hardware = key == 0   ? HardwareKey::Back
                               : key == 1 ? HardwareKey::Menu
                                          : HardwareKey::Search;
  guarded([&](PageGame& game) { game.key(hardware); });
}
EMSCRIPTEN_KEEPALIVE void kst_active(int active) {
  guarded([&](PageGame& game) { game.setActive(active != 0); });
}
// The page has written the sounds' files (after the first frame).
EMSCRIPTEN_KEEPALIVE void kst_sounds_arrived() {
  guarded([&](PageGame& game) { game.soundsArrived(); });
}
// The M key: sound off and on, the choice kept in local storage.
EMSCRIPTEN_KEEPALIVE void kst_mute_key() {
  guarded([&](PageGame& game) { game.toggleSound(); });
}
EMSCRIPTEN_KEEPALIVE void kst_network_changed() {
  guarded([&](PageGame& game) { game.networkChanged(); });
}
EMSCRIPTEN_KEEPALIVE void kst_levels_arrived() {
  guarded([](PageGame& game) { game.levelsArrived(); });
}
// 1 if a part of the content was read (more may be left), 0 once none is left.
EMSCRIPTEN_KEEPALIVE int kst_read_next() {
  int read = 0;
  guarded([&](PageGame& game) { read = game.readNextPart() ? 1 : 0; });
  return read;
}
// 1 if there is more to draw ahead once the page is idle again, 0 if not (or not now).
EMSCRIPTEN_KEEPALIVE int kst_draw_ahead(double nowMs, double budgetMs) {
  int more = 0;
  guarded([&](PageGame& game) { more = game.drawAhead(nowMs, budgetMs) ? 1 : 0; });
  return more;
}
EMSCRIPTEN_KEEPALIVE int kst_busy() {
  int busy = 0;
  guarded([&](PageGame& game) { busy = game.busy() ? 1 : 0; });
  return busy;
}
EMSCRIPTEN_KEEPALIVE double kst_kept_layer_bytes() {
  return kestrove::page ? kestrove::page->keptLayerBytes() : 0;
}
EMSCRIPTEN_KEEPALIVE double kst_frames_rendered() {
  return kestrove::page ? static_cast<double>(kestrove::page->framesRendered()) : 0;
}
}

// Arguments from the page: --no-ads. Returns 0 once the game runs; the page then drives it.
int main(int argc, char** argv) {
  using namespace kestrove;
  bool noAds = false;
  for (int i = 1; i < argc; ++i) noAds = noAds || std::string_view(argv[i]) == "--no-ads";
  kst_storage_persist();
  try {
    kestrove::page = new PageGame(loadPageContent(), noAds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove: the game did not start: %s\n", e.what());
    kst_show_failure(e.what());
    return 1;
  }
  return 0;
}

// The game in its window: the real services (SQLite save records, SDL_mixer sound, the
// xdg-open browser, getifaddrs network information, the demo adverts unless --no-ads) and the
// SDL frontend's loop.
#include <iostream>

#include "app/content_location.h"
#include "app/frontend/frontend.h"
#include "app/game.h"
#include "app/modes.h"
#include "app/platform_services.h"
#include "app/save_storage.h"
#include "platform/base/printable_text.h"
#include "platform/content/loader.h"
#include "platform/sdl/sdl_app_platform.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/services/ifaddrs_network.h"
#include "platform/services/save_location.h"
#include "platform/services/xdg_browser.h"

namespace kestrove {
using DesktopServices =
    PlatformServices<SdlSound, XdgOpenBrowser, IfaddrsNetwork, SdlAppPlatform, SilentAnnouncer>;

int runWindow(const Options& options) {
  const auto startedAt = std::chrono::steady_clock::now();
  GameContent content;
  std::unique_ptr<Storage> storage;
  try {
    // The levels are read after the first frame: the title shows without waiting for them.
    content = loadGameContent(findContentDir(options.contentDir), LevelsRead::OnEntry);
    storage = openSaveStorage(options.saveDir ? *options.saveDir : defaultSaveDirectory());
  } catch (const std::exception& e) {
    std::cerr << "kestrove: " << printableLines(e.what()) << "\n";
    return 1;
  }

  DesktopServices* desktop = nullptr;
  std::unique_ptr<Game> game;
  try {
    game = std::make_unique<Game>(
        content,
        [&](Runtime& runtime) {
          auto services = std::make_unique<DesktopServices>(
              runtime, content, *storage, options.noAds, options.mute, "xdg-open");
          desktop = services.get();
          return services;
        },
        false);
  } catch (const std::exception& e) {
    std::cerr << "kestrove: the game did not start: " << printableLines(e.what()) << "\n";
    return 1;
  }

  FrontendOptions frontend;
  frontend.fullscreen = options.fullscreen;
  if (options.size) {
    frontend.width = options.size->width;
    frontend.height = options.size->height;
  }
  frontend.stats = options.stats;
  frontend.startedAt = startedAt;

  FrontendHooks hooks;
  hooks.runtime = &game->runtime();
  hooks.notices = game->notices();
  if (auto gameKey = hooks.notices.key) {
    hooks.notices.key = [desktop, gameKey](HardwareKey key) {
      if (key == HardwareKey::Back && desktop->advertTakesBack()) return;
      gameKey(key);
    };
  }
  // Network notices run as one callback, so the frame actions they cause run after them.
  Runtime& runtime = game->runtime();
  hooks.poll = [desktop, &runtime] {
    runtime.run([desktop] { desktop->network().poll(); });
    desktop->platformSound().rest();
  };
  hooks.quitRequested = [desktop] { return desktop->host().quitRequested(); };
  hooks.muteKey = [desktop] { desktop->soundSwitch().toggle(); };
  hooks.idle = [&content] { return readNextPart(content); };
  // A level's content read late that does not read stops the game as it would at start.
  try {
    return runSdlFrontend(frontend, hooks);
  } catch (const ContentError& e) {
    std::cerr << "kestrove: " << printableLines(e.what()) << "\n";
  } catch (const LevelFactsError& e) {
    std::cerr << "kestrove: " << printableLines(e.what()) << "\n";
  }
  return 1;
}

}  // namespace kestrove

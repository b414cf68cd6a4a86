#pragma once
// The desktop window: an SDL2 window showing the stage, rendered by the cairo renderer at
// the window's own resolution and stretched exactly to it (both directions, anchored
// top-left). The frontend owns the event loop: it turns mouse and touch into stage pointer
// events (motion coalesced to one move per tick), window focus into the app's notices, and
// the hardware keys into key notices, and advances the runtime's clock with the wall clock,
// one tick per frame drawn (FramePacer). It renders only when the tree changed, draws still
// parts ahead into kept rasters while nothing is due, and sleeps in the event wait
// otherwise.
//
// Keys: Escape, Backspace and AC Back are Back; Menu (Application) and F1 are Menu; F3 and
// AC Search are Search. Each is delivered to the game only (its default action is
// suppressed). F11 toggles fullscreen; M turns sound off and on. Closing the window sends
// the deactivate notice (so a running level is saved) and ends the loop.
#include <chrono>
#include <functional>
#include <optional>

#include "platform/display/runtime.h"
#include "platform/services/app_platform.h"

namespace kestrove {

struct FrontendOptions {
  bool fullscreen = false;
  // The window's client size; by default the largest 5:3 size that fits the desktop.
  std::optional<int> width, height;
  // On exit, print frames rendered, pixels uploaded and the time to the first frame shown
  // on standard error (the command line's `--stats`).
  bool stats = false;
  // Counted from here for "time to the first frame"; main() sets it as it starts.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

struct FrontendHooks {
  Runtime* runtime = nullptr;  // started already (main timeline created)
  // Activation, deactivation and keys; each is called inside Runtime::run. Empty
  // functions are skipped.
  AppNotices notices;
  // Called once per loop iteration (for example NetworkInfo::poll); the frontend wakes at
  // least every `pollIntervalMs` while idle so that it runs.
  std::function<void()> poll;
  int pollIntervalMs = 1000;
  // The game asked to quit (AppPlatform::quitRequested); checked after every callback.
  std::function<bool()> quitRequested;
  // The M key: sound off and on. The game never sees the key.
  std::function<void()> muteKey;
  // Work left for when nothing is due, one piece per call, after the first frame and before
  // drawing ahead (the content not read at start); false once none is left.
  std::function<bool()> idle;
};

// Opens the window, runs until the game quits or the window is closed, and returns the
// process exit status (0, or 1 after printing why the window could not be opened).
int runSdlFrontend(const FrontendOptions& options, FrontendHooks& hooks);

}  // namespace kestrove

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/frontend/frontend.h"
#include "app/frontend/hover.h"
#include "app/frontend/key_map.h"
#include "app/frontend/pointer_router.h"
#include "app/frontend/sdl_window.h"
#include "app/frontend/stage_fit.h"
#include "platform/display/frame_pacer.h"
#include "platform/render/draw_ahead.h"
#include "platform/render/stage_renderer.h"

namespace kestrove {

namespace {

using Clock = std::chrono::steady_clock;

// Room left for the title bar when the window is sized to fit the desktop.
constexpr int kDecorationHeight = 48;
// Rasters are drawn ahead only when nothing is due for at least this long.
constexpr double kIdleForPrepareMs = 40;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

class FrontendLoop {
 public:
  FrontendLoop(const FrontendOptions& options, FrontendHooks& hooks, SdlWindow& window)
      : options_(options),
        hooks_(hooks),
        runtime_(*hooks.runtime),
        window_(window),
        renderer_(runtime_.library()),
        pacer_(runtime_),
        stage_{static_cast<int>(runtime_.library().stage.width),
               static_cast<int>(runtime_.library().stage.height)},
        wallStart_(Clock::now()) {}

  // One frame per pass: the events so far, at most one tick, and the frame it changed.
  void run() {
    while (!done_) {
      SDL_Event event;
      while (!done_ && SDL_PollEvent(&event)) handle(event);
      if (done_) break;
      if (hooks_.poll) hooks_.poll();
      flushMove();
      const bool ticked = pacer_.step(msSince(wallStart_));
      checkQuit();
      if (done_) break;
      drawIfChanged();
      if (ticked || mouseMoved_) updateCursor();
      const int wait = waitMs();
      const bool more =
          wait >= kIdleForPrepareMs && (idleWork() || (!window_.hidden() && drawAhead()));
      if (SDL_WaitEventTimeout(&event, more ? 0 : waitMs())) handle(event);
    }
    if (options_.stats) printStats();
  }

 private:
  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        // Closing the window is quitting: the game hears it go to the background first,
        // so a level in play is saved.
        setActive(false);
        done_ = true;
        break;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) {
          window_.toggleFullscreen();
        } else if (e.key.keysym.sym == SDLK_m) {
          if (hooks_.muteKey) hooks_.muteKey();
        } else if (const auto key = hardwareKeyFor(e.key.keysym.sym); key && hooks_.notices.key) {
          deliver([&] { hooks_.notices.key(*key); });
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          flushMove();
          pointer(router_.down(PointerSource::Mouse, 0, mouseToStage(e.button.x, e.button.y)));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          flushMove();
          pointer(router_.up(PointerSource::Mouse, 0, mouseToStage(e.button.x, e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          mouse_ = mouseToStage(e.motion.x, e.motion.y);
          mouseMoved_ = true;
          // Only the last position before the next tick matters.
          if (const auto step = router_.move(PointerSource::Mouse, 0, mouse_)) pendingMove_ = step;
        }
        break;
      case SDL_FINGERDOWN:
        flushMove();
        pointer(router_.down(PointerSource::Finger, e.tfinger.fingerId, fingerToStage(e.tfinger)));
        break;
      case SDL_FINGERMOTION:
        if (const auto step =
                router_.move(PointerSource::Finger, e.tfinger.fingerId, fingerToStage(e.tfinger)))
          pendingMove_ = step;
        break;
      case SDL_FINGERUP:
        flushMove();
        pointer(router_.up(PointerSource::Finger, e.tfinger.fingerId, fingerToStage(e.tfinger)));
        break;
      default:
        break;
    }
  }

  void windowEvent(const SDL_WindowEvent& w) {
    if (w.windowID != window_.id()) return;
    switch (w.event) {
      case SDL_WINDOWEVENT_EXPOSED:
        window_.showAllNext();
        exposed_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
      default:
        break;
    }
  }

  void setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
      SDL_DisableScreenSaver();
      if (hooks_.notices.activate) deliver(hooks_.notices.activate);
      if (hooks_.notices.stageActivate) deliver(hooks_.notices.stageActivate);
    } else {
      // A press held while the window lost the pointer is released, so no drag hangs.
      pointer(router_.cancel());
      if (hooks_.notices.deactivate) deliver(hooks_.notices.deactivate);
    }
  }

  void deliver(const std::function<void()>& notice) {
    runtime_.run(notice);
    checkQuit();
  }

  void checkQuit() {
    if (hooks_.quitRequested && hooks_.quitRequested()) done_ = true;
  }

  // Motion since the last tick reaches the game as one move, before any press or release.
  void flushMove() {
    if (!pendingMove_) return;
    pointer(pendingMove_);
    pendingMove_.reset();
  }

  void pointer(const std::optional<PointerStep>& step) {
    if (!step) return;
    switch (step->action) {
      case PointerAction::Down:
        runtime_.pointerDown(step->stage);
        break;
      case PointerAction::Move:
        runtime_.pointerMove(step->stage);
        break;
      case PointerAction::Up:
        runtime_.pointerUp(step->stage);
        break;
    }
  }

  Point mouseToStage(int x, int y) const {
    return windowToStage({static_cast<double>(x), static_cast<double>(y)}, window_.windowSize(),
                         stage_);
  }

  Point fingerToStage(const SDL_TouchFingerEvent& f) const {
    return {f.x * stage_.width, f.y * stage_.height};
  }

  void updateCursor() {
    mouseMoved_ = false;
    window_.setHandCursor(wantsHandCursor(runtime_.hitTest(mouse_).get()));
  }

  // Queued pointer input counts as work for nextWakeMs, so it is handled at the next tick.
  int waitMs() const {
    double until = std::max(1, hooks_.pollIntervalMs);
    if (const auto next = pacer_.waitMs(msSince(wallStart_))) until = std::min(until, *next);
    return static_cast<int>(std::clamp(std::ceil(until), 0.0, 1e6));
  }

  void drawIfChanged() {
    // A hidden window draws nothing; what changed meanwhile is drawn when it shows again.
    if (window_.hidden()) return;
    // A new size or surface (a resize): drawn whole, changed or not.
    const bool refitted = window_.fitRenderer(renderer_);
    if (refitted) window_.showAllNext();
    const bool changed = refitted || runtime_.revision() != shownRevision_;
    std::vector<IntRect> none;
    const std::vector<IntRect>* rects = &none;
    if (changed) {
      shownRevision_ = runtime_.revision();
      rects = &renderer_.render(*runtime_.stage());
      if (!rects->empty()) {
        ++framesRendered_;
        drawAhead_.frameDrawn(renderer_.newScene());
      }
    }
    if (!rects->empty() || exposed_) {
      pixelsUploaded_ += window_.show(renderer_, *rects);
      exposed_ = false;
      if (!firstFrameMs_) firstFrameMs_ = msSince(options_.startedAt);
    }
  }

  // While nothing is due, the still parts of the screen are drawn into kept rasters, one at
  // a time, then the still art of the screens the game may show next (DrawAhead), so that
  // the next full repaint (a view visited again, the view beside it, a close-up) composites
  // them. Returns whether there is more to draw.
  bool drawAhead() { return drawAhead_.step(runtime_); }
  bool idleWork() {
    if (idleDone_ || !firstFrameMs_ || !hooks_.idle) return false;
    idleDone_ = !hooks_.idle();
    return !idleDone_;
  }

  void printStats() const {
    std::fprintf(stderr, "frontend: %lld frames rendered, %lld pixels uploaded (%s)",
                 framesRendered_, pixelsUploaded_, window_.presenter().c_str());
    if (firstFrameMs_)
      std::fprintf(stderr, ", first frame shown %.0f ms after start", *firstFrameMs_);
    std::fprintf(stderr, "\n");
  }

  const FrontendOptions& options_;
  FrontendHooks& hooks_;
  Runtime& runtime_;
  SdlWindow& window_;
  StageRenderer renderer_;
  FramePacer pacer_;
  PointerRouter router_;
  WindowSize stage_;
  Clock::time_point wallStart_;
  Point mouse_{-1, -1};
  bool mouseMoved_ = false;
  std::optional<PointerStep> pendingMove_;
  DrawAhead drawAhead_{renderer_};
  bool done_ = false;
  bool active_ = false;
  bool exposed_ = false;
  uint64_t shownRevision_ = ~uint64_t{0};
  long long framesRendered_ = 0;
  long long pixelsUploaded_ = 0;
  std::optional<double> firstFrameMs_;
  bool idleDone_ = false;
};

}  // namespace

int runSdlFrontend(const FrontendOptions& options, FrontendHooks& hooks) {
  if (!hooks.runtime) {
    std::fprintf(stderr, "frontend: no game to show\n");
    return 1;
  }
#ifdef __GLIBC__
  // The renderer's band threads would each keep a malloc arena of their own, holding the
  // freed memory of their tiles (8 MB more at 1080p); two arenas serve them as fast.
  mallopt(M_ARENA_MAX, 2);
  // Rasters and layers of a megabyte or more go back to the system when freed: glibc would
  // otherwise raise this threshold past them and keep their freed room in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // One touch must be one press: SDL would otherwise also make mouse events from touches
  // (and touch events from the mouse).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Where there is a system Back key, it comes to the game instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "frontend: cannot start the video system: %s\n", SDL_GetError());
    return 1;
  }
  SDL_StopTextInput();
  const StageInfo& stageInfo = hooks.runtime->library().stage;
  const WindowSize stage{static_cast<int>(stageInfo.width), static_cast<int>(stageInfo.height)};
  WindowSize size = stage;
  if (options.width && options.height) {
    size = {*options.width, *options.height};
  } else if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    size = defaultWindowSize({usable.w, usable.h}, stage, kDecorationHeight);
  }
  int status = 0;
  {
    SdlWindow window;
    std::string error;
    if (window.open("Kestrove", size, options.fullscreen, error)) {
      FrontendLoop(options, hooks, window).run();
    } else {
      std::fprintf(stderr, "frontend: %s\n", error.c_str());
      status = 1;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return status;
}

}  // namespace kestrove

#pragma once
// The SDL window and how the stage image reaches it. Where the machine has a GPU (a DRM
// render node), an SDL renderer with a streaming texture; elsewhere the window's own
// surface, updated in place, so that no OpenGL stack (on such machines, a software one of
// 50 MB) is loaded to copy one image: the renderer draws straight into that surface where
// its pixels are laid out as the renderer's. Only the rectangles that changed are sent;
// the surface presents only those, the GPU path presents the whole texture.
#include <SDL.h>

#include <string>
#include <vector>

#include "app/frontend/stage_fit.h"
#include "platform/render/region.h"
#include "platform/render/stage_renderer.h"

namespace kestrove {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False, with the reason in `error`, if the window cannot be made.
  bool open(const std::string& title, WindowSize size, bool fullscreen, std::string& error);
  // The window in screen coordinates (where pointer events are) and its drawable in pixels
  // (where the stage is rendered; larger on a high-density screen).
  WindowSize windowSize() const;
  WindowSize outputSize() const;
  // Points the renderer at where it should draw: the window's surface itself, or an image
  // of the output's size. Called before each frame: a resize makes the surface anew.
  // Returns whether the renderer's output changed (the next frame is drawn whole).
  bool fitRenderer(StageRenderer& renderer);
  // Shows the renderer's image where `rects` changed; returns the pixels sent.
  long long show(const StageRenderer& image, const std::vector<IntRect>& rects);
  // The window's content was lost (exposed, or the surface made anew): the next show sends
  // the whole image.
  void showAllNext() { wholeNext_ = true; }
  void toggleFullscreen();
  bool hidden() const;  // minimised or unmapped: nothing drawn would be seen
  void setHandCursor(bool hand);
  uint32_t id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  // "window surface", or the SDL renderer's name.
  std::string presenter() const;

 private:
  bool ensureTexture(WindowSize size);
  long long showOnSurface(const StageRenderer& image, const std::vector<IntRect>& rects);
  long long showOnTexture(const StageRenderer& image, const std::vector<IntRect>& rects);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null: the window surface is used
  SDL_Texture* texture_ = nullptr;
  WindowSize textureSize_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool wholeNext_ = true;
};

// Whether this machine has a GPU to draw with (a DRM render node); SDL_RENDER_DRIVER set
// to "software" says no.
bool machineHasGpu();

}  // namespace kestrove

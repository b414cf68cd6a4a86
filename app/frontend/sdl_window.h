#pragma once
// The SDL window, its renderer and the streaming texture that shows the stage image. Only
// the rectangles that changed are uploaded; each present shows the whole texture stretched
// over the window.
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
  // Uploads the changed rectangles of the renderer's image; returns the pixels uploaded.
  long long upload(const StageRenderer& image, const std::vector<IntRect>& rects);
  void present();
  // The renderer lost its textures (a graphics device reset): make them anew.
  void dropTexture();
  void toggleFullscreen();
  bool hidden() const;  // minimised or unmapped: nothing drawn would be seen
  void setHandCursor(bool hand);
  uint32_t id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

 private:
  bool ensureTexture(WindowSize size);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  WindowSize textureSize_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
};

}  // namespace kestrove

#include "app/frontend/sdl_window.h"

namespace kestrove {

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
}

bool SdlWindow::open(const std::string& title, WindowSize size, bool fullscreen,
                     std::string& error) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height, flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return ensureTexture(outputSize()) || (error = SDL_GetError(), false);
}

WindowSize SdlWindow::windowSize() const {
  WindowSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

WindowSize SdlWindow::outputSize() const {
  WindowSize s;
  if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) != 0) return windowSize();
  return s;
}

bool SdlWindow::ensureTexture(WindowSize size) {
  if (texture_ && size.width == textureSize_.width && size.height == textureSize_.height) {
    return true;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  // cairo's RGB24 is 0xXXRRGGBB per 32-bit pixel: SDL's RGB888.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               size.width, size.height);
  textureSize_ = size;
  return texture_ != nullptr;
}

long long SdlWindow::upload(const StageRenderer& image, const std::vector<IntRect>& rects) {
  if (!ensureTexture({image.width(), image.height()})) return 0;
  long long pixels = 0;
  const unsigned char* data = image.pixels();
  const int stride = image.stride();
  for (const IntRect& r : rects) {
    const SDL_Rect area{r.x, r.y, r.w, r.h};
    SDL_UpdateTexture(texture_, &area, data + static_cast<size_t>(r.y) * stride + r.x * 4, stride);
    pixels += r.area();
  }
  return pixels;
}

void SdlWindow::dropTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

void SdlWindow::present() {
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullscreen() {
  const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::setHandCursor(bool hand) {
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

}  // namespace kestrove

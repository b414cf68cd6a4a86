/*
 * Opens the window and carries the rendered image to it by one of two paths, chosen once in open:
 * a null renderer_ means the window surface, otherwise a streaming texture is used. For each
 * frame, fitRenderer comes first to settle the size and the memory drawn into, then show sends the
 * changed rectangles or, while wholeNext_ is set, the whole image. The other methods test
 * renderer_ to follow the same path, so it must not change after open.
 */
#include "app/frontend/sdl_window.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kestrove {

bool machineHasGpu() {
  if (const char* driver = std::getenv("SDL_RENDER_DRIVER");
      driver && std::string_view(driver) == "software") {
    return false;
  }
  // Where /dev/dri does not exist, the error code leaves the iterator at its end, so the loop is
  // skipped and the answer is false.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

SdlWindow::~SdlWindow() {
  // The order matters: destroying a renderer also frees its textures, so the texture goes first,
  // and the renderer goes before the window it draws to. After a failed open some of these are
  // still null, hence the tests.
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
  // The window surface is the system's own shared image, never a texture behind a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height, flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (!machineHasGpu()) {
    // Asking for the surface now turns a window that cannot be drawn into a failure of open,
    // rather than frames that silently show nothing.
    if (SDL_GetWindowSurface(window_)) return true;
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  // The comma expression stores SDL's reason and then yields false, so a failed texture also fails
  // open.
  return ensureTexture(outputSize()) || (error = SDL_GetError(), false);
}

std::string SdlWindow::presenter() const {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
  return "window surface";
}

WindowSize SdlWindow::windowSize() const {
  WindowSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

WindowSize SdlWindow::outputSize() const {
  WindowSize s;
  // If neither the renderer nor the surface can tell its size, the window's size in screen
  // coordinates stands in.
  if (renderer_) {
    if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) == 0) return s;
  } else if (const SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    return {surface->w, surface->h};
  }
  return windowSize();
}

bool SdlWindow::fitRenderer(StageRenderer& renderer) {
  if (!renderer_) {
    // cairo's RGB24 is SDL's RGB888: where the surface is laid out so, no copy is needed.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The row length must be a whole number of 4-byte pixels for cairo to draw here. When a test
    // fails, the renderer gets an image of its own below and showOnSurface copies it over.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0)
      return renderer.drawInto(static_cast<unsigned char*>(surface->pixels), surface->w, surface->h,
                               surface->pitch);
  }
  const WindowSize out = outputSize();
  return renderer.setOutputSize(out.width, out.height);
}

bool SdlWindow::ensureTexture(WindowSize size) {
  // A new texture holds none of the earlier image, so after a change of size the caller must have
  // called showAllNext, or only the changed rectangles would be filled.
  if (texture_ && size.width == textureSize_.width && size.height == textureSize_.height) {
    return true;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  // cairo's RGB24 is 0xXXRRGGBB per 32-bit pixel: SDL's RGB888.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               size.width, size.height);
  textureSize_ = size;
  // After a failure texture_ is null, so the next call tries again even at the same size.
  return texture_ != nullptr;
}

long long SdlWindow::show(const StageRenderer& image, const std::vector<IntRect>& rects) {
  const IntRect all{0, 0, image.width(), image.height()};
  const std::vector<IntRect> whole{all};
  const std::vector<IntRect>& send = wholeNext_ ? whole : rects;
  if (send.empty()) return 0;
  const long long pixels = renderer_ ? showOnTexture(image, send) : showOnSurface(image, send);
  // A path that could not send returns 0, which keeps the flag, so the next show with this image
  // tries the whole of it again.
  if (pixels > 0) wholeNext_ = false;
  return pixels;
}

long long SdlWindow::showOnSurface(const StageRenderer& image, const std::vector<IntRect>& rects) {
  // Fetched anew at each show, since SDL invalidates the old surface when the window is resized.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return 0;
  // Drawn elsewhere, the image is copied in (as an SDL surface, without a copy of its own).
  const bool drawnThere = target->pixels == image.pixels();
  SDL_Surface* source =
      drawnThere ? nullptr
                 : SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(image.pixels()),
                                                      image.width(), image.height(), 32,
                                                      image.stride(), SDL_PIXELFORMAT_RGB888);
  if (!drawnThere && !source) return 0;
  std::vector<SDL_Rect> areas;
  long long pixels = 0;
  for (const IntRect& r : rects) {
    SDL_Rect area{r.x, r.y, r.w, r.h};
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so it gets
    // a copy and area stays as given for the update below.
    SDL_Rect at = area;
    if (source) SDL_BlitSurface(source, &area, target, &at);
    areas.push_back(area);
    pixels += r.area();
  }
  // This frees only the wrapper; the pixels still belong to the renderer.
  if (source) SDL_FreeSurface(source);
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
  return pixels;
}

long long SdlWindow::showOnTexture(const StageRenderer& image, const std::vector<IntRect>& rects) {
  if (!ensureTexture({image.width(), image.height()})) return 0;
  long long pixels = 0;
  const unsigned char* data = image.pixels();
  const int stride = image.stride();
  for (const IntRect& r : rects) {
    const SDL_Rect area{r.x, r.y, r.w, r.h};
    // The data pointer must be at the rectangle's first pixel: with a stride of 3200, x 10 and y 2
    // start at byte 2 * 3200 + 10 * 4 = 6440. The cast makes the row product size_t, so it cannot
    // overflow an int.
    SDL_UpdateTexture(texture_, &area, data + static_cast<size_t>(r.y) * stride + r.x * 4, stride);
    pixels += r.area();
  }
  // The whole texture is copied even for a small change, because the back buffer's content is
  // undefined after a present.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  return pixels;
}

void SdlWindow::toggleFullscreen() {
  const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::setHandCursor(bool hand) {
  // The caller may ask after every tick; SDL is called only on a change. handShown_ starts false,
  // matching the default arrow.
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

}  // namespace kestrove

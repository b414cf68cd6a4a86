#pragma once
// Memory for the layers' large images, used again. A large block from malloc is a fresh
// memory mapping: the kernel faults its pages in and zeroes them at first touch and unmaps
// them when it is freed, so a layer drawn every frame, or a raster drawn ahead again after
// it went, would pay for its memory each time. The buffer of a large image goes back here
// when cairo destroys the image and waits, up to a bound, for the next image that fits; an
// image made from it is cleared first, as a fresh one is. Shared by every drawing thread.
#include <cairo.h>

#include <cstddef>
#include <mutex>
#include <vector>

namespace kestrove {

class RasterPool {
 public:
  // The one pool, which lives as long as the process (images may outlive any renderer).
  static RasterPool& shared();

  // A clear (all transparent) ARGB32 image of `width` by `height` pixels.
  cairo_surface_t* image(int width, int height);
  // At most this many bytes of buffers wait unused; the oldest go past it.
  void setMostIdle(size_t bytes);
  size_t idleBytes();

  // Images smaller than this come from cairo as ever: malloc reuses such blocks by itself.
  static constexpr size_t kLeastPooledBytes = size_t{256} << 10;

 private:
  RasterPool() = default;
  static void giveBack(void* block);
  void keep(unsigned char* block, size_t capacity);
  unsigned char* take(size_t capacity);
  void trim();  // with the lock held

  std::mutex mutex_;
  std::vector<unsigned char*> idle_;  // oldest first; each block starts with its capacity
  size_t idleBytes_ = 0;
  size_t mostIdle_ = size_t{16} << 20;
};

}  // namespace kestrove

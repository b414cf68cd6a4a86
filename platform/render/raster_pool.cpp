#include "platform/render/raster_pool.h"

#include <cstdlib>
#include <cstring>

namespace kestrove {

namespace {

// Each block starts with its capacity, the pixels follow at an offset that keeps them as
// aligned as malloc's own.
constexpr size_t kHeader = 64;

// Capacities come in steps of a sixteenth to an eighth of the size, so that images of nearly the
// same size (a layer a pixel taller) share buffers.
size_t capacityFor(size_t bytes) {
  size_t step = 1;
  while (step * 16 <= bytes) step *= 2;
  return (bytes + step - 1) / step * step;
}

size_t capacityOf(const unsigned char* block) {
  size_t capacity = 0;
  std::memcpy(&capacity, block, sizeof capacity);
  return capacity;
}

const cairo_user_data_key_t kBlockKey{};

}  // namespace

RasterPool& RasterPool::shared() {
  static RasterPool* const pool = new RasterPool();  // never destroyed: see the header
  return *pool;
}

cairo_surface_t* RasterPool::image(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height > 0 ? height : 0);
  if (stride <= 0 || bytes < kLeastPooledBytes)
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const size_t capacity = capacityFor(bytes);
  unsigned char* block = take(capacity);
  if (block) {
    std::memset(block + kHeader, 0, bytes);
  } else {
    // Fresh from the kernel, already zero.
    block = static_cast<unsigned char*>(std::calloc(1, kHeader + capacity));
    if (!block) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::memcpy(block, &capacity, sizeof capacity);
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      block + kHeader, CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kBlockKey, block, &RasterPool::giveBack) !=
          CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    std::free(block);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  return surface;
}

void RasterPool::giveBack(void* block) {
  auto* b = static_cast<unsigned char*>(block);
  shared().keep(b, capacityOf(b));
}

// The smallest idle block of this capacity or a little more.
unsigned char* RasterPool::take(size_t capacity) {
  std::lock_guard lock(mutex_);
  auto best = idle_.end();
  for (auto it = idle_.begin(); it != idle_.end(); ++it) {
    const size_t c = capacityOf(*it);
    if (c >= capacity && c <= capacity + capacity / 4 &&
        (best == idle_.end() || c < capacityOf(*best)))
      best = it;
  }
  if (best == idle_.end()) return nullptr;
  unsigned char* block = *best;
  idle_.erase(best);
  idleBytes_ -= capacityOf(block);
  return block;
}

void RasterPool::keep(unsigned char* block, size_t capacity) {
  std::lock_guard lock(mutex_);
  idle_.push_back(block);
  idleBytes_ += capacity;
  trim();
}

void RasterPool::setMostIdle(size_t bytes) {
  std::lock_guard lock(mutex_);
  mostIdle_ = bytes;
  trim();
}

void RasterPool::trim() {
  while (idleBytes_ > mostIdle_ && !idle_.empty()) {
    idleBytes_ -= capacityOf(idle_.front());
    std::free(idle_.front());
    idle_.erase(idle_.begin());
  }
}

size_t RasterPool::idleBytes() {
  std::lock_guard lock(mutex_);
  return idleBytes_;
}

}  // namespace kestrove

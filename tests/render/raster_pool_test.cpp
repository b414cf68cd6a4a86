// Large layer images share buffers: one given back is used again for an image of about its
// size, and comes back clear whatever was drawn on it.
#include "platform/render/raster_pool.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kestrove::test {
namespace {

bool allClear(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s) * 4; ++x)
      if (data[static_cast<size_t>(y) * stride + x] != 0) return false;
  return true;
}

void paintOpaque(cairo_surface_t* s) {
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.9, 0.4, 0.1);
  cairo_paint(cr);
  cairo_destroy(cr);
}

TEST(RasterPool, AGivenBackBufferIsUsedAgainAndComesBackClear) {
  RasterPool& pool = RasterPool::shared();
  pool.setMostIdle(size_t{64} << 20);
  struct Case {
    int width, height;
    bool reused;
  };
  // After a 512x512 image (1 MiB) is given back.
  for (const Case& c :
       {Case{512, 512, true}, Case{512, 500, true}, Case{600, 600, false}, Case{100, 100, false}}) {
    cairo_surface_t* first = pool.image(512, 512);
    const unsigned char* firstData = cairo_image_surface_get_data(first);
    paintOpaque(first);
    cairo_surface_destroy(first);
    ASSERT_GE(pool.idleBytes(), size_t{512} * 512 * 4);
    cairo_surface_t* next = pool.image(c.width, c.height);
    ASSERT_EQ(cairo_surface_status(next), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(next), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(next), c.height);
    EXPECT_EQ(cairo_image_surface_get_data(next) == firstData, c.reused)
        << c.width << "x" << c.height;
    EXPECT_TRUE(allClear(next)) << c.width << "x" << c.height;
    cairo_surface_destroy(next);
  }
  pool.setMostIdle(0);
  EXPECT_EQ(pool.idleBytes(), 0u) << "past the bound, idle buffers are freed";
  cairo_surface_destroy(pool.image(512, 512));
  EXPECT_EQ(pool.idleBytes(), 0u);
}

}  // namespace
}  // namespace kestrove::test

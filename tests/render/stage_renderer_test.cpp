// What the renderer draws, checked by pixels of the fixture scene at two output sizes.
#include "platform/render/stage_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/render/pixels.h"
#include "tests/render/render_fixture.h"
#include "tests/services/temp_dir.h"

namespace kestrove::test {
namespace {

// Renders small scenes and judges the outcome by pixels, repainted rectangles, kept bytes or a PNG
// header. The scaled tests share a fixture that builds a new scene and renderer for each test;
// they change a clip, call draw() again and read pixels at stage coordinates, so the same numbers
// serve both output sizes. A changed clip reaches the image only with the next render. The
// remaining tests set up their own renderers and compare them with cairo's gradients, with a
// second renderer or with a written file.
class RenderedScene : public ::testing::TestWithParam<double> {
 protected:
  RenderedScene() : scene_(makeRenderScene()), renderer_(*scene_.library) {
    renderer_.setOutputSize(static_cast<int>(800 * GetParam()), static_cast<int>(480 * GetParam()));
  }
  // The result is renderer_ itself, not a picture of one frame: after another draw(), a reference
  // kept from an earlier call reads the newer pixels. Copy out an Rgb first to compare two frames.
  const StageRenderer& draw() {
    renderer_.render(*scene_.runtime->stage());
    return renderer_;
  }
  // The child is dereferenced unchecked, so the name must be one that main holds.
  Clip& clip(const char* name) { return *scene_.main->child(name); }

  // scene_ has to stay declared before renderer_: members are built in this order, and renderer_
  // takes the scene's library in its constructor.
  RenderScene scene_;
  StageRenderer renderer_;
};

TEST_P(RenderedScene, FillsStrokesAndGradientsLandWhereAuthored) {
  const auto& r = draw();
  EXPECT_TRUE(stagePixel(r, 100, 420).near(rgbOf(0x8a5a3b), 2)) << "polygon floor";
  EXPECT_TRUE(stagePixel(r, 332, 392).near(rgbOf(0xf7f3e8), 2)) << "ellipse on the moved clip";
  EXPECT_TRUE(stagePixel(r, 460, 325).near(rgbOf(0xb5562e), 2)) << "the pot's rectangle";
  EXPECT_TRUE(stagePixel(r, 100, 400).near(rgbOf(0x6e4529), 2)) << "a 3-pixel line";
  EXPECT_TRUE(stagePixel(r, 60, 135).near(rgbOf(0x5a3d2b), 2)) << "a 4-pixel outline";
  const Rgb top = stagePixel(r, 400, 2), bottom = stagePixel(r, 400, 312);
  EXPECT_TRUE(top.near(rgbOf(0xf3d9b1), 4)) << "the wall's gradient starts light";
  EXPECT_TRUE(bottom.near(rgbOf(0xd9a86c), 8)) << "and ends darker";
  EXPECT_TRUE(stagePixel(r, 660, 70).near(rgbOf(0xfff6d8), 3)) << "radial gradient centre";
  // In a negative check the wide tolerance makes the test stricter: even a faint approach to
  // magenta within 60 levels fails.
  EXPECT_FALSE(stagePixel(r, 40, 40).near(rgbOf(0xff00ff), 60)) << "hit zones are never drawn";
}

TEST_P(RenderedScene, MaskShowsTheStripesOnlyInsideIt) {
  const auto& r = draw();
  // One point inside the mask, then one beyond its left, right and upper sides; the stripe colour
  // may appear only at the first.
  EXPECT_TRUE(stagePixel(r, 420, 95).near(rgbOf(0x2f6db5), 2));
  EXPECT_FALSE(stagePixel(r, 325, 95).near(rgbOf(0x2f6db5), 40)) << "left of the mask";
  EXPECT_FALSE(stagePixel(r, 520, 95).near(rgbOf(0x2f6db5), 40)) << "right of the mask";
  EXPECT_FALSE(stagePixel(r, 420, 85).near(rgbOf(0x2f6db5), 40)) << "above the mask";
}

TEST_P(RenderedScene, HalfTransparentClipIsCompositedAsOneGroup) {
  // Where the red and blue discs overlap, only the blue one (on top) shows, half over
  // the wall: overlapping parts of one clip do not show through each other.
  clip("bubbles").setVisible(false);
  // The wall is read with the clip hidden, because its gradient gives no fixed colour to expect
  // here.
  const Rgb wall = stagePixel(draw(), 625, 200);
  clip("bubbles").setVisible(true);
  const Rgb mixed = stagePixel(draw(), 625, 200);
  const Rgb blue = rgbOf(0x3c8ad2);
  // Half of each: blue's red channel is 60, so over a wall red of 240 it should give 150. Integer
  // division drops a half, which the tolerance of 3 absorbs.
  const Rgb expected{(blue.r + wall.r) / 2, (blue.g + wall.g) / 2, (blue.b + wall.b) / 2};
  EXPECT_TRUE(mixed.near(expected, 3)) << mixed.r << "," << mixed.g << "," << mixed.b;
}

TEST_P(RenderedScene, TextAndTextFieldsDrawInTheirBoxes) {
  const auto& r = draw();
  // Samples one point per stage unit, not per output pixel, so the thresholds hold at both scales:
  // the title's box gives 120 x 30 = 3600 samples, of which over 300 must be text colour. It reads
  // through r, so after a later draw() it counts in the new frame.
  auto countNear = [&](double x0, double y0, double x1, double y1, Rgb colour) {
    int n = 0;
    for (double y = y0; y < y1; y += 1) {
      for (double x = x0; x < x1; x += 1) n += stagePixel(r, x, y).near(colour, 40);
    }
    return n;
  };
  EXPECT_GT(countNear(110, 80, 230, 110, rgbOf(0x5a3d2b)), 300) << "the centred bold title";
  EXPECT_EQ(countNear(66, 80, 95, 110, rgbOf(0x5a3d2b)), 0) << "centred: nothing far left of it";
  EXPECT_GT(countNear(78, 124, 262, 180, rgbOf(0x3b2a1f)), 300) << "the wrapped paragraph";
  EXPECT_GT(countNear(78, 160, 130, 178, rgbOf(0x3b2a1f)), 20) << "wraps onto a third line";
  EXPECT_EQ(countNear(140, 160, 262, 178, rgbOf(0x3b2a1f)), 0) << "whose one word is short";
  EXPECT_GT(countNear(700, 422, 780, 455, rgbOf(0xfff3d6)), 150) << "the right-aligned field";
  EXPECT_EQ(countNear(600, 422, 620, 455, rgbOf(0xfff3d6)), 0) << "right-aligned: left side empty";
  clip("scoreTxt").setText("7");
  draw();
  // A lone right-aligned digit should leave the field empty up to x 760; anything found here would
  // be left over from the longer old text.
  EXPECT_EQ(countNear(700, 422, 760, 455, rgbOf(0xfff3d6)), 0) << "the new text replaced the old";
}

struct GlowCase {
  const char* what;
  // A plain function pointer, so the case lambdas must not capture anything.
  void (*adjust)(GlowFilter&);
  bool tintsOutside;  // (170, 235): 5 pixels above the star's top point
  bool starShows;     // (170, 300): the star's middle
  bool edgeChanges;   // (150, 282): inside the star, near its edge
};

TEST_P(RenderedScene, GlowHonoursItsParameters) {
  clip("star").setGlow(std::nullopt);
  // The baseline without a glow. Both pixels are copied now, since plain refers to the renderer
  // that the loop draws with again.
  const auto& plain = draw();
  const Rgb outsidePlain = stagePixel(plain, 170, 235), edgePlain = stagePixel(plain, 150, 282);
  const std::vector<GlowCase> cases = {
      {"outer glow", [](GlowFilter&) {}, true, true, false},
      {"no alpha, no glow", [](GlowFilter& g) { g.alpha = 0; }, false, true, false},
      {"knockout hides the star", [](GlowFilter& g) { g.knockout = true; }, true, false, true},
      {"inner stays inside", [](GlowFilter& g) { g.inner = true; }, false, true, true},
  };
  for (const auto& c : cases) {
    // Each case starts from a new fixture glow, so one case's change does not carry into the next.
    GlowFilter glow = fixtureGlow();
    c.adjust(glow);
    clip("star").setGlow(glow);
    const auto& r = draw();
    const Rgb outside = stagePixel(r, 170, 235), middle = stagePixel(r, 170, 300);
    const Rgb edge = stagePixel(r, 150, 282);
    // The flags are compared with "differs from the plain star by more than 6", so a false flag
    // demands an unchanged pixel just as a true one demands a change.
    EXPECT_EQ(!outside.near(outsidePlain, 6), c.tintsOutside) << c.what;
    EXPECT_EQ(middle.near(rgbOf(0xffd84a), 6), c.starShows) << c.what;
    EXPECT_EQ(!edge.near(edgePlain, 6), c.edgeChanges) << c.what;
    if (c.tintsOutside) {
      // An orange tint widens the gap between red and blue compared with the bare background,
      // whatever colour that background has.
      EXPECT_GT(outside.r - outside.b, outsidePlain.r - outsidePlain.b) << c.what << ": orange";
    }
  }
  // The colour is the glow's own.
  GlowFilter blue = fixtureGlow();
  blue.color = 0x0040FF;
  clip("star").setGlow(blue);
  const Rgb tinted = stagePixel(draw(), 170, 235);
  EXPECT_GT(tinted.b, outsidePlain.b + 20);
}

TEST_P(RenderedScene, AnExtremeGlowStaysWithinBounds) {
  GlowFilter huge = fixtureGlow();
  huge.blurX = huge.blurY = 100000;
  huge.quality = 99;
  clip("star").setGlow(huge);
  // The bound is 64 MiB; a whole 1600x960 image at 4 bytes a pixel takes about 5.9 MiB. The loose
  // tolerance on the floor below allows for a tint from so wide a glow.
  const auto& r = draw();
  // Blurs are capped as authoring tools cap them, and the glow's reach with them.
  EXPECT_LT(r.keptLayerBytes(), size_t{64} << 20);
  EXPECT_TRUE(stagePixel(r, 100, 420).near(rgbOf(0x8a5a3b), 40)) << "the floor still shows";
}

TEST_P(RenderedScene, AStillFrameRepaintsNothingAndASmallMoveLittle) {
  const double scale = GetParam();
  EXPECT_FALSE(renderer_.render(*scene_.runtime->stage()).empty()) << "the first frame is whole";
  EXPECT_TRUE(renderer_.render(*scene_.runtime->stage()).empty()) << "nothing changed";
  scene_.mover->setX(scene_.mover->x() + 10);
  long long area = 0;
  // render() returns the rectangles it repainted, in output pixels, which is why the limit is
  // scaled in both directions.
  for (const IntRect& rect : renderer_.render(*scene_.runtime->stage())) area += rect.area();
  // The old and the new place of a 64x64 clip, a pixel or two of edge around them.
  const double side = (64 + 10 + 6) * scale;
  EXPECT_GT(area, 0);
  // The move is sideways only, so just the width grows by 10: at scale 1 the limit is 80 x 70 =
  // 5600 pixels, at scale 2 it is 160 x 140 = 22400.
  EXPECT_LE(area, side * (64 + 6) * scale);
}

// Runs every TEST_P above twice, at 800x480 and at 1600x960.
INSTANTIATE_TEST_SUITE_P(Scales, RenderedScene, ::testing::Values(1.0, 2.0));

// A large gradient that pixman works out pixel by pixel (a slanted linear one, a radial) is
// worked out on a grid and stretched: the image stays within a couple of levels of cairo's
// exact gradient, a vignette fading to transparent at its centre included.
TEST(SampledGradients, StayWithinTwoLevelsOfTheExactGradients) {
  const Rect stage{0, 0, 800, 480};
  const Fill slanted = linearFill({0, 0}, {800, 480}, 0xd0a060, 0x305080);
  Fill spot, vignette;
  spot.kind = vignette.kind = Fill::Kind::Radial;
  spot.center = {200, 240};
  spot.radius = 300;
  spot.stops = {{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}};
  vignette.center = {400, 240};
  vignette.radius = 460;
  vignette.stops = {{0, {1, 1, 1, 0}}, {1, {0, 0, 0, 0.375}}};
  const Rect left{0, 0, 400, 480};
  // Shapes paint in list order: the slanted gradient, the spot over the left half, then the
  // vignette over both. The cairo drawing below must keep this order and the same stops, or the
  // comparison means nothing.
  const auto library = fixtureLibraryWith(
      {stillSymbol("Scene",
                   {rectShape(stage, slanted), rectShape(left, spot), rectShape(stage, vignette)})},
      "Scene");
  Runtime runtime(library);
  runtime.run([&] { runtime.start(); });
  // With 0 threads the picture is not split into bands, whose own rounding would add to the
  // difference measured here.
  StageRenderer renderer(*library, 0);
  renderer.setOutputSize(1920, 1080);
  renderer.render(*runtime.stage());

  cairo_surface_t* exact = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  cairo_t* cr = cairo_create(exact);
  // 1920 / 800 = 2.4 and 1080 / 480 = 2.25, so the stage is stretched unevenly and the radial
  // gradients become ellipses in both images.
  cairo_scale(cr, 2.4, 2.25);
  cairo_pattern_t* linear = cairo_pattern_create_linear(0, 0, 800, 480);
  cairo_pattern_add_color_stop_rgb(linear, 0, 0xd0 / 255.0, 0xa0 / 255.0, 0x60 / 255.0);
  cairo_pattern_add_color_stop_rgb(linear, 1, 0x30 / 255.0, 0x50 / 255.0, 0x80 / 255.0);
  cairo_set_source(cr, linear);
  cairo_paint(cr);
  cairo_pattern_t* radial = cairo_pattern_create_radial(200, 240, 0, 200, 240, 300);
  cairo_pattern_add_color_stop_rgb(radial, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(radial, 1, 1, 1, 1);
  cairo_rectangle(cr, left.x, left.y, left.w, left.h);
  cairo_set_source(cr, radial);
  cairo_fill(cr);
  cairo_pattern_t* fading = cairo_pattern_create_radial(400, 240, 0, 400, 240, 460);
  cairo_pattern_add_color_stop_rgba(fading, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(fading, 1, 0, 0, 0, 0.375);
  cairo_set_source(cr, fading);
  cairo_paint(cr);
  for (cairo_pattern_t* pattern : {linear, radial, fading}) cairo_pattern_destroy(pattern);
  cairo_destroy(cr);
  // Cairo must finish its pending drawing before the pixel memory is read directly.
  cairo_surface_flush(exact);

  int largest = 0;
  // Every third pixel each way, 640 x 360 samples; largest keeps the worst difference of any
  // single channel among them.
  for (int y = 0; y < 1080; y += 3) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(exact) +
                                                        y * cairo_image_surface_get_stride(exact));
    for (int x = 0; x < 1920; x += 3) {
      const Rgb want = rgbOf(row[x]), got = pixelAt(renderer, x, y);
      largest = std::max(
          {largest, std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
    }
  }
  cairo_surface_destroy(exact);
  EXPECT_LE(largest, 2);
}

// Drawing into the caller's memory (a window's own surface) draws what the renderer's own
// image shows; pointed at the same memory again, nothing needs drawing anew.
TEST(StageOutput, DrawsIntoTheCallersMemoryAsIntoItsOwn) {
  RenderScene scene = makeRenderScene();
  StageRenderer own(*scene.library), into(*scene.library);
  own.setOutputSize(960, 576);
  own.render(*scene.runtime->stage());
  std::vector<uint32_t> memory(960 * 576);
  auto* bytes = reinterpret_cast<unsigned char*>(memory.data());
  // True says the target changed and needs a whole drawing; the same call further down returns
  // false because memory, size and stride are all as before. The stride is in bytes: 960 pixels of
  // 4 bytes.
  EXPECT_TRUE(into.drawInto(bytes, 960, 576, 960 * 4));
  into.render(*scene.runtime->stage());
  EXPECT_EQ(into.pixels(), bytes);
  // Tolerance 0: the two images must agree exactly.
  EXPECT_EQ(compareImages(into, own, 0).over, 0);
  EXPECT_FALSE(into.drawInto(bytes, 960, 576, 960 * 4));
  // The size is unchanged, yet this returns true, because the renderer leaves the caller's memory
  // for another image.
  EXPECT_TRUE(into.setOutputSize(960, 576)) << "back to an image of its own";
  EXPECT_NE(into.pixels(), bytes);
}

TEST(StagePng, WritesTheStageAtTheAskedScaleAndReportsFailures) {
  RenderScene scene = makeRenderScene();
  const test::TempDir dir;  // a folder of its own: tests may run side by side
  const auto file = dir.path() / "shot.png";
  std::string error;
  ASSERT_TRUE(writeStagePng(*scene.runtime->stage(), *scene.library, 2, file, &error)) << error;
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ(header[1], 'P');
  // A PNG stores its width in bytes 16 to 19 and its height in 20 to 23, highest byte first: 1600
  // arrives as 0, 0, 6, 64, and 6 * 256 + 64 = 1600.
  EXPECT_EQ((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]), 1600);
  EXPECT_EQ((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]), 960);

  // A folder that does not exist makes the write fail, and the message must name the path so that
  // the user can tell which file it was.
  EXPECT_FALSE(writeStagePng(*scene.runtime->stage(), *scene.library, 1,
                             "/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
  // A scale of 0 would leave an image without pixels, so it is refused even though the path is
  // writable.
  EXPECT_FALSE(writeStagePng(*scene.runtime->stage(), *scene.library, 0, file, &error));
}

}  // namespace
}  // namespace kestrove::test

// What the painter leaves undrawn: a clip hidden under opaque clips that cover it only
// together (a close-up's backdrop and the panel beside it over the room).
#include "platform/render/scene_painter.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/render/render_fixture.h"

namespace kestrove::test {
namespace {

// Draws nothing; remembers which shapes it was asked to draw.
class RecordingBackend : public DrawBackend {
 public:
  void beginFrame(const Region&, const Color&) override {}
  void endFrame() override {}
  void save() override {}
  void restore() override {}
  void setMatrix(const Matrix&) override {}
  void clipRect(const Rect&) override {}
  void drawShape(const Shape& shape, double) override { drawn.insert(&shape); }
  void drawText(const std::string&, const TextStyle&, const Rect&, double) override {}
  TextLayout layoutText(const std::string&, const TextStyle&, double) override { return {}; }
  bool beginLayer(const LayerSpec&) override { return false; }
  void endLayer() override {}
  std::set<const Shape*> drawn;
};

TEST(ScenePainter, SkipsWhatOpaqueClipsCoverTogether) {
  // The room under two covers, each over part of it: the left one beside it, the right one
  // a level up.
  const auto library = fixtureLibraryWith(
      {stillSymbol("Room", {rectShape({0, 0, 800, 480}, solidFill(0x806040))}),
       stillSymbol("LeftCover", {rectShape({0, 0, 500, 480}, solidFill(0x203040))}),
       stillSymbol("RightCover", {rectShape({500, 0, 300, 480}, solidFill(0x402030))}),
       stillSymbol("Inner", {}, {{"Room"}, {"LeftCover"}}),
       stillSymbol("Scene", {}, {{"Inner"}, {"RightCover"}})},
      "Scene");
  Runtime runtime(library);
  runtime.run([&] { runtime.start(); });
  const Shape* room = &library->find("Room")->layers[0].keyframes[0].shapes[0];
  const Shape* cover = &library->find("RightCover")->layers[0].keyframes[0].shapes[0];

  RecordingBackend backend;
  ChangeTracker tracker(backend);
  ScenePainter painter(backend, tracker);
  auto paintAll = [&] {
    backend.drawn.clear();
    tracker.reset();
    Region region;
    region.setBounds({0, 0, 800, 480});
    tracker.update(*runtime.stage(), region);
    painter.paint(*runtime.stage(), region, Color{});
  };
  paintAll();
  EXPECT_TRUE(backend.drawn.count(cover));
  EXPECT_FALSE(backend.drawn.count(room)) << "hidden under the two covers";

  // A gap between them: the room shows there.
  ClipPtr right;
  for (const ClipPtr& c : runtime.stage()->childClips().front()->childClips())
    if (c->symbol()->name == "RightCover") right = c;
  ASSERT_NE(right, nullptr);
  right->setX(10);
  paintAll();
  EXPECT_TRUE(backend.drawn.count(room));
}

}  // namespace
}  // namespace kestrove::test

/*
 * Builds the scenes that the renderer's tests draw. One path loads the fixture content, starts a
 * runtime on it and adds the glow and the tiles; the other makes symbols from shapes and placed
 * children, then puts them into a copy of the fixture's library. Each call loads the content
 * again, so tests share no library.
 */
#include "tests/render/render_fixture.h"

#include "platform/content/loader.h"
#include "platform/content/shape_reader.h"

namespace kestrove::test {

std::shared_ptr<const Library> loadRenderFixture() {
  // Its fonts/ is a link to the game's own fonts.
  return std::make_shared<const Library>(
      loadContentDir(KESTROVE_SOURCE_DIR "/tests/fixtures/render"));
}

GlowFilter fixtureGlow() {
  GlowFilter glow;
  glow.color = 0xFF6A00;
  glow.alpha = 0.9;
  glow.blurX = glow.blurY = 16;
  glow.strength = 2;
  glow.quality = 2;
  return glow;
}

RenderScene makeRenderScene(int tiles) {
  RenderScene scene;
  scene.library = loadRenderFixture();
  scene.runtime = std::make_unique<Runtime>(scene.library);
  scene.runtime->run([&] {
    scene.main = scene.runtime->start();
    // The star and the mover are looked up by name on the started timeline, so start() has to come
    // first.
    scene.main->child("star")->setGlow(fixtureGlow());
    scene.mover = scene.main->child("mover");
    for (int i = 0; i < tiles; ++i) {
      ClipPtr tile = scene.runtime->instantiate("Tile");
      // Twenty columns and twelve rows, 40 apart: tile 45 is in column 5, row 2, at (204, 84).
      // From tile 240 on, the places repeat and tiles stack up.
      tile->setPosition(4 + (i % 20) * 40, 4 + (i / 20 % 12) * 40);
      scene.main->addChild(tile);
      tile->setAlpha(0.35);
      scene.main->setChildIndex(*tile, i + 1);  // over the room, under the fixture's own clips
    }
  });
  return scene;
}

namespace {

Color colorOf(uint32_t rgb) {
  return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

}  // namespace

Fill solidFill(uint32_t rgb) {
  Fill fill;
  fill.kind = Fill::Kind::Solid;
  fill.color = colorOf(rgb);
  return fill;
}

Fill linearFill(Point from, Point to, uint32_t fromRgb, uint32_t toRgb) {
  Fill fill;
  fill.kind = Fill::Kind::Linear;
  fill.from = from;
  fill.to = to;
  fill.stops = {{0, colorOf(fromRgb)}, {1, colorOf(toRgb)}};
  return fill;
}

Shape rectShape(const Rect& r, const Fill& fill) {
  Shape shape;
  shape.kind = Shape::Kind::Rect;
  shape.path = authoredOutline(Shape::Kind::Rect, {r.x, r.y, r.w, r.h});
  shape.bounds = r;
  shape.fill = fill;
  return shape;
}

Symbol stillSymbol(const std::string& name, std::vector<Shape> shapes,
                   const std::vector<PlacedChild>& children) {
  Symbol symbol;
  symbol.name = name;
  // Without shapes there is no art layer, so the first child gets layer 0; with shapes, tests can
  // find them in layers[0].
  if (!shapes.empty()) {
    Keyframe art;
    art.shapes = std::move(shapes);
    symbol.layers.push_back({"art", {std::move(art)}});
  }
  for (const PlacedChild& child : children) {
    Keyframe key;
    InstanceRef instance;
    instance.symbol = child.symbol;
    instance.placement.x = child.x;
    instance.placement.y = child.y;
    key.instance = std::move(instance);
    symbol.layers.push_back({child.symbol, {std::move(key)}});
  }
  return symbol;
}

std::shared_ptr<const Library> fixtureLibraryWith(std::vector<Symbol> symbols,
                                                  const std::string& main) {
  Library library = *loadRenderFixture();
  // A symbol with the name of one of the fixture's own replaces it.
  for (Symbol& symbol : symbols) library.symbols[symbol.name] = std::move(symbol);
  if (!main.empty()) library.mainSymbol = main;
  return std::make_shared<const Library>(std::move(library));
}

}  // namespace kestrove::test

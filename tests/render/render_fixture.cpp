#include "tests/render/render_fixture.h"

#include "platform/content/loader.h"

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
    scene.main->child("star")->setGlow(fixtureGlow());
    scene.mover = scene.main->child("mover");
    for (int i = 0; i < tiles; ++i) {
      ClipPtr tile = scene.runtime->instantiate("Tile");
      tile->setPosition(4 + (i % 20) * 40, 4 + (i / 20 % 12) * 40);
      scene.main->addChild(tile);
      tile->setAlpha(0.35);
      scene.main->setChildIndex(*tile, i + 1);  // over the room, under the fixture's own clips
    }
  });
  return scene;
}

}  // namespace kestrove::test

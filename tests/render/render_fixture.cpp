#include "tests/render/render_fixture.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/loader.h"

namespace kestrove::test {

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::shared_ptr<const Library> loadRenderFixture() {
  const std::string dir = KESTROVE_SOURCE_DIR "/tests/fixtures/render/";
  // Fonts resolve against the game's own content folder.
  return std::make_shared<const Library>(
      loadContent({"manifest.json", readFile(dir + "manifest.json")},
                  {{"scene.json", readFile(dir + "scene.json")}}, KESTROVE_SOURCE_DIR "/content"));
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
      scene.main->setChildIndex(*tile, i);  // under the fixture's own clips
    }
  });
  return scene;
}

}  // namespace kestrove::test

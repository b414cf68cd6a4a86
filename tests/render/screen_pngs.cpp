// Writes every room view and close-up of every level as a PNG, drawn from scratch at the
// given size, to compare the renderer's pixels before and after a change:
//   screen_pngs DIR WIDTH HEIGHT      (DIR/L1_view1.png, ...)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/stage_renderer.h"
#include "tests/render/game_screens.h"

int main(int argc, char** argv) {
  using namespace kestrove;
  using namespace kestrove::test;
  if (argc != 4) {
    std::fprintf(stderr, "usage: screen_pngs DIR WIDTH HEIGHT\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
  const std::filesystem::path content = KESTROVE_SOURCE_DIR "/content";
  std::filesystem::create_directories(dir);
  for (const GameScreen& screen : discoverScreens(content)) {
    ShownScreen shown(content, screen);
    StageRenderer renderer(shown.runtime().library());
    renderer.setOutputSize(width, height);
    renderer.render(*shown.runtime().stage());
    std::string name = screen.name;
    for (char& c : name)
      if (c == ' ') c = '_';
    std::string error;
    if (!renderer.writePng(dir / (name + ".png"), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

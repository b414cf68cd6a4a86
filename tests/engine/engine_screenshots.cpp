// Renders the level chrome on the fixture level in its states (play page, a room view with
// items, a zoom, an open window, the home dialog, the no-connection popup, the final page)
// as PNGs, to look at:   engine_screenshots OUT_DIR
#include <cstdio>
#include <string>

#include "platform/render/stage_renderer.h"
#include "tests/engine/engine_harness.h"

using namespace kestrove;

namespace {

void shoot(EngineHarness& h, const std::string& dir, const std::string& name) {
  std::string error;
  const std::string file = dir + "/" + name + ".png";
  if (!writeStagePng(*h.rt().stage(), h.library(), 1, file, &error)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
  } else {
    std::printf("%s\n", file.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: engine_screenshots OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  EngineHarness h;
  shoot(h, dir, "1-play-page");
  h.newGame();
  for (int n : {1, 2, 3, 4, 5, 6, 7}) h.give(n);
  h.wait(4000);
  shoot(h, dir, "2-room-view");
  h.zoom(1);
  shoot(h, dir, "3-zoomed");
  h.down();
  h.run([&] { h.engine().PAN_DOWN_FUN(h.item(3)); });
  h.settle();
  shoot(h, dir, "4-window");
  h.run([&] { h.engine().CLOSE_BTN_FUN(); });
  h.tap(h.child("HOME_BTN"));
  shoot(h, dir, "5-home-dialog");
  h.tap(h.child("HomeMc/hmeNoBtn"));
  h.run([&] { h.network().setOnline(false); });
  h.wait(1100);
  shoot(h, dir, "6-no-connection");
  h.run([&] { h.network().setOnline(true); });
  h.run([&] {
    h.engine().REMOVE_LIST();
    h.engine().FINAL_PAGE_FUN();
  });
  h.settle();
  shoot(h, dir, "7-final-page");
  h.reenter();
  return 0;
}

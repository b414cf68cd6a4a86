// Renders the fixture level's lock faces in the states a player sees (a token selected and
// glowing, a glide under way, the slide's highlighted cells, dials part-way, the open face)
// to PNGs, for looking at:  puzzles_fixture_snapshot OUTPUT_DIR
#include <filesystem>
#include <iostream>

#include "platform/render/stage_renderer.h"
#include "tests/puzzles/puzzle_harness.h"

using namespace kestrove;

namespace {

bool shoot(PuzzleHarness& h, const std::filesystem::path& dir, const std::string& name) {
  std::string error;
  if (!writeStagePng(*h.rt().stage(), h.rt().library(), 1, dir / (name + ".png"), &error)) {
    std::cerr << name << ": " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: puzzles_fixture_snapshot OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  bool ok = true;

  PuzzleHarness h;
  h.view(2);
  h.zoom(10);
  h.tap(h.closeUp(10)->child("clickmc"));
  h.settle();
  h.tap(h.closeUp(10)->child("m5"));
  ok &= shoot(h, dir, "board_selected");
  h.tap(h.closeUp(10)->child("m6"));
  h.wait(200);
  ok &= shoot(h, dir, "board_gliding");
  h.settle();
  ok &= shoot(h, dir, "board_after_move");
  h.down();
  h.down();

  h.zoom(7);
  h.tap(h.closeUp(7)->child("clickmc"));
  h.settle();
  h.tapTimes(h.closeUp(7)->child("c1"), 3);
  ok &= shoot(h, dir, "dials");
  h.down();
  h.down();

  h.view(3);
  h.zoom(13);
  h.tap(h.closeUp(13)->child("clickmc"));
  h.settle();
  h.useItemOn(13, 20);
  h.tap(h.closeUp(13)->child("m2"));
  ok &= shoot(h, dir, "slide_selected");
  return ok ? 0 : 1;
}

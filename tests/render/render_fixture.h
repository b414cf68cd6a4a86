#pragma once
// The renderer's fixture scene (tests/fixtures/render), started, with the glow that the
// content format leaves to code put on its star, and optionally a grid of extra tiles that
// makes a busy frame for the benchmark.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/model.h"
#include "platform/display/runtime.h"

namespace kestrove::test {

struct RenderScene {
  std::shared_ptr<const Library> library;
  std::unique_ptr<Runtime> runtime;
  ClipPtr main;
  ClipPtr mover;  // the 64x64 clip that the small-change frames move
};

std::shared_ptr<const Library> loadRenderFixture();
// `tiles` extra 36x36 tile clips, in rows across the stage under the fixture's own clips.
RenderScene makeRenderScene(int tiles = 0);

GlowFilter fixtureGlow();

// Scenes made in code for one behaviour, over the fixture's fonts and stage.
Fill solidFill(uint32_t rgb);
Fill linearFill(Point from, Point to, uint32_t fromRgb, uint32_t toRgb);
Shape rectShape(const Rect& r, const Fill& fill);
// A one-frame symbol: its shapes on one layer, then one instance a layer, in that order.
struct PlacedChild {
  std::string symbol;
  double x = 0, y = 0;
};
Symbol stillSymbol(const std::string& name, std::vector<Shape> shapes,
                   const std::vector<PlacedChild>& children = {});
// The fixture's library with these symbols beside its own, the main timeline `main` if set.
std::shared_ptr<const Library> fixtureLibraryWith(std::vector<Symbol> symbols,
                                                  const std::string& main = "");

}  // namespace kestrove::test

#pragma once
// The renderer's fixture scene (tests/fixtures/render), started, with the glow that the
// content format leaves to code put on its star, and optionally a grid of extra tiles that
// makes a busy frame for the benchmark.
#include <memory>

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

}  // namespace kestrove::test

// One busy frame of the fixture scene (its own clips over 240 half-transparent tiles), at
// 800x480 and 1920x1080: painted whole, and with only its 64x64 clip moved.
#include <benchmark/benchmark.h>

#include "platform/render/stage_renderer.h"
#include "tests/render/render_fixture.h"

namespace kestrove::test {
namespace {

constexpr int kBusyTiles = 240;

void setOutput(StageRenderer& renderer, const benchmark::State& state) {
  renderer.setOutputSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void FullRepaint(benchmark::State& state) {
  RenderScene scene = makeRenderScene(kBusyTiles);
  StageRenderer renderer(*scene.library);
  setOutput(renderer, state);
  for (auto _ : state) {
    renderer.invalidate();
    benchmark::DoNotOptimize(renderer.render(*scene.runtime->stage()).data());
  }
}

void SmallClipMoves(benchmark::State& state) {
  RenderScene scene = makeRenderScene(kBusyTiles);
  StageRenderer renderer(*scene.library);
  setOutput(renderer, state);
  renderer.render(*scene.runtime->stage());
  double step = 8;
  long long pixels = 0;
  for (auto _ : state) {
    scene.mover->setX(scene.mover->x() + step);
    step = -step;
    for (const IntRect& r : renderer.render(*scene.runtime->stage())) pixels += r.area();
  }
  state.counters["pixels/frame"] =
      benchmark::Counter(static_cast<double>(pixels) / static_cast<double>(state.iterations()));
}

BENCHMARK(FullRepaint)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(SmallClipMoves)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrove::test

BENCHMARK_MAIN();

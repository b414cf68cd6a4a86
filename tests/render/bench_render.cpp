// One busy frame of the fixture scene (its own clips over 240 half-transparent tiles), at
// 800x480 and 1920x1080: painted whole, and with only its 64x64 clip moved.
//   bench_render [--frames N [WIDTH HEIGHT]]   (see main)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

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

// `bench_render --frames N` renders N whole frames, then N frames in which the clip moves,
// each phase in a function of its own, for instruction counts under callgrind:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*wholeFrames*'
//     bench_render --frames 20   (and again with *movedFrames*)
namespace kestrove::test {
namespace {

[[gnu::noinline]] void wholeFrames(StageRenderer& renderer, RenderScene& scene, int n) {
  for (int i = 0; i < n; ++i) {
    renderer.invalidate();
    renderer.render(*scene.runtime->stage());
  }
}

[[gnu::noinline]] void movedFrames(StageRenderer& renderer, RenderScene& scene, int n) {
  for (int i = 0; i < n; ++i) {
    scene.mover->setX(scene.mover->x() + (i % 2 ? -8 : 8));
    renderer.render(*scene.runtime->stage());
  }
}

int countFrames(int n, int width, int height) {
  RenderScene scene = makeRenderScene(kBusyTiles);
  StageRenderer renderer(*scene.library);
  renderer.setOutputSize(width, height);
  wholeFrames(renderer, scene, n);
  movedFrames(renderer, scene, n);
  return 0;
}

}  // namespace
}  // namespace kestrove::test

int main(int argc, char** argv) {
  if (argc >= 3 && std::string_view(argv[1]) == "--frames") {
    const int width = argc >= 5 ? std::atoi(argv[3]) : 800;
    const int height = argc >= 5 ? std::atoi(argv[4]) : 480;
    return kestrove::test::countFrames(std::atoi(argv[2]), width, height);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// One frame tick of a large tree: 60 rooms of 30 still items and 5 animations each (about
// 2,500 clips, 300 of them playing, each animation moving a motion-tweened child), with
// per-frame listeners on 120 clips and ten running tweens.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/content/loader.h"
#include "platform/display/runtime.h"

namespace kestrove {
namespace {

// Builds one layer as JSON text: a single keyframe on frame 1 placing one instance. The strings go
// in unescaped, so they must hold no quotes or backslashes.
std::string layer(const std::string& symbol, const std::string& name, double x, double y) {
  return R"({"keyframes": [{"frame": 1, "instance": {"symbol": ")" + symbol + R"(", "name": ")" +
         name + R"(", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}}]}";
}

std::string content(int rooms, int items, int anims) {
  std::string room = R"({"layers": [)";
  for (int i = 0; i < items; ++i)
    room += (i ? ", " : "") + layer("Item", "item" + std::to_string(i), i * 20, 10);
  // Each animation is preceded by a comma without a check, so `items` must be at least 1 or the
  // array would open with a comma.
  for (int a = 0; a < anims; ++a)
    room += ", " + layer("Anim", "anim" + std::to_string(a), a * 50, 100);
  room += "]}";
  std::string main = R"({"layers": [)";
  for (int r = 0; r < rooms; ++r)
    main += (r ? ", " : "") + layer("Room", "room" + std::to_string(r), 0, r * 5);
  main += "]}";
  return R"({"symbols": {"Main": )" + main + R"(, "Room": )" + room + R"(,
    "Item": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 16, 16], "fill": "#c84"}]}]}]},
    "Anim": {"frames": 24, "playsByItself": true, "layers": [{"keyframes": [
      {"frame": 1, "instance": {"symbol": "Item", "name": "dot", "tween": true}},
      {"frame": 12, "instance": {"symbol": "Item", "name": "dot", "tween": true, "x": 40}},
      {"frame": 24, "instance": {"symbol": "Item", "name": "dot", "x": 0}}]}]}}})";
}

void BM_FrameTick(benchmark::State& state) {
  auto lib = std::make_shared<const Library>(loadContent(
      {"manifest", R"({"stage": {"fps": 30}, "main": "Main"})"}, {{"bench", content(60, 30, 5)}}));
  Runtime rt(lib);
  ClipPtr main = rt.start();
  int frames = 0;
  for (int r = 0; r < 60; ++r) {
    ClipPtr room = main->child("room" + std::to_string(r));
    // The step of 18 picks items 0 and 18 in each room, so 60 rooms give 120 listeners.
    for (int i = 0; i < 30; i += 18) {
      ClipPtr item = room->child("item" + std::to_string(i));
      item->on(PointerEventType::EnterFrame, "spin", [item, &frames](const PointerEvent&) {
        ++frames;
        item->setAlpha((frames % 10) / 10.0);
      });
    }
  }
  for (int r = 0; r < 10; ++r)
    rt.tween(main->child("room" + std::to_string(r)), 100, 50, 1000, Easing::SineIn);
  for (auto _ : state) rt.tick();
  // Per room: the room itself, 30 items, and 5 animations with one "dot" each, so 60 * 41 + 1 for
  // Main = 2461. The numbers repeat the arguments given to content() above and must change with
  // them.
  state.counters["clips"] = 60 * (1 + 30 + 5 * 2) + 1;
  // kIsRate divides the count by the elapsed time, so this reports listener calls per second.
  state.counters["listener calls"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

// The hover test the frontend makes when the pointer moves: a hit test through the whole tree.
void BM_HitTest(benchmark::State& state) {
  auto lib = std::make_shared<const Library>(loadContent(
      {"manifest", R"({"stage": {"fps": 30}, "main": "Main"})"}, {{"bench", content(60, 30, 5)}}));
  Runtime rt(lib);
  rt.start();
  double x = 0;
  for (auto _ : state) {
    // The pointer sweeps 7, 14, ... 602, then returns to 0. Items are 16 wide and 20 apart, so the
    // sweep meets both items and the gaps between them. At y 200 it crosses the item rows of rooms
    // 35 to 38, since room 35 stands at y 175 and its items at 185 to 201.
    x = x > 600 ? 0 : x + 7;
    benchmark::DoNotOptimize(rt.hitTest({x, 200}));
  }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_LoadContent(benchmark::State& state) {
  // Built once, outside the timed loop, so that only loading is measured. The library made in each
  // pass is also destroyed within it, and that time counts too.
  const std::string text = content(60, 30, 5);
  for (auto _ : state) {
    Library lib = loadContent({"manifest", R"({"main": "Main"})"}, {{"bench", text}});
    benchmark::DoNotOptimize(lib);
  }
  // Turns the time into bytes per second of symbol text; the short manifest is not counted.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrove

// Defines main(), which has to stand at global scope, outside both namespaces.
BENCHMARK_MAIN();

// Every room view and close-up of every level in content/, rendered at 800x480 and
// 1920x1080:
//   Cold         a full repaint of a screen never seen before (nothing kept)
//   Warm         a full repaint of a screen seen before: its still layers were kept (drawn
//                ahead while the game was idle)
//   FirstChange  after a cold full paint, one text of the top bar changes: the first small
//                change
//   FirstSight   a full repaint of a screen never seen before, met in a tour of its level
//                with one renderer as a player goes (each view, then each of its close-ups
//                and back to the view between them), the game idle between screens: what
//                earlier screens left kept (the top bar, the panel, a close-up's backdrop)
//                is reused, nothing of this screen is
//   Arrival      the same tour from the level's play page, the game drawing ahead while idle
//                as the window does: the shown screen's still layers, then the still art of
//                the screens it names as next (neighbouring views, close-ups): the repaint
//                a player waits for on arriving
//   Tick         a level's first view left alone: one frame tick and its render, with the
//                allocations each makes (operator new)
//   HitTest      a level's first view: the hit test the hand cursor makes at a mouse move,
//                at points over the whole stage
//   Floor        the least any frame costs: writing every pixel of the output and copying it
//                once (as the window's upload does), at 800x480, 1920x1080 and 3840x2160; the
//                yardstick tools/measure_window.sh measures a view turn against
// At the end, a summary gives each kind's median per screen and the worst screen, in wall
// time and in CPU time of all the process's threads (the tiles of a large repaint are drawn
// on several), and how many screens take longer than the goal for the size (1.5 ms at
// 800x480, 4.2 ms at 1920x1080).
//   bench_screens [benchmark options]   (--benchmark_filter=Cold/L1 for one kind and level)
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_ahead.h"
#include "platform/render/stage_renderer.h"
#include "tests/render/game_screens.h"

// Every allocation through operator new, for the Tick benchmark's count.
std::atomic<long long> allocations{0};

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the standard library's inlined deletes of these for mismatched pairs.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kestrove::test {
namespace {

const std::filesystem::path kContent = KESTROVE_SOURCE_DIR "/content";

struct Size {
  int width, height;
  double goalMs;  // what a full repaint may take at most
};
constexpr Size kSizes[] = {{800, 480, 1.5}, {1920, 1080, 4.2}};

std::string nameOf(Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The screen being measured: made when a benchmark of another screen asks for it.
struct Current {
  std::string name;
  std::unique_ptr<ShownScreen> shown;
} current;

Runtime& show(const GameScreen& screen) {
  if (current.name != screen.name) {
    current.shown.reset();
    current.shown = std::make_unique<ShownScreen>(kContent, screen);
    current.name = screen.name;
  }
  return current.shown->runtime();
}

// Milliseconds of each measured iteration, wall and CPU.
struct Samples {
  std::vector<double> wall, cpu;
};

// By benchmark name.
std::map<std::string, Samples>& samples() {
  static std::map<std::string, Samples> all;
  return all;
}

using Clock = std::chrono::steady_clock;

// CPU seconds of every thread of the process so far.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Prepare, typename Measure>
void timed(benchmark::State& state, const std::string& name, Prepare prepare, Measure measure) {
  Samples& out = samples()[name];
  for (auto _ : state) {
    prepare();
    const double cpuStart = processCpuSeconds();
    const auto start = Clock::now();
    measure();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = processCpuSeconds() - cpuStart;
    state.SetIterationTime(seconds);
    out.wall.push_back(seconds * 1000);
    out.cpu.push_back(cpu * 1000);
  }
}

void registerScreen(const GameScreen& screen, Size size) {
  const std::string suffix = "/" + screen.name + "/" + nameOf(size);
  auto renderer = std::make_shared<std::unique_ptr<StageRenderer>>();
  auto setUp = [screen, size, renderer]() -> Runtime& {
    Runtime& runtime = show(screen);
    if (!*renderer) *renderer = std::make_unique<StageRenderer>(runtime.library());
    (*renderer)->setOutputSize(size.width, size.height);
    return runtime;
  };

  const std::string cold = "Cold" + suffix;
  benchmark::RegisterBenchmark(cold.c_str(),
                               [=](benchmark::State& state) {
                                 Runtime& runtime = setUp();
                                 StageRenderer& r = **renderer;
                                 timed(
                                     state, cold, [&] { r.forgetKeptLayers(); },
                                     [&] { r.render(*runtime.stage()); });
                                 renderer->reset();
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);

  const std::string warm = "Warm" + suffix;
  benchmark::RegisterBenchmark(
      warm.c_str(),
      [=](benchmark::State& state) {
        Runtime& runtime = setUp();
        StageRenderer& r = **renderer;
        // Arrived, then a second passes (the top bar's text changes): what stayed the same is
        // drawn ahead while the game is idle.
        r.forgetKeptLayers();
        r.render(*runtime.stage());
        if (Clip* text = firstShownText(*runtime.stage())) {
          const std::string shown = text->text();
          text->setText(shown + "0");
          r.render(*runtime.stage());
          text->setText(shown);
          r.render(*runtime.stage());
        }
        int layers = 0;
        while (const int made = r.prepare(*runtime.stage())) layers += made;
        timed(
            state, warm, [&] { r.invalidate(); }, [&] { r.render(*runtime.stage()); });
        state.counters["layers"] = layers;
        state.counters["MiB"] = static_cast<double>(r.keptLayerBytes()) / (1 << 20);
        renderer->reset();
      })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);

  const std::string change = "FirstChange" + suffix;
  benchmark::RegisterBenchmark(change.c_str(),
                               [=](benchmark::State& state) {
                                 Runtime& runtime = setUp();
                                 StageRenderer& r = **renderer;
                                 Clip* text = firstShownText(*runtime.stage());
                                 if (!text) {
                                   state.SkipWithError("no text on this screen");
                                   return;
                                 }
                                 const std::string shown = text->text();
                                 long long pixels = 0;
                                 timed(
                                     state, change,
                                     [&] {
                                       text->setText(shown);
                                       r.forgetKeptLayers();
                                       r.render(*runtime.stage());
                                       text->setText(shown + "0");
                                     },
                                     [&] {
                                       for (const IntRect& rect : r.render(*runtime.stage()))
                                         pixels += rect.area();
                                     });
                                 text->setText(shown);
                                 state.counters["pixels"] =
                                     benchmark::Counter(static_cast<double>(pixels),
                                                        benchmark::Counter::kAvgIterations);
                                 renderer->reset();
                               })
      ->UseManualTime()
      // Each change needs a full paint before it: a fixed count keeps the run short.
      ->Iterations(40)
      ->Unit(benchmark::kMicrosecond);
}

// The tick of a still view (its one-second timers tick the score and countdown) and the
// frame it draws.
void registerTick(const GameScreen& screen) {
  const std::string name = "Tick/" + screen.name + "/800x480";
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) {
                                 Runtime& runtime = show(screen);
                                 StageRenderer r(runtime.library());
                                 r.render(*runtime.stage());
                                 long long made = 0;
                                 timed(
                                     state, name, [] {},
                                     [&] {
                                       const long long before = allocations.load();
                                       runtime.tick();
                                       r.render(*runtime.stage());
                                       made += allocations.load() - before;
                                     });
                                 state.counters["allocations"] = benchmark::Counter(
                                     static_cast<double>(made), benchmark::Counter::kAvgIterations);
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

void registerHitTest(const GameScreen& screen) {
  const std::string name = "HitTest/" + screen.name + "/800x480";
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    Runtime& runtime = show(screen);
    int i = 0;
    for (auto _ : state) {
      const Point p{static_cast<double>((i * 37) % 800), static_cast<double>((i * 53) % 480)};
      benchmark::DoNotOptimize(runtime.hitTest(p));
      ++i;
    }
  })->Unit(benchmark::kMicrosecond);
}

// The screens of each level, each in its own run, kept for the tours (by level).
std::map<int, std::vector<std::unique_ptr<ShownScreen>>> toured;

// Each level's play page, for the tours that start there.
std::map<int, std::unique_ptr<ShownScreen>> playPages;

ShownScreen& playPageOf(int level) {
  auto& page = playPages[level];
  if (!page)
    page = std::make_unique<ShownScreen>(kContent, GameScreen{"play page", level, {}, true});
  return *page;
}

std::vector<std::unique_ptr<ShownScreen>>& shownLevel(const std::vector<GameScreen>& screens) {
  auto& shown = toured[screens.front().level];
  if (shown.empty())
    for (const GameScreen& screen : screens)
      shown.push_back(std::make_unique<ShownScreen>(kContent, screen));
  return shown;
}

// One benchmark per level, size and kind; an iteration is one tour from nothing kept. Each
// screen's first repaint is recorded under the screen's own name, so the summary counts
// screens as for the other kinds.
void registerTour(const std::vector<GameScreen>& screens, Size size, bool drawAhead) {
  const std::string sizeName = nameOf(size);
  const std::string kind = drawAhead ? "Arrival" : "FirstSight";
  const std::string name = kind + "Tour/L" + std::to_string(screens.front().level) + "/" + sizeName;
  benchmark::RegisterBenchmark(
      name.c_str(),
      [=](benchmark::State& state) {
        auto& shown = shownLevel(screens);
        // Each screen's view: a close-up's is the screen its taps but the last lead to.
        std::vector<size_t> viewOf(screens.size());
        for (size_t i = 0; i < screens.size(); ++i) {
          viewOf[i] = i;
          if (!screens[i].isCloseUp()) continue;
          const std::vector<std::string> taps(screens[i].taps.begin(), screens[i].taps.end() - 1);
          for (size_t v = 0; v < screens.size(); ++v)
            if (!screens[v].isCloseUp() && screens[v].taps == taps) viewOf[i] = v;
        }
        StageRenderer r(shown.front()->runtime().library());
        r.setOutputSize(size.width, size.height);
        DrawAhead ahead(r, drawAhead);
        // What the screen before the first left for it: nothing, or the level's play page.
        auto idleAt = [&](Runtime& runtime) {
          ahead.frameDrawn(r.newScene());
          while (ahead.step(runtime)) {
          }
        };
        for (auto _ : state) {
          r.forgetKeptLayers();
          if (drawAhead) {
            Runtime& page = playPageOf(screens.front().level).runtime();
            r.render(*page.stage());
            idleAt(page);
          }
          double tourSeconds = 0;
          std::optional<size_t> last;
          // Another run's tree: nothing of the last frame is taken as still on screen.
          auto pass = [&](size_t i) {
            Runtime& runtime = shown[i]->runtime();
            r.invalidate();
            r.render(*runtime.stage());
            idleAt(runtime);
            last = i;
          };
          for (size_t i = 0; i < screens.size(); ++i) {
            // As a player goes: a close-up opens from its view, and back from one the player
            // is at its view before turning to the next.
            if (last && screens[*last].isCloseUp() && viewOf[*last] != i) pass(viewOf[*last]);
            if (screens[i].isCloseUp() && last != viewOf[i]) pass(viewOf[i]);
            Runtime& runtime = shown[i]->runtime();
            Samples& out = samples()[kind + "/" + screens[i].name + "/" + sizeName];
            r.invalidate();
            const double cpuStart = processCpuSeconds();
            const auto start = Clock::now();
            r.render(*runtime.stage());
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            out.wall.push_back(seconds * 1000);
            out.cpu.push_back((processCpuSeconds() - cpuStart) * 1000);
            tourSeconds += seconds;
            idleAt(runtime);
            last = i;
          }
          state.SetIterationTime(tourSeconds);
        }
      })
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
}

void registerFloor(int width, int height) {
  const std::string name = "Floor/frame/" + std::to_string(width) + "x" + std::to_string(height);
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) {
                                 const size_t pixels = static_cast<size_t>(width) * height;
                                 std::vector<uint32_t> frame(pixels), shown(pixels);
                                 uint32_t colour = 0;
                                 timed(
                                     state, name, [] {},
                                     [&] {
                                       std::fill(frame.begin(), frame.end(), ++colour);
                                       std::copy(frame.begin(), frame.end(), shown.begin());
                                       benchmark::DoNotOptimize(shown.data());
                                       benchmark::ClobberMemory();
                                     });
                               })
      ->UseManualTime()
      ->Iterations(200);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Per kind and size: the median over screens of each screen's median (wall and CPU), and
// the worst screen by wall time.
void printSummary() {
  struct Row {
    std::vector<double> wall, cpu;
    double worst = 0, worstCpu = 0;
    std::string worstScreen;
    int overGoal = 0;
  };
  std::map<std::string, Row> rows;
  for (const auto& [name, times] : samples()) {
    const size_t a = name.find('/'), b = name.rfind('/');
    const std::string sizeName = name.substr(b + 1);
    const std::string key = name.substr(0, a) + " " + sizeName;
    const double wall = median(times.wall), cpu = median(times.cpu);
    Row& row = rows[key];
    row.wall.push_back(wall);
    row.cpu.push_back(cpu);
    for (const Size size : kSizes)
      if (nameOf(size) == sizeName && wall > size.goalMs) ++row.overGoal;
    if (wall > row.worst) {
      row.worst = wall;
      row.worstCpu = cpu;
      row.worstScreen = name.substr(a + 1, b - a - 1);
    }
  }
  std::printf("\n%-24s %7s %10s %10s %10s %10s %9s  %s\n", "kind size", "screens", "median ms",
              "CPU ms", "worst ms", "CPU ms", "over goal", "worst screen");
  for (const auto& [key, row] : rows)
    std::printf("%-24s %7zu %10.3f %10.3f %10.3f %10.3f %9d  %s\n", key.c_str(), row.wall.size(),
                median(row.wall), median(row.cpu), row.worst, row.worstCpu, row.overGoal,
                row.worstScreen.c_str());
}

}  // namespace
}  // namespace kestrove::test

int main(int argc, char** argv) {
  using namespace kestrove::test;
  benchmark::Initialize(&argc, argv);
  const std::vector<GameScreen> screens = discoverScreens(kContent);
  std::fprintf(stderr, "bench_screens: %zu screens\n", screens.size());
  for (const Size size : kSizes)
    for (const GameScreen& screen : screens) registerScreen(screen, size);
  std::map<int, std::vector<GameScreen>> byLevel;
  for (const GameScreen& screen : screens) byLevel[screen.level].push_back(screen);
  for (const Size size : kSizes)
    for (const bool drawAhead : {false, true})
      for (const auto& [level, levelScreens] : byLevel) registerTour(levelScreens, size, drawAhead);
  for (const auto& [width, height] : {std::pair{800, 480}, {1920, 1080}, {3840, 2160}})
    registerFloor(width, height);
  for (const GameScreen& screen : screens)
    if (screen.taps.empty()) {
      registerTick(screen);
      registerHitTest(screen);
    }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The runs go before the content they were made from.
  current.shown.reset();
  toured.clear();
  playPages.clear();
  printSummary();
  return 0;
}

// What the browser page reads, natively: the library's content pack as far as the title
// screen needs (the head, every part checked, the shell's part read: before the first
// frame) or whole, and the levels' facts files (after the first frame).
#include <benchmark/benchmark.h>

#include "levels/level_facts.h"
#include "platform/content/content_pack.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

const std::filesystem::path kContent = KESTROVE_GAME_CONTENT;

// The pack as the page has it: each level's symbols a part (by their prefix), the rest one.
std::string gamePack() {
  const Library library = loadContentDir(kContent);
  std::vector<PackPart> parts = {{"shell", {}}, {"level1", {}}, {"level2", {}}, {"level3", {}}};
  for (const auto& [name, symbol] : library.symbols) {
    const bool level = name.size() > 2 && name[0] == 'L' && name[1] >= '1' && name[1] <= '3';
    parts[level ? name[1] - '0' : 0].symbols.push_back(name);
  }
  return packLibrary(library, kContent, parts);
}

void levelCatalog(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadLevelCatalog(kContent));
}
BENCHMARK(levelCatalog)->Unit(benchmark::kMillisecond);

void unpackWhole(benchmark::State& state) {
  const std::string pack = gamePack();
  for (auto _ : state) benchmark::DoNotOptimize(unpackLibrary(pack, kContent));
}
BENCHMARK(unpackWhole)->Unit(benchmark::kMillisecond);

void openForTheTitle(benchmark::State& state) {
  const std::string pack = gamePack();
  for (auto _ : state) {
    const Library library = openLibrary(pack, kContent);
    benchmark::DoNotOptimize(library.find(library.mainSymbol));
  }
}
BENCHMARK(openForTheTitle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrove

BENCHMARK_MAIN();

#include "levels/level_facts.h"

#include <algorithm>
#include <regex>

#include "platform/content/loader.h"
#include "puzzles/hotspot_scripts.h"

namespace kestrove {

LevelDefinition LevelFacts::engineDefinition() const {
  LevelDefinition def = definition;
  def.scripts = std::make_shared<HotspotScripts>(spots, windows, successGlow);
  return def;
}

const SpotRow* LevelFacts::spot(int n) const {
  return n >= 1 && n <= int(spots.size()) ? &spots[size_t(n - 1)] : nullptr;
}

const WindowRow* LevelFacts::window(int k) const {
  return k >= 1 && k <= int(windows.size()) ? &windows[size_t(k - 1)] : nullptr;
}

std::string LevelFacts::itemName(int n) const {
  return n >= 1 && n <= int(itemNames.size()) ? itemNames[size_t(n - 1)]
                                              : "item " + std::to_string(n);
}

LevelFactsError::LevelFactsError(std::vector<std::string> faults)
    : std::runtime_error([&] {
        std::string all;
        for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
        return all;
      }()),
      faults_(std::move(faults)) {}

std::filesystem::path levelFactsPath(const std::filesystem::path& contentDir, int level) {
  return contentDir / ("level" + std::to_string(level) + "_facts.json");
}

std::vector<int> levelsWithFacts(const std::filesystem::path& contentDir) {
  static const std::regex kName("level([1-9][0-9]?)_facts\\.json");
  std::vector<int> levels;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir, ec)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, kName)) levels.push_back(std::stoi(m[1]));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::shared_ptr<const LevelFacts> readLevelOf(const std::filesystem::path& file, int level) {
  auto facts = std::make_shared<const LevelFacts>(readLevelFacts(file));
  if (facts->definition.level != level) {
    throw ContentError(file.string(), "/level",
                       "the file of level " + std::to_string(level) + " describes level " +
                           std::to_string(facts->definition.level));
  }
  return facts;
}

LevelCatalog loadLevelCatalog(const std::filesystem::path& contentDir) {
  LevelCatalog catalog;
  for (const int level : levelsWithFacts(contentDir))
    catalog[level] = readLevelOf(levelFactsPath(contentDir, level), level);
  return catalog;
}

}  // namespace kestrove

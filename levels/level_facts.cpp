/*
 * Finds the level files in a content directory, loads them as shared read-only facts and turns
 * those facts into what one controller runs on. Loading goes from file names to sorted level
 * numbers, then reads each file and checks that it describes the level its name gives. Building an
 * engine definition works on a copy, so the catalog's facts stay unchanged. Table faults are
 * gathered into one exception that places each fault at its row.
 */
#include "levels/level_facts.h"

#include <algorithm>
#include <regex>

#include "levels/progress_check.h"
#include "platform/content/loader.h"
#include "puzzles/hotspot_scripts.h"

namespace kestrove {

LevelDefinition LevelFacts::engineDefinition() const {
  LevelDefinition def = definition;
  def.scripts = std::make_shared<HotspotScripts>(spots, windows, successGlow);
  // The check is built once here and held by shared_ptr, so copies of this callback share it.
  def.impossibleProgress = [check = std::make_shared<const ProgressCheck>(*this)](
                               const LevelState& state) { return check->contradiction(state); };
  return def;
}

// Looks up by position, not by the row's own number: spot n must sit at index n - 1. Numbers
// outside the table, 0 included, give null.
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

namespace {

// The row a fault names first, as every fault of the check does: "level 2 spot 13: ..." is
// /spots/12, "level 2 view a3: ..." /views/2.
std::string rowPointer(const LevelFacts& facts, const std::string& fault) {
  static const std::regex kSubject(R"(^level \d+ (spot|item|window|view) a?(\d+)[ :])");
  std::smatch m;
  if (!std::regex_search(fault, m, kSubject)) return "/";
  const std::string kind = m[1];
  const int n = std::stoi(m[2]);
  // Spots are matched by their own number, because a faulty table may hold them out of order.
  if (kind == "spot") {
    for (size_t i = 0; i < facts.spots.size(); ++i) {
      if (facts.spots[i].spot == n) return "/spots/" + std::to_string(i);
    }
    return "/spots";
  }
  const std::string list = kind == "item" ? "/items" : kind == "window" ? "/windows" : "/views";
  return list + "/" + std::to_string(n - 1);
}

}  // namespace

// The base class is initialised before faults_, so the message is built from the parameter before
// it is moved from.
LevelFactsError::LevelFactsError(const LevelFacts& facts, std::vector<std::string> faults)
    : std::runtime_error([&] {
        std::string all;
        for (const auto& f : faults) {
          all += (all.empty() ? "" : "\n") + facts.file + ": " + rowPointer(facts, f) + ": " + f;
        }
        return all;
      }()),
      faults_(std::move(faults)) {}

std::filesystem::path levelFactsPath(const std::filesystem::path& contentDir, int level) {
  return contentDir / ("level" + std::to_string(level) + "_facts.json");
}

std::vector<int> levelsWithFacts(const std::filesystem::path& contentDir) {
  static const std::regex kName("level([1-9][0-9]?)_facts\\.json");
  std::vector<int> levels;
  // With the error code, a directory that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir, ec)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, kName)) levels.push_back(std::stoi(m[1]));
  }
  // Directory iteration has no guaranteed order.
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

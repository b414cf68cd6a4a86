/*
 * Reads levels on demand and keeps each result, so that facts and readNext share one store and a
 * level already read is not parsed again.
 */
#include "levels/level_shelf.h"

#include <algorithm>

namespace kestrove {

LevelShelf::LevelShelf(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

std::shared_ptr<const LevelFacts> LevelShelf::facts(int level) {
  if (auto it = read_.find(level); it != read_.end()) return it->second;
  const auto file = levelFactsPath(dir_, level);
  if (!std::filesystem::is_regular_file(file)) return nullptr;
  // The right side runs first, so a read that throws leaves no empty entry behind.
  return read_[level] = readLevelOf(file, level);
}

bool LevelShelf::readNext() {
  if (!levels_) levels_ = levelsWithFacts(dir_);
  const auto next = std::find_if(levels_->begin(), levels_->end(),
                                 [&](int level) { return !read_.contains(level); });
  if (next == levels_->end()) return false;
  facts(*next);
  return true;
}

}  // namespace kestrove

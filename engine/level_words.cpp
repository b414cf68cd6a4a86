/*
 * Builds each line by passing a looked-up name through small helpers. nameOf turns a number into a
 * name, "the" adds the article, and said or usedOn joins the rest. An empty name goes through each
 * of them as an empty string, so a gap in the lists empties the whole line without a test in every
 * public method. finalPage needs no name and is never empty.
 */
#include "engine/level_words.h"

#include <cctype>

namespace kestrove {

namespace {

// Entry n - 1 of a name list, or "" when the level does not name it.
const std::string& nameOf(const std::vector<std::string>& names, int n) {
  // Static, so the reference returned for an unnamed entry stays valid after the call.
  static const std::string none;
  return n >= 1 && n <= static_cast<int>(names.size()) ? names[n - 1] : none;
}

std::string capitalised(std::string text) {
  // toupper is undefined for negative char values, hence the cast to unsigned char.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "the " before a thing's name, where the name reads without one ("wall safe").
std::string the(const std::string& name) { return name.empty() ? "" : "the " + name; }

std::string said(const std::string& before, const std::string& name, const std::string& after) {
  return name.empty() ? "" : before + name + after;
}

std::string usedOn(const std::string& item, const std::string& target) {
  return item.empty() || target.empty() ? "" : "Used " + the(item) + " on " + the(target);
}

}  // namespace

std::string LevelWords::playPage() const {
  return said("Room " + std::to_string(level) + ": ", room, "");
}

std::string LevelWords::view(int v) const {
  const std::string& wall = nameOf(views, v);
  // Tested here because joining an empty part would leave a stray comma.
  if (room.empty() || wall.empty()) return "";
  return capitalised(room) + ", " + wall;
}

std::string LevelWords::closeUp(int spot) const {
  return said("Close-up: ", the(nameOf(spots, spot)), "");
}

std::string LevelWords::window(int k) const {
  return said("Close-up: ", the(nameOf(windows, k)), "");
}

std::string LevelWords::took(int item) const { return said("Took ", the(nameOf(items, item)), ""); }

std::string LevelWords::opened(int spot) const {
  return capitalised(said("", the(nameOf(spots, spot)), " opened"));
}

std::string LevelWords::usedOnSpot(int item, int spot) const {
  return usedOn(nameOf(items, item), nameOf(spots, spot));
}

std::string LevelWords::usedOnWindow(int item, int k) const {
  return usedOn(nameOf(items, item), nameOf(windows, k));
}

std::string LevelWords::finalPage(int score) const {
  return "You escaped! Final score: " + std::to_string(score);
}

}  // namespace kestrove

#pragma once
// The player's words for a level (its facts file names the room, each view, spot, item and
// window) and the lines the game says with them to a player who cannot see the stage. A
// line that needs a name the level does not give is empty, and nothing is said.
#include <string>
#include <vector>

namespace kestrove {

struct LevelWords {
  int level = 0;
  std::string room{};                  // "the study"
  std::vector<std::string> views{};    // entry v - 1: view v ("the door wall")
  std::vector<std::string> spots{};    // entry n - 1: spot n ("wall safe")
  std::vector<std::string> items{};    // entry n - 1: item n ("small key")
  std::vector<std::string> windows{};  // entry k - 1: window k ("postcard")

  std::string playPage() const;                      // "Room 1: the study"
  std::string view(int v) const;                     // "The study, the door wall"
  std::string closeUp(int spot) const;               // "Close-up: the wall safe"
  std::string window(int k) const;                   // "Close-up: the postcard"
  std::string took(int item) const;                  // "Took the small key"
  std::string opened(int spot) const;                // "The wall safe opened"
  std::string usedOnSpot(int item, int spot) const;  // "Used the light bulb on the desk lamp"
  std::string usedOnWindow(int item, int k) const;   // "Used the magnifying glass on the postcard"
  std::string finalPage(int score) const;            // "You escaped! Final score: 1205"
};

}  // namespace kestrove

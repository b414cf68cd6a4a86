#pragma once
// The room views and close-ups of every level the content holds, reached as a player
// reaches them: through the shell into the level, arrows to each view, a tap on each zoom
// spot that opens a close-up. For the renderer's benchmarks, so that new levels are
// measured as they land.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/replay/session.h"

namespace kestrove::test {

// A screen: the level and the taps (paths below the level clip) that lead to it from the
// level's first view.
struct GameScreen {
  std::string name;  // "L1 view2", "L1 spot18"
  int level = 0;
  std::vector<std::string> taps;
  bool playPage = false;  // the level's play page, before its first view (no taps)
  // A close-up: its last tap is on a zoom spot of the view the taps before it lead to.
  bool isCloseUp() const { return name.find(" spot") != std::string::npos; }
};

// Every view and close-up of every level in `contentDir` that can be reached from the
// level's start.
std::vector<GameScreen> discoverScreens(const std::filesystem::path& contentDir);

// The first text field on the stage that shows a text (the top bar's score or time).
Clip* firstShownText(Clip& clip);

// The game run showing one screen: a fresh run, settled there.
class ShownScreen {
 public:
  ShownScreen(const std::filesystem::path& contentDir, const GameScreen& screen);
  ~ShownScreen();
  Runtime& runtime() { return session_->runtime(); }

 private:
  std::unique_ptr<replay::ReplaySession> session_;
};

}  // namespace kestrove::test

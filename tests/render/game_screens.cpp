/*
 * Finds the screens of the game by playing it: each route is written as a replay script, run in a
 * fresh session, and the clip tree it ends in is inspected. The discovery walks the views of a
 * level with the arrow buttons, then taps the numbered spots of each view and keeps those that
 * open a close-up. A screen is stored only as its level and taps, so a ShownScreen gets there by
 * running the same route again. All sessions share the content loaded once per folder.
 */
#include "tests/render/game_screens.h"

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/replay/clip_paths.h"
#include "app/replay/runner.h"
#include "app/replay/script.h"

namespace kestrove::test {
namespace {

// Loaded on first use and kept until the process ends. Adding to a std::map does not move its
// entries, so references handed out earlier stay valid when another folder is loaded. There is no
// lock around it.
const GameContent& contentOf(const std::filesystem::path& dir) {
  static std::map<std::filesystem::path, GameContent> loaded;
  auto it = loaded.find(dir);
  if (it == loaded.end()) it = loaded.emplace(dir, loadGameContent(dir)).first;
  return it->second;
}

// From the start of the run to the level's play page and on to its first view: level 1 is
// open; the others are unlocked by a rewarded video first.
std::string enterLevel(int level, bool play) {
  const std::string card = "L" + std::to_string(level);
  std::string script = level == 1 ? "settle\n" : "ads fill\nsettle\nads close\n";
  script += "tap play_btn\ntap next_btns\nsettle\n";
  if (level != 1)
    script += "tap " + card + "\ntap level_ad/levelYes\nwait 1500\nads close\nsettle\n";
  // For levels other than 1 this is the second tap on the card: the first one brings up the offer
  // of the video, and only after that is closed does the card lead on to the play page.
  script += "tap " + card + "\nsettle\n";
  return play ? script + "tap ~/Play_level\nsettle\n" : script;
}

// A fresh run brought to the screen, or null when a step of the way fails.
std::unique_ptr<replay::ReplaySession> runTo(const std::filesystem::path& dir,
                                             const GameScreen& screen) {
  // A play page screen leaves off the last tap of the entry, so its own taps, if it has any, start
  // from that page instead of the first view.
  std::string text = enterLevel(screen.level, !screen.playPage);
  for (const std::string& tap : screen.taps) text += "tap ~/" + tap + "\nsettle\n";
  auto session = std::make_unique<replay::ReplaySession>(
      replay::SessionConfig{contentOf(dir), std::nullopt, false});
  const replay::Script script = replay::parseScript(text, screen.name);
  std::ostringstream out, err;
  replay::RunnerSettings settings;
  settings.summary = false;
  // What the runner writes goes to local streams and is dropped with them, so a failed route is
  // silent here. Callers take null as the end of a walk, a screen to skip or an error.
  if (replay::Runner(*session, out, err, settings).run(script) != 0) return nullptr;
  return session;
}

ClipPtr levelClip(replay::ReplaySession& session, int level) {
  return replay::resolvePath(session, "StartGameMc/MainGameMc" + std::to_string(level)).clip;
}

// The views reached by tapping one arrow again and again from the first view.
void walkViews(const std::filesystem::path& dir, int level, const std::string& arrow,
               std::map<std::string, std::vector<std::string>>& views) {
  std::vector<std::string> taps;
  // Every round replays the whole route from the start with one more tap, so the cost grows with
  // the square of the number of views. In a ring a1, a2, a3 the first walk stores a2 with one tap
  // and a3 with two, then stops on meeting a1 again. A walk the other way stops at once at a3.
  for (;;) {
    taps.push_back(arrow);
    auto session = runTo(dir, {"walk", level, taps});
    if (!session) return;
    const ClipPtr clip = levelClip(*session, level);
    const std::string label = clip ? clip->currentLabel() : "";
    if (label.empty() || views.count(label)) return;
    views[label] = taps;
  }
}

}  // namespace

std::vector<GameScreen> discoverScreens(const std::filesystem::path& dir) {
  std::vector<GameScreen> screens;
  const Library& library = *contentOf(dir).library;
  // Levels are expected to be numbered without gaps: the first number that has no clip ends the
  // search.
  for (int level = 1; library.find("Level" + std::to_string(level) + "Clip"); ++level) {
    const std::string prefix = "L" + std::to_string(level) + " ";
    auto start = runTo(dir, {"start", level, {}});
    const ClipPtr first = start ? levelClip(*start, level) : nullptr;
    if (!first) continue;  // the shell cannot enter this level yet
    // The first view needs no taps. It is entered before the walks so that coming round to it
    // stops them.
    std::map<std::string, std::vector<std::string>> views{{first->currentLabel(), {}}};
    walkViews(dir, level, "RightBtn", views);
    walkViews(dir, level, "LeftBtn", views);
    static const std::regex viewLabel("a([0-9]+)"), spotName("m([0-9]+)");
    // The map sorts labels as text, so a10 comes before a2, and the screens are listed in that
    // order.
    for (const auto& [label, taps] : views) {
      std::smatch m;
      if (!std::regex_match(label, m, viewLabel)) continue;
      // Built as a string of its own because m is overwritten when the child names are matched
      // below.
      const std::string viewClip = "Clip" + m[1].str();
      screens.push_back({prefix + "view" + m[1].str(), level, taps});
      auto shown = runTo(dir, {"view", level, taps});
      const ClipPtr view = shown ? levelClip(*shown, level)->findChild(viewClip) : nullptr;
      if (!view) continue;
      // A set of numbers gives each spot once and in numeric order, m2 before m10.
      std::set<int> spots;
      for (const ClipPtr& child : view->childClips())
        if (std::regex_match(child->name(), m, spotName)) spots.insert(std::stoi(m[1].str()));
      for (int n : spots) {
        const std::string spot = "m" + std::to_string(n);
        std::vector<std::string> zoom = taps;
        zoom.push_back(viewClip + "/" + spot);
        auto zoomed = runTo(dir, {"spot", level, zoom});
        if (!zoomed) continue;
        // For spot 2 of view a3 this looks up ~/Clip3/m2/m2_1. The clip may exist without being
        // visible, hence the second test before the spot counts as a close-up.
        const ClipPtr closeUp =
            replay::resolvePath(*zoomed, "~/" + zoom.back() + "/" + spot + "_1").clip;
        if (closeUp && replay::shownOnStage(*closeUp))
          screens.push_back({prefix + "spot" + std::to_string(n), level, zoom});
      }
    }
  }
  return screens;
}

// Searches depth first in display list order. A hidden clip rules out everything inside it, even
// children that are themselves visible. The pointer belongs to the clip tree and is not to be kept
// beyond it.
Clip* firstShownText(Clip& clip) {
  if (!clip.visible()) return nullptr;
  if (clip.isTextField() && !clip.text().empty()) return &clip;
  for (const DisplayItem& item : clip.displayList())
    if (item.clip)
      if (Clip* text = firstShownText(*item.clip)) return text;
  return nullptr;
}

// Throws instead of leaving an object without a session, so later uses need no null check.
ShownScreen::ShownScreen(const std::filesystem::path& dir, const GameScreen& screen)
    : session_(runTo(dir, screen)) {
  if (!session_) throw std::runtime_error(screen.name + ": the way there no longer works");
}

ShownScreen::~ShownScreen() = default;

}  // namespace kestrove::test

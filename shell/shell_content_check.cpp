// The shell's clip contract: every clip, child, label and sound that shell/ names.
#include "shell/shell_content_check.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell_constants.h"

namespace kestrove {

namespace {

// The main timeline's children on each of its screens (frames "a1" to "a5").
struct ScreenChildren {
  const char* label;
  std::vector<const char*> children;
};
const std::vector<ScreenChildren> kScreens = {
    {"a1", {"mainloadmc"}},
    {"a2", {"play_btn", "rateBtn"}},
    {"a3", {"next_btns", "PrivacyClip", "rateBtn"}},
    {"a4", {"L1", "L2", "L3", "level_ad"}},
    {"a5", {"StartGameMc", "Loadpan_mc", "nMc"}},
};
constexpr const char* kEveryScreen = "ext_level";

// The frames of `symbol` on which an instance named `name` is shown.
std::set<int> framesShowing(const Symbol& symbol, const std::string& name) {
  std::set<int> frames;
  for (const Layer& layer : symbol.layers) {
    for (size_t k = 0; k < layer.keyframes.size(); ++k) {
      const Keyframe& key = layer.keyframes[k];
      if (!key.instance || key.instance->name != name) continue;
      const int end =
          k + 1 < layer.keyframes.size() ? layer.keyframes[k + 1].frame - 1 : symbol.frameCount;
      for (int f = key.frame; f <= end; ++f) frames.insert(f);
    }
  }
  return frames;
}

void checkMainTimeline(ContentCheck& check) {
  const Library& library = check.library();
  if (!check.requireSymbol(library.mainSymbol)) return;
  const Symbol& main = *library.find(library.mainSymbol);
  const std::string where = "main timeline \"" + main.name + "\"";
  for (const ScreenChildren& screen : kScreens) {
    const std::optional<int> frame = main.frameOfLabel(screen.label);
    if (!frame) {
      check.failAt(main, "/labels", where + ": no label \"" + screen.label + "\"");
      continue;
    }
    for (const std::string name : screen.children) {
      if (!framesShowing(main, name).contains(*frame)) {
        check.failAt(main, "/layers",
                     where + ": no child " + name + " on \"" + screen.label + "\"");
      }
    }
  }
  if (main.frameOfLabel("a1") != 1)
    check.failAt(main, "/labels", where + ": \"a1\" must be on frame 1");
  const std::set<int> dialogFrames = framesShowing(main, kEveryScreen);
  for (int f = 1; f <= main.frameCount; ++f) {
    if (!dialogFrames.contains(f)) {
      check.failAt(main, "/layers",
                   where + ": no child " + kEveryScreen + " on frame " + std::to_string(f));
      break;
    }
  }
}

// The advert fallbacks move on 1.4 s after an advert moment (the loader's "a4", the
// curtain's "a3") without looking again. If the clip could reach its next label sooner,
// the player might already have moved on, and the fallback would pull them back (to the
// play page, or to the final page of a game just restarted). So the stretch after each
// advert moment lasts at least that long.
constexpr double kFallbackSeconds = shell::kAdvertFallbackMs / 1000;

void checkStretchOutlastsFallback(ContentCheck& check, std::string_view path,
                                  std::string_view moment, std::string_view next) {
  const Symbol* clip = check.resolve(path);
  if (!clip) return;
  const std::optional<int> from = clip->frameOfLabel(moment), to = clip->frameOfLabel(next);
  if (!from || !to) return;  // missing labels are reported by requireLabels
  const double fps = check.library().stage.fps;
  const int needed = static_cast<int>(std::ceil(kFallbackSeconds * fps));
  if (*to - *from < needed) {
    check.failAt(*clip, "/labels",
                 std::string(path) + ": \"" + std::string(moment) + "\" to \"" + std::string(next) +
                     "\" lasts " + std::to_string(*to - *from) + " frames; it must last at least " +
                     std::to_string(needed) + " (1.4 s) to outlast the advert fallback");
  }
}

void checkLoadingPanel(ContentCheck& check) {
  if (!check.requireLabels("Loadpan_mc", {"a1", "a2", "a3", "a4"})) return;
  check.requireLabelAt("Loadpan_mc", "a1", 1);
  const Symbol& panel = *check.resolve("Loadpan_mc");  // a clip: it has labels
  const int a3 = panel.frameOfLabel("a3").value_or(0);
  if (a3 < shell::kPanelFreezeFirstFrame || a3 > shell::kPanelFreezeLastFrame) {
    check.failAt(panel, "/labels",
                 "Loadpan_mc: \"a3\" is on frame " + std::to_string(a3) + ", outside frames " +
                     std::to_string(shell::kPanelFreezeFirstFrame) + " to " +
                     std::to_string(shell::kPanelFreezeLastFrame));
  }
}

}  // namespace

void checkShellContent(ContentCheck& check) {
  checkMainTimeline(check);

  if (check.requireLabels("mainloadmc", {"a1", "a2", "a3", "a4", "a5"})) {
    check.requireLabelAt("mainloadmc", "a1", 1);
    checkStretchOutlastsFallback(check, "mainloadmc", "a4", "a5");
  }
  for (const char* button : {"L1", "L2", "L3"}) {
    check.requireMinFrames(button, 2);  // frame 1 open, frame 2 locked
  }
  // Every button the shell arms, each with something to tap.
  for (const char* path :
       {"play_btn", "rateBtn", "next_btns", "PrivacyClip", "L1", "L2", "L3", "level_ad/levelYes",
        "level_ad/levelNo", "ext_level/exYes", "ext_level/exNo"}) {
    check.requireTappable(path);
  }
  check.requireMinFrames("ext_level/exSaved", 2);  // saved, not saved

  check.requireLabels("StartGameMc", {"a1", "a2", "a3"});
  for (int level = 1; level <= 3; ++level) {
    const std::string n = std::to_string(level);
    check.requireLabelAt("StartGameMc", "a" + n, level);
    check.requireClip("StartGameMc@a" + n + "/MainGameMc" + n);
  }
  checkLoadingPanel(check);
  if (check.requireLabels("nMc", {"a1", "a2"})) {
    if (check.requireLabels("nMc@a2/ins", {"a1", "a2", "a3", "a4"})) {
      checkStretchOutlastsFallback(check, "nMc@a2/ins", "a3", "a4");
    }
  }
  check.requireSound("Button");
}

}  // namespace kestrove

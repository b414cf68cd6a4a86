// Every shell field by its name, for the replay runner's `shell NAME` query and for tests.
// Flags print as "true"/"false", numbers as numbers, clips as their path ("none" once they
// have left the stage), controllers and adverts as "none" or what state they are in.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/main_class.h"

namespace kestrove {

namespace {
// The text overloads are chosen by the field's type. A raw pointer or a string literal would
// convert to bool and print "true", so such values must not be passed here.
std::string text(bool flag) { return flag ? "true" : "false"; }
std::string text(int number) { return std::to_string(number); }
// The walkthrough URLs of levels 1 on, separated by spaces.
std::string walkthroughs(const std::vector<std::string>& urls) {
  std::string joined;
  // Entry 0 is skipped, so a list of size 0 or 1 gives an empty string. An empty entry keeps its
  // separator: entries 1 to 3 holding "a", "" and "c" give "a", two spaces, then "c".
  for (std::size_t level = 1; level < urls.size(); ++level) {
    joined += (level > 1 ? " " : "") + urls[level];
  }
  return joined;
}
// The null test comes first, so a clip that was never set and one that has left the stage both
// read "none" and path() is called only on an attached clip.
std::string text(const ClipPtr& clip) { return clip && clip->attached() ? clip->path() : "none"; }
std::string text(const std::shared_ptr<FullScreenAd>& ad) {
  if (!ad) return "none";
  // "loading" stands for every existing advert whose isLoaded() is false, so it does not prove
  // that a request is still running.
  return ad->isLoaded() ? "loaded" : "loading";
}
}  // namespace

// Looks the name up in a table of getters built afresh on each call and runs only the getter that
// matches. An unknown name gives nullopt, which differs from the text "none" of a known field that
// holds nothing.
std::optional<std::string> MainClass::fieldByName(std::string_view name) const {
  using Field = std::pair<std::string_view, std::function<std::string()>>;
  const ShellFlags& f = flags_;
  const ShellFields& s = fields_;
  const ShellClips& c = clips_;
  const AdCounts& n = adCounts_;
  // The getters capture this object and the local aliases by reference, which works because the
  // table dies with the call. A static table would tie later calls to the first call's captures. A
  // new field can be queried only once it has a row here.
  const std::vector<Field> table = {
      // Shared with the level controllers
      {"GAME_STARTED", [&] { return text(f.GAME_STARTED); }},
      {"HOME_PRESSED", [&] { return text(f.HOME_PRESSED); }},
      {"HINT_PRESSED", [&] { return text(f.HINT_PRESSED); }},
      {"GAME_DEACTIVE", [&] { return text(f.GAME_DEACTIVE); }},
      {"gameInterPause", [&] { return text(f.gameInterPause); }},
      {"LevelCompletbg", [&] { return text(f.LevelCompletbg); }},
      {"onLoaderStart", [&] { return text(f.onLoaderStart); }},
      {"LEVEL_NUM", [&] { return text(f.LEVEL_NUM); }},
      // The shell's own
      {"GAME_ONCE", [&] { return text(s.GAME_ONCE); }},
      {"LevelAdShow2", [&] { return text(s.LevelAdShow2); }},
      {"LevelAdShow3", [&] { return text(s.LevelAdShow3); }},
      {"isBackground", [&] { return text(s.isBackground); }},
      {"BackPressed", [&] { return text(s.BackPressed); }},
      {"LoadOnce", [&] { return text(s.LoadOnce); }},
      {"OnLoaderComplete", [&] { return text(s.OnLoaderComplete); }},
      {"OnAdComplete", [&] { return text(s.OnAdComplete); }},
      {"addisposed", [&] { return text(s.addisposed); }},
      {"ExitAdShow", [&] { return text(s.ExitAdShow); }},
      {"LevelAdShow", [&] { return text(s.LevelAdShow); }},
      {"FinalAdShow", [&] { return text(s.FinalAdShow); }},
      {"WalkIdArr", [&] { return walkthroughs(s.WalkIdArr); }},
      // Clips
      {"GAME_MC", [&] { return text(c.GAME_MC); }},
      {"SELECT_CLIP", [&] { return text(c.SELECT_CLIP); }},
      {"GAME_MC_SUB", [&] { return text(c.GAME_MC_SUB); }},
      {"GAME_MC_SUB_LEVEL1", [&] { return text(c.GAME_MC_SUB_LEVEL[1]); }},
      {"GAME_MC_SUB_LEVEL2", [&] { return text(c.GAME_MC_SUB_LEVEL[2]); }},
      {"GAME_MC_SUB_LEVEL3", [&] { return text(c.GAME_MC_SUB_LEVEL[3]); }},
      {"LOADPANCLIP", [&] { return text(c.LOADPANCLIP); }},
      {"ADSCLIP", [&] { return text(c.ADSCLIP); }},
      {"ADS_SUBCLIP", [&] { return text(c.ADS_SUBCLIP); }},
      // Level controllers
      {"Obj1", [&] { return std::string(Obj_[1] ? "live" : "none"); }},
      {"Obj2", [&] { return std::string(Obj_[2] ? "live" : "none"); }},
      {"Obj3", [&] { return std::string(Obj_[3] ? "live" : "none"); }},
      // Adverts
      {"banner", [&] { return std::string(banner_ ? "live" : "none"); }},
      {"interstitial", [&] { return text(interstitial_); }},
      {"rewardedVideo", [&] { return text(rewardedVideo_); }},
      {"bannersCreated", [&] { return text(n.bannersCreated); }},
      {"bannersDestroyed", [&] { return text(n.bannersDestroyed); }},
      {"interstitialRequests", [&] { return text(n.interstitialRequests); }},
      {"interstitialsShown", [&] { return text(n.interstitialsShown); }},
      {"interstitialsDisposed", [&] { return text(n.interstitialsDisposed); }},
      {"rewardRequests", [&] { return text(n.rewardRequests); }},
      {"rewardsShown", [&] { return text(n.rewardsShown); }},
  };
  for (const auto& [fieldName, value] : table) {
    // The match is exact and case-sensitive: "Obj1" is found, "obj1" is not. If two rows shared a
    // name, the earlier one would answer.
    if (fieldName == name) return value();
  }
  return std::nullopt;
}

}  // namespace kestrove

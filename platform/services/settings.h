#pragma once
// content/settings.json: the operator's values. A missing or malformed value is named in a
// SettingsError and the game exits with that message.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrove {

struct Settings {
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  std::string privacyPolicyUrl;
  // Element 0 is "", then one per level in the file's order: the operator's web page, or
  // the walkthrough page that ships in the content folder (bundledWalkthroughPage), also for
  // a level past the end of the list.
  std::vector<std::string> walkthroughUrls{""};
  // Whether sound starts off for a player who has not yet chosen (the M key); optional.
  bool muted = false;
};

// The content folder's own walkthrough page of `level`, relative to the folder.
std::string bundledWalkthroughPage(int level);

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Settings loadSettings(const std::filesystem::path& file);

}  // namespace kestrove

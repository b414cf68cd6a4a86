#include "platform/services/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/services/web_url.h"

namespace kestrove {
namespace {

using nlohmann::json;

// settings.json, with comments allowed:
//   { "adUnits": { "banner": ID, "interstitial": ID, "rewarded": ID },
//     "privacyPolicyUrl": URL, "walkthroughUrls": [URL, ...], "muted": BOOL }
// The walkthrough URLs are one per level, in level order (the game ships with three). One
// left empty (""), or left out at the end of the list, is the walkthrough that ships in the
// content folder.
// An ad-unit identifier has the advert network's form "ca-app-pub-<16 digits>/<10 digits>".
// "muted" may be left out (sound starts on); settings files from before it still read.
class SettingsReader {
 public:
  explicit SettingsReader(std::string file) : file_(std::move(file)) {}

  // Being noreturn matters to the callers: member() dereferences its iterator right after the
  // check, which is sound only because a failed check never comes back.
  [[noreturn]] void fail(const std::string& pointer, const std::string& reason) const {
    throw SettingsError(file_ + ": " + pointer + ": " + reason);
  }

  const json& member(const json& object, const std::string& pointer, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) fail(pointer + "/" + key, "missing");
    return *it;
  }

  // Rejects misspelt or extra keys, but does not notice absent ones; member() does that. The root
  // has the empty pointer, so a root that is a list is reported at "/".
  void onlyKeys(const json& object, const std::string& pointer,
                const std::set<std::string>& known) const {
    if (!object.is_object()) fail(pointer.empty() ? "/" : pointer, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (!known.count(it.key())) fail(pointer + "/" + it.key(), "unknown setting");
    }
  }

  std::string text(const json& value, const std::string& pointer) const {
    if (!value.is_string()) fail(pointer, "expected a text");
    return value.get<std::string>();
  }

  std::string adUnit(const json& adUnits, const char* key) const {
    const std::string pointer = std::string("/adUnits/") + key;
    std::string id = text(member(adUnits, "/adUnits", key), pointer);
    static const std::regex kForm("ca-app-pub-[0-9]{16}/[0-9]{10}");
    // regex_match must cover the whole text, so an identifier with a trailing space or an eleventh
    // digit after the slash is refused.
    if (!std::regex_match(id, kForm)) {
      fail(pointer,
           "\"" + id + "\" is not an ad-unit identifier (ca-app-pub-<16 digits>/<10 digits>)");
    }
    return id;
  }

  std::string url(const json& value, const std::string& pointer) const {
    std::string url = text(value, pointer);
    if (auto problem = webUrlProblem(url)) fail(pointer, *problem);
    return url;
  }

 private:
  std::string file_;
};

}  // namespace

// Level 2 gives "walkthrough/level-2/index.html". This is a relative path, so loadSettings stores
// it without the web URL check.
std::string bundledWalkthroughPage(int level) {
  return "walkthrough/level-" + std::to_string(level) + "/index.html";
}

Settings loadSettings(const std::filesystem::path& file) {
  SettingsReader reader(file.string());
  std::ifstream in(file, std::ios::binary);
  if (!in) reader.fail("/", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();

  json root;
  try {
    root = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 7, ...", "[json.exception.
    // out_of_range.406] number overflow parsing '1e999'": keep what follows "] ".
    const std::string what = e.what();
    const auto start = what.find("] ");
    reader.fail("/", "not valid JSON (" +
                         (start == std::string::npos ? what : what.substr(start + 2)) + ")");
  }
  reader.onlyKeys(root, "", {"adUnits", "privacyPolicyUrl", "walkthroughUrls", "muted"});

  Settings settings;
  const json& adUnits = reader.member(root, "", "adUnits");
  reader.onlyKeys(adUnits, "/adUnits", {"banner", "interstitial", "rewarded"});
  settings.bannerAdUnit = reader.adUnit(adUnits, "banner");
  settings.interstitialAdUnit = reader.adUnit(adUnits, "interstitial");
  settings.rewardedAdUnit = reader.adUnit(adUnits, "rewarded");
  settings.privacyPolicyUrl =
      reader.url(reader.member(root, "", "privacyPolicyUrl"), "/privacyPolicyUrl");

  const json& walkthroughs = reader.member(root, "", "walkthroughUrls");
  if (!walkthroughs.is_array()) {
    reader.fail("/walkthroughUrls", "expected a list of URLs, one per level");
  }
  for (std::size_t i = 0; i < walkthroughs.size(); ++i) {
    const json& url = walkthroughs[i];
    const int level = static_cast<int>(i) + 1;
    settings.walkthroughUrls.push_back(
        url == "" ? bundledWalkthroughPage(level)
                  : reader.url(url, "/walkthroughUrls/" + std::to_string(i)));
  }
  if (auto muted = root.find("muted"); muted != root.end()) {
    if (!muted->is_boolean()) reader.fail("/muted", "expected true or false");
    settings.muted = muted->get<bool>();
  }
  return settings;
}

}  // namespace kestrove

// content/settings.json: the committed file loads; each missing or malformed value is
// named by file, place and reason.
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

// The path is relative, so the test has to run from the directory that holds content/.
TEST(Settings, TheGameSettingsLoad) {
  const Settings s = loadSettings("content/settings.json");
  EXPECT_EQ(s.bannerAdUnit, "ca-app-pub-0000000000000000/1111111111");
  EXPECT_EQ(s.interstitialAdUnit, "ca-app-pub-0000000000000000/2222222222");
  EXPECT_EQ(s.rewardedAdUnit, "ca-app-pub-0000000000000000/3333333333");
  EXPECT_TRUE(s.privacyPolicyUrl.starts_with("https://"));
  EXPECT_EQ(s.walkthroughUrls[0], "");  // the 1-based table's placeholder
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(s.walkthroughUrls[level], bundledWalkthroughPage(level));
  }
  EXPECT_FALSE(s.muted);
}

// The cases below are mostly this text with one piece changed. The second URL is plain http, which
// shows that both schemes are accepted.
const char* const kGood = R"({
  // comments are allowed
  "adUnits": { "banner": "ca-app-pub-1234567890123456/1234567890",
               "interstitial": "ca-app-pub-1234567890123456/2234567890",
               "rewarded": "ca-app-pub-1234567890123456/3234567890" },
  "privacyPolicyUrl": "https://example.com/privacy",
  "walkthroughUrls": ["https://example.com/1", "http://example.com/2", "https://example.com/3"]
})";

// Changes the first occurrence only, in its own copy of the text. `from` must occur: otherwise
// find gives npos and replace throws std::out_of_range.
std::string withReplaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(Settings, NamesTheMissingOrMalformedValue) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "/: not valid JSON"},
      {"[]", "/: expected an object"},
      {withReplaced(kGood, "\"privacyPolicyUrl\"", "\"privacyPolicy\""),
       "/privacyPolicy: unknown setting"},
      {withReplaced(kGood, "\"banner\"", "\"top\""), "/adUnits/top: unknown setting"},
      {R"({"adUnits": {}})", "/adUnits/banner: missing"},
      {withReplaced(kGood, "ca-app-pub-1234567890123456/2234567890", "ca-app-pub-123/456"),
       "/adUnits/interstitial: \"ca-app-pub-123/456\" is not an ad-unit identifier"},
      {withReplaced(kGood, "\"ca-app-pub-1234567890123456/3234567890\"", "7"),
       "/adUnits/rewarded: expected a text"},
      {withReplaced(kGood, "https://example.com/privacy", "file:///etc/passwd"),
       "/privacyPolicyUrl: only http and https URLs are opened"},
      {withReplaced(kGood,
                    R"(["https://example.com/1", "http://example.com/2", "https://example.com/3"])",
                    "\"https://example.com/1\""),
       "/walkthroughUrls: expected a list of URLs, one per level"},
      {withReplaced(kGood, "http://example.com/2", "http://example.com/a b"),
       "/walkthroughUrls/1: character 21 may not appear in a URL"},
      {withReplaced(kGood, "\"privacyPolicyUrl\"", "\"muted\": \"yes\", \"privacyPolicyUrl\""),
       "/muted: expected true or false"},
      {withReplaced(kGood, "\"https://example.com/3\"", "1e999"),
       "/: not valid JSON (number overflow parsing '1e999')"},
  };
  test::TempDir dir;
  const auto file = dir.path() / "settings.json";
  for (const auto& [text, expected] : cases) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadSettings reads it.
    std::ofstream(file, std::ios::trunc) << text;
    try {
      loadSettings(file);
      // Reached only when nothing was thrown; without it an accepted file would pass unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const SettingsError& e) {
      // Position 0 means the message starts with the expected text; more may follow, such as the
      // parser's own detail.
      EXPECT_EQ(std::string(e.what()).find(file.string() + ": " + expected), 0u)
          << e.what() << "\nexpected: " << expected;
    }
  }
  std::ofstream(file, std::ios::trunc) << kGood;
  // Index 2 is the second URL in the file, since slot 0 holds the placeholder.
  EXPECT_EQ(loadSettings(file).walkthroughUrls[2], "http://example.com/2");
  EXPECT_FALSE(loadSettings(file).muted) << "a file without \"muted\" starts with sound";
  std::ofstream(file, std::ios::trunc)
      << withReplaced(kGood, "\"privacyPolicyUrl\"", "\"muted\": true, \"privacyPolicyUrl\"");
  EXPECT_TRUE(loadSettings(file).muted);
  // An empty walkthrough URL is the page that ships with the game.
  std::ofstream(file, std::ios::trunc) << withReplaced(kGood, "http://example.com/2", "");
  EXPECT_EQ(loadSettings(file).walkthroughUrls[2], "walkthrough/level-2/index.html");
  // One URL per level, as many as the list holds, in level order.
  std::ofstream(file, std::ios::trunc)
      << withReplaced(kGood, "\"https://example.com/3\"", "\"https://example.com/3\", \"\"");
  // Four URLs give five entries, and the empty fourth one becomes the bundled page of level 4.
  const std::vector<std::string> four = {"", "https://example.com/1", "http://example.com/2",
                                         "https://example.com/3", bundledWalkthroughPage(4)};
  EXPECT_EQ(loadSettings(file).walkthroughUrls, four);
  // An absent file throws the same type as a malformed one, so a caller has one exception to
  // catch.
  EXPECT_THROW(loadSettings(dir.path() / "absent.json"), SettingsError);
}

}  // namespace
}  // namespace kestrove

#pragma once
// A runtime on the advert test stage (tests/fixtures/services/game.json: one game button
// under the banner strip, plus the demo adverts of content/ads.json), and a log that the
// adverts' notices and the cover listener write to, in order.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/loader.h"
#include "platform/display/runtime.h"
#include "platform/services/adverts.h"

namespace kestrove::test {

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::shared_ptr<const Library> adTestLibrary() {
  const ContentSource manifest{"ad test manifest", R"({
    "stage": { "width": 800, "height": 480, "fps": 30, "background": "#202020" },
    "main": "AdTestMain" })"};
  return std::make_shared<const Library>(loadContent(
      manifest,
      {{"tests/fixtures/services/game.json", fileText("tests/fixtures/services/game.json")},
       {"content/ads.json", fileText("content/ads.json")}}));
}

struct AdTestScene {
  AdTestScene() : runtime(adTestLibrary()) { runtime.start(); }

  AdListeners listeners(const std::string& who) {
    return {
        [this, who] { log.push_back(who + " loaded"); },
        [this, who](int code) { log.push_back(who + " error " + std::to_string(code)); },
        [this, who] { log.push_back(who + " shown"); },
        [this, who](int code) { log.push_back(who + " failedToShow " + std::to_string(code)); },
        [this, who] { log.push_back(who + " dismissed"); },
    };
  }
  void listenForCover(AdService& ads) {
    ads.setCoverListener(
        [this](bool covering) { log.push_back(covering ? "deactivate" : "activate"); });
  }
  // What was logged since the last call.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  void tap(Point at) {
    runtime.pointerDown(at);
    runtime.pointerUp(at);
    runtime.tick();
  }

  Runtime runtime;
  std::vector<std::string> log;
};

}  // namespace kestrove::test

#pragma once
// A running shell on the real shell content (content/shell.json) with stand-in clips for
// the levels that have their own content, the service doubles and a recording level
// controller, driven in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/loader.h"
#include "platform/display/runtime.h"
#include "platform/services/doubles/service_doubles.h"
#include "shell/main_class.h"

namespace kestrove::testing {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline const char* kManifest = R"({
  "stage": { "width": 800, "height": 480, "fps": 30 },
  "main": "Main",
  "font": { "regular": "fonts/DejaVuSans.ttf", "bold": "fonts/DejaVuSans-Bold.ttf" },
  "files": []
})";

// The clips of the three levels, stood in for by a page the controller would drive.
inline const char* kLevelStand_ins = R"({ "symbols": {
  "Level1Clip": { "frames": 2, "labels": { "PLAYPAGE": 1 },
    "layers": [ { "name": "art", "keyframes": [ { "frame": 1, "shapes": [
      { "rect": [0, 0, 800, 480], "fill": "#336699" } ] } ] } ] },
  "Level2Clip": { "frames": 2, "labels": { "PLAYPAGE": 1 },
    "layers": [ { "name": "art", "keyframes": [ { "frame": 1, "shapes": [
      { "rect": [0, 0, 800, 480], "fill": "#4f8f80" } ] } ] } ] },
  "Level3Clip": { "frames": 2, "labels": { "PLAYPAGE": 1 },
    "layers": [ { "name": "art", "keyframes": [ { "frame": 1, "shapes": [
      { "rect": [0, 0, 800, 480], "fill": "#2f3d66" } ] } ] } ] }
} })";

inline std::shared_ptr<const Library> shellLibrary() {
  static std::shared_ptr<const Library> library = [] {
    const std::string dir = KESTROVE_CONTENT_DIR;
    return std::make_shared<const Library>(loadContent(
        {"manifest.json", kManifest},
        {{"shell.json", readFile(dir + "/shell.json")}, {"level-stand-ins.json", kLevelStand_ins}},
        dir));
  }();
  return library;
}

// Records what the shell asks of a level.
struct RecordingController : LevelController {
  std::vector<std::string> calls;
  bool saves = true;  // what SAVE_FUN answers: false as when the storage refused the write
  bool SAVE_FUN() override {
    calls.push_back("SAVE_FUN");
    return saves;
  }
  void REMOVE_LIST() override { calls.push_back("REMOVE_LIST"); }
  void FINAL_PAGE_FUN() override { calls.push_back("FINAL_PAGE_FUN"); }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

inline Settings harnessSettings() {
  Settings settings;
  settings.bannerAdUnit = "banner-unit";
  settings.interstitialAdUnit = "interstitial-unit";
  settings.rewardedAdUnit = "rewarded-unit";
  settings.privacyPolicyUrl = "https://example.org/privacy";
  settings.walkthroughUrls = {"", "https://example.org/1", "https://example.org/2",
                              "https://example.org/3"};
  return settings;
}

// The runtime is made before the service doubles, which are made on it: a base class of
// the harness, so the harness can have the doubles' members (`h.ads`, `h.storage`) as its own.
struct ShellRuntime {
  Runtime runtime{shellLibrary()};
};

class ShellHarness : public ShellRuntime, public ServiceDoubles {
 public:
  explicit ShellHarness(AdMode mode = AdMode::None)
      : ServiceDoubles(runtime, {.adMode = mode, .settings = harnessSettings()}) {
    runtime.start();
    shell = std::make_unique<MainClass>(
        runtime, services, [this](int level, Shell&, ClipPtr) -> std::shared_ptr<LevelController> {
          if (level == 2 || level == 3) return nullptr;  // these tests play in level 1
          auto made = std::make_shared<RecordingController>();
          controllers.push_back(made);
          return made;
        });
    // As the app does: a full-screen advert covering the game deactivates it.
    ads.setCoverListener([this](bool covering) {
      if (covering) {
        shell->notices().deactivate();
      } else {
        shell->notices().activate();
        shell->notices().stageActivate();
      }
    });
    shell->start();
  }

  void advance(double ms) { runtime.advance(ms); }
  std::string screen() const { return main()->currentLabel(); }
  ClipPtr main() const { return runtime.mainTimeline(); }
  ClipPtr clip(const std::string& path) const { return main()->child(path); }
  std::string field(const std::string& name) const { return shell->fieldByName(name).value(); }

  // Press and release at the centre of the clip, a frame apart, then one more frame.
  void tap(const std::string& path) {
    const Rect box = clip(path)->stageBounds();
    const Point centre{box.x + box.w / 2, box.y + box.h / 2};
    runtime.pointerDown(centre);
    runtime.tick();
    runtime.pointerUp(centre);
    runtime.tick();
    runtime.tick();
  }
  void key(HardwareKey k) {
    runtime.run([&] { shell->notices().key(k); });
  }
  void background() {
    runtime.run([&] { shell->notices().deactivate(); });
  }
  void foreground() {
    runtime.run([&] {
      shell->notices().activate();
      shell->notices().stageActivate();
    });
  }
  void closeAdvert() { ads.close(); }

  // From the start to the level-select page, as a player gets there.
  void toLevelSelect() {
    advance(6000);
    closeAdvert();  // the loader's interstitial, if one was shown
    advance(100);
    ASSERT_EQ(screen(), "a2");
    tap("play_btn");
    tap("next_btns");
    ASSERT_EQ(screen(), "a4");
  }
  // Into level 1, past the loading panel.
  void enterLevel1() {
    toLevelSelect();
    tap("L1");
    ASSERT_EQ(screen(), "a5");
    advance(3000);
  }
  // What the exit door does once it has opened: the curtain starts.
  void startCurtain() {
    runtime.run([&] {
      shell->flags().LevelCompletbg = true;
      ClipPtr end = clip("nMc");
      end->setVisible(true);
      end->gotoAndStop("a2");
      end->child("ins")->gotoAndPlay("a2");
    });
  }
  std::shared_ptr<RecordingController> level1() const {
    return std::static_pointer_cast<RecordingController>(shell->controller(1));
  }

  std::vector<std::shared_ptr<RecordingController>> controllers;
  std::unique_ptr<MainClass> shell;
};

}  // namespace kestrove::testing

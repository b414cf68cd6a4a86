#pragma once
// A running fixture level for the engine's tests: the real runtime and LevelEngine on
// tests/fixtures/engine/ content (with the shared chrome), a stand-in shell that records
// what the engine asks of it, scripts that record what the engine runs, and the steps a
// player takes: tap, press, drag and release at stage points, wait.
#include <memory>
#include <string>
#include <vector>

#include "engine/level_engine.h"
#include "platform/display/runtime.h"
#include "platform/services/doubles/service_doubles.h"
#include "tests/support/fake_shell.h"

namespace kestrove {

// Records what the engine asks of the shell: "Level_next", "release 1".
class RecordingShell : public FakeShell {
 public:
  using FakeShell::FakeShell;
  void rateBtnFun() override { services().sound.play("Button"); }
  void Level_next() override { calls.push_back("Level_next"); }
  void HINT_CHECK_FUN() override {
    flags().HINT_PRESSED = false;
    services().browser.open(services().settings.walkthroughUrls[1]);
  }
  void preloadInterstitialAd() override { calls.push_back("preloadInterstitialAd"); }
  void destroyAd() override { calls.push_back("destroyAd"); }
  void banner_new() override { calls.push_back("banner_new"); }
  void releaseLevelController(int level) override {
    calls.push_back("release " + std::to_string(level));
  }
  int count(const std::string& call) const;

  std::vector<std::string> calls;
};

// Records every script run: "spot 3", "window 1".
class RecordingScripts : public LevelScripts {
 public:
  void runSpotScript(LevelEngine&, int spot, const ClipPtr&) override {
    runs.push_back("spot " + std::to_string(spot));
  }
  void runWindowScript(LevelEngine&, int window, const ClipPtr&) override {
    runs.push_back("window " + std::to_string(window));
  }
  bool continueEndsOnFinalPage(const LevelState&) const override { return levelOver; }
  std::vector<std::string> runs;
  bool levelOver = false;  // as if the saved game's exit door had started opening
};

// The fixture level's tables (see tests/fixtures/engine/make_fixture.py for its clips).
LevelDefinition fixtureDefinition(std::shared_ptr<LevelScripts> scripts);

class EngineHarness {
 public:
  EngineHarness();  // the controller created; the level play page shown
  ~EngineHarness();

  Runtime& rt() { return *runtime_; }
  const Library& library() const { return runtime_->library(); }
  LevelEngine& engine() { return *engine_; }
  LevelState& state() { return engine_->state(); }
  RecordingShell& shell() { return *shell_; }
  MemoryStorage& storage() { return doubles_.storage; }
  SwitchableNetwork& network() { return doubles_.network; }
  CountingSound& sound() { return doubles_.sound; }
  RecordingBrowser& browser() { return doubles_.browser; }
  RecordingAppPlatform& app() { return doubles_.app; }
  RecordingScripts& scripts() { return *scripts_; }
  ClipPtr level() const { return level_; }
  ClipPtr child(const std::string& path) const { return level_->findChild(path); }
  ClipPtr spot(int n) const;  // `m<n>` in the view shown
  ClipPtr closeUp(int n) const {
    return spot(n) ? spot(n)->findChild("m" + std::to_string(n) + "_1") : nullptr;
  }
  ClipPtr item(int n) const { return engine_->findItemClip(n); }

  template <class F>
  void run(F fn) {
    runtime_->run(fn);
  }
  void newGame(bool settle = true);  // a tap on "New game"
  void reenter();                    // a fresh controller for the same clip, at the play page
  bool tap(const ClipPtr& clip);     // false: no part of it takes the tap
  void tapAt(Point p);
  void settle();  // until nothing plays, tweens or waits
  void wait(double ms) { runtime_->advance(ms); }
  void zoom(int n);
  void down();
  void give(int item);  // taken and in the inventory, laid out
  // Presses item n in its slot, drags the image to `to` over a few frames and releases.
  void drag(int item, Point to, bool release = true);
  void releaseAt(Point p);
  static Point hitZoneOfCloseUp() { return {300, 250}; }

 private:
  std::unique_ptr<Runtime> runtime_;
  ServiceDoubles doubles_;
  std::unique_ptr<RecordingShell> shell_;
  std::shared_ptr<RecordingScripts> scripts_;
  ClipPtr level_;
  std::shared_ptr<LevelEngine> engine_;
};

}  // namespace kestrove

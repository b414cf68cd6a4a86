/*
 * Builds a playable fixture level and drives it through the steps a player would take. The
 * constructor loads the content, attaches the shell, starts the runtime and then creates the
 * engine, which needs both the shell and the level clip found on the started timeline. Direct
 * state changes go through run(), taps go through tapClip, and the player steps end in settle(),
 * so a test finds the level at rest. Spots and windows are looked up by path at each call, because
 * the path depends on the view being shown.
 */
#include "tests/puzzles/puzzle_harness.h"

#include <stdexcept>

#include "tests/puzzles/fixture_level.h"
#include "tests/support/fixture_content.h"
#include "tests/support/player_steps.h"

namespace kestrove {

PuzzleHarness::PuzzleHarness()
    : runtime_(std::make_unique<Runtime>(loadFixtureLevel(
          "puzzles manifest", "PzMain", "tests/fixtures/puzzles/puzzles_level.json"))),
      doubles_(*runtime_) {
  shell_ = std::make_unique<PuzzleShell>(*runtime_, doubles_.services);
  runtime_->start();
  level_ = runtime_->mainTimeline()->child("MainGameMc9");
  standInEndOfLevel();
  startEngine();
  run([&] { engine_->Play_level_Fun(); });
  settle();
}

PuzzleHarness::~PuzzleHarness() {
  // The engine was built on the shell and the level clip, so it is released first, while both
  // still exist.
  engine_.reset();
  level_.reset();
}

// The shell's end-of-level clip `nMc/ins` counts its starts and stops at its last frame, as
// the real sequence does when it ends the level.
void PuzzleHarness::standInEndOfLevel() {
  ClipPtr ads = runtime_->mainTimeline()->child("nMc/ins");
  std::weak_ptr<Clip> weak = ads;
  ads->setFrameAction("a2", [this] { ++shell_->endOfLevelStarts; });
  // The clip stores this action, so capturing its own ClipPtr would make it keep itself alive. The
  // weak pointer avoids that cycle.
  ads->setFrameAction(ads->totalFrames(), [weak] {
    if (auto c = weak.lock()) c->stop();
  });
}

void PuzzleHarness::startEngine() {
  run([&] { engine_ = std::make_shared<LevelEngine>(*shell_, level_, fixture::definition()); });
}

ClipPtr PuzzleHarness::spot(int n) const {
  // View clips are numbered one below the level's frame: on frame 3, spot 7 resolves to Clip2/m7.
  const int view = level_->currentFrame() - 1;
  return level_->findChild("Clip" + std::to_string(view) + "/m" + std::to_string(n));
}

ClipPtr PuzzleHarness::closeUp(int n) const {
  ClipPtr s = spot(n);
  return s ? s->findChild("m" + std::to_string(n) + "_1") : nullptr;
}

ClipPtr PuzzleHarness::roomClip(int n) const {
  ClipPtr s = spot(n);
  return s ? s->findChild("m" + std::to_string(n) + "_2") : nullptr;
}

ClipPtr PuzzleHarness::window(int k) const {
  return level_->findChild("IN_WIN_PAN/in_" + std::to_string(k));
}

void PuzzleHarness::setFlag(int k) { state().HIT_ID_ARR[k] = 1; }

bool PuzzleHarness::tap(const ClipPtr& clip) { return tapClip(*runtime_, clip); }

void PuzzleHarness::tapTimes(const ClipPtr& clip, int times) {
  for (int i = 0; i < times; ++i) {
    tap(clip);
    settle();
  }
}

void PuzzleHarness::settle() { settleWithin(*runtime_, 30 * 30); }  // half a minute of frames

void PuzzleHarness::view(int v) {
  // Showing the frame already shown runs nothing: turn away first, as a player would.
  if (level_->currentLabel() == "a" + std::to_string(v)) view(v == 1 ? 2 : 1);
  run([&] {
    // GME_TOPCOUNT holds the zoomed spot. It is cleared before the frame changes so the view comes
    // up with nothing zoomed.
    state().GME_TOPCOUNT = 0;
    level_->gotoAndStop("a" + std::to_string(v));
  });
  settle();
}

void PuzzleHarness::zoom(int n) {
  if (!tap(spot(n))) throw std::runtime_error("spot " + std::to_string(n) + " cannot be tapped");
  settle();
}

void PuzzleHarness::down() {
  if (!tap(level_->child("DownBtn"))) throw std::runtime_error("Down cannot be tapped");
  settle();
}

void PuzzleHarness::useItemOn(int n, int f) {
  useItemAndPlayOn(f, [&] { return closeUp(n); });
}

void PuzzleHarness::useItemInWindow(int k, int f) {
  useItemAndPlayOn(f, [&] { return window(k); });
}

// The clip is looked up once the flag is set and input locked, as the rule's own code does.
void PuzzleHarness::useItemAndPlayOn(int f, const std::function<ClipPtr()>& target) {
  run([&] {
    state().HIT_ID_ARR[f] = 1;
    engine_->DisabledFunc();
    ClipPtr c = target();
    // A close-up resting on frame 1 starts playing at frame 2, so the stage continues from
    // whichever rest the clip has reached.
    c->gotoAndPlay(c->currentFrame() + 1);
  });
  settle();
}

void PuzzleHarness::openWindow(int k) {
  run([&] { engine_->PAN_DOWN_FUN(engine_->findItemClip(fixture::kWindowItems[k])); });
  settle();
}

void PuzzleHarness::give(int item) { giveItem(*engine_, item); }

void PuzzleHarness::continueSaved() {
  // The old engine writes the save, so this comes before its release. The new engine is created on
  // PLAYPAGE and settles there before it loads.
  run([&] { engine_->SAVE_FUN(); });
  engine_.reset();
  run([&] { level_->gotoAndStop("PLAYPAGE"); });
  startEngine();
  settle();
  run([&] { engine_->LOADBTN_Fun(); });
  settle();
}

}  // namespace kestrove

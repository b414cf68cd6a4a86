/*
 * Builds a small level with known tables and plays it through the real runtime, as a player would.
 * The constructor loads the content, starts the runtime and creates the engine through reenter(),
 * which tests can call again for a fresh controller. Player steps become pointer events and ticks,
 * and most then settle so that the next step meets a level at rest. Steps that need a tap to land
 * throw when nothing takes it, so a test stops there and not at a later, puzzling check.
 */
#include "tests/engine/engine_harness.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/fixture_content.h"
#include "tests/support/player_steps.h"

namespace kestrove {

// Compares whole entries, so "release 1" does not count "release 10".
int RecordingShell::count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Starts from the definition of level 1 and replaces what the fixture needs, so a field not
// assigned here keeps that level's value.
LevelDefinition fixtureDefinition(std::shared_ptr<LevelScripts> scripts) {
  LevelDefinition def = levelDefinitionFor(1);
  def.GME_TOTAL = 8;
  def.flagCount = 10;
  def.spotCount = 5;
  def.views = {
      {.buttons = {1, 0, 0, 0}, .targets = {"a2", "", "", ""}, .firstSpot = 1, .lastSpot = 3},
      {.buttons = {0, 1, 0, 0},
       .targets = {"", "a1", "", ""},
       .firstSpot = 4,
       .lastSpot = 5,
       .extraScriptSpots = {6},
       .viewPickups = {5}},
  };
  // One rule per item in item order, eight to match GME_TOTAL; the definition check rejects a
  // ninth.
  def.OBJECT_PROC_ARR = {
      zoomSpotRule({1}, {1}, {"a1"}),                  // 1: one target, used up
      zoomSpotRule({2, 3}, {2, 4}, {"a1", "a1"}),      // 2: two targets, kept
      noUseRule(),                                     // 3: opens window 1
      noUseRule(),                                     // 4: offered in window 1, opens window 2
      viewSpotRule({5}, {6}, {"a1"}, {3}),             // 5: m6 in the room of "a2"
      partPlacingRule({6}, {3}, {"a1"}, {8}, {6, 7}),  // 6 and 7: parts of spot 3
      partPlacingRule({7}, {3}, {"a1"}, {8}, {6, 7}),
      windowRule({9}, {1}, {"a1"}),  // 8: used in window 1
  };
  def.windows = {{.item = 3, .kinds = {0}, .values = {4}}, {.item = 4}};
  // One list per spot, five to match spotCount.
  def.completion = {
      {Condition::flag(1)},
      {Condition::taken(2)},
      {Condition::flag(8)},
      {Condition::flag(3)},
      {Condition::flag(9), Condition::taken(8)},
  };
  def.scripts = std::move(scripts);
  return def;
}

// The doubles are built from the runtime, so runtime_ must stay declared before them. The second
// URL has to be filled because RecordingShell opens index 1 for a hint.
EngineHarness::EngineHarness()
    : runtime_(std::make_unique<Runtime>(loadFixtureLevel(
          "engine manifest", "FixMain", "tests/fixtures/engine/engine_level.json"))),
      doubles_(*runtime_) {
  doubles_.settings.walkthroughUrls = {"", "https://walkthrough.example/level1", "", ""};
  shell_ = std::make_unique<RecordingShell>(*runtime_, doubles_.services);
  scripts_ = std::make_shared<RecordingScripts>();
  runtime_->start();
  level_ = runtime_->mainTimeline()->child("StartGameMc/MainGameMc1");
  reenter();
}

// The engine goes before the clip, and both before the shell, services and runtime, whatever order
// the members are declared in.
EngineHarness::~EngineHarness() {
  engine_.reset();
  level_.reset();
}

// The old engine is dropped before another takes over the same clip. References from engine() or
// state() must be fetched again afterwards, while the shell and script records carry on.
void EngineHarness::reenter() {
  engine_.reset();
  run([&] {
    level_->gotoAndStop("PLAYPAGE");
    engine_ = std::make_shared<LevelEngine>(*shell_, level_, fixtureDefinition(scripts_));
  });
  settle();
}

void EngineHarness::newGame(bool andSettle) {
  if (!tap(child("Play_level"))) throw std::runtime_error("New game cannot be tapped");
  if (andSettle) settle();
}

// The view number is one less than the level's frame: on frame 2, spot 1 is Clip1/m1.
ClipPtr EngineHarness::spot(int n) const {
  const int view = level_->currentFrame() - 1;
  return level_->findChild("Clip" + std::to_string(view) + "/m" + std::to_string(n));
}

bool EngineHarness::tap(const ClipPtr& clip) { return tapClip(*runtime_, clip); }

void EngineHarness::tapAt(Point p) { kestrove::tapAt(*runtime_, p); }

void EngineHarness::settle() { settleWithin(*runtime_, 30 * 60); }  // a minute of frames

void EngineHarness::zoom(int n) {
  if (!tap(spot(n))) throw std::runtime_error("spot " + std::to_string(n) + " cannot be tapped");
  settle();
}

void EngineHarness::down() {
  if (!tap(child("DownBtn"))) throw std::runtime_error("Down cannot be tapped");
  settle();
}

void EngineHarness::give(int n) { giveItem(*engine_, n); }

// Item n must already lie in its slot. The pointer starts at the image's centre and takes six
// equal steps, the last exactly on `to`: from x 100 to 400 it visits 150, 200 and so on. Without
// release the finger stays down, and releaseAt can end the drag elsewhere.
void EngineHarness::drag(int n, Point to, bool release) {
  const ClipPtr md = item(n);
  const Rect b = md->stageBounds();
  const Point from{b.x + b.w / 2, b.y + b.h / 2};
  runtime_->pointerDown(from);
  runtime_->tick();
  for (int step = 1; step <= 6; ++step) {
    const double t = step / 6.0;
    runtime_->pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    runtime_->tick();
  }
  for (int i = 0; i < 6; ++i) runtime_->tick();  // the image catches up with the finger
  if (release) releaseAt(to);
}

void EngineHarness::releaseAt(Point p) {
  runtime_->pointerMove(p);
  runtime_->pointerUp(p);
  runtime_->tick();
}

}  // namespace kestrove

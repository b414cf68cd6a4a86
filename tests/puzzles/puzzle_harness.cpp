#include "tests/puzzles/puzzle_harness.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/content/loader.h"
#include "tests/puzzles/fixture_level.h"

namespace kestrove {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<const Library> fixtureLibrary() {
  const std::string root = KESTROVE_SOURCE_DIR;
  const ContentSource manifest{
      "puzzles manifest",
      R"({"stage": {"width": 800, "height": 480, "fps": 30, "background": "#202020"},
          "main": "PzMain",
          "font": {"regular": "fonts/DejaVuSans.ttf", "bold": "fonts/DejaVuSans-Bold.ttf"},
          "files": []})"};
  const std::vector<ContentSource> files = {
      {"content/chrome.json", readFile(root + "/content/chrome.json")},
      {"tests/fixtures/puzzles/puzzles_level.json",
       readFile(root + "/tests/fixtures/puzzles/puzzles_level.json")}};
  return std::make_shared<const Library>(loadContent(manifest, files, root + "/content"));
}

bool isInside(const Clip* hit, const Clip& clip) {
  for (const Clip* c = hit; c; c = c->parent()) {
    if (c == &clip) return true;
  }
  return false;
}

}  // namespace

PuzzleHarness::PuzzleHarness() {
  runtime_ = std::make_unique<Runtime>(fixtureLibrary());
  ads_ = std::make_unique<ScriptedAdService>(*runtime_);
  services_ = std::make_unique<Services>(
      Services{storage_, sound_, browser_, network_, *ads_, app_, settings_});
  shell_ = std::make_unique<StandInShell>(*runtime_, *services_);
  runtime_->start();
  level_ = runtime_->mainTimeline()->child("MainGameMc9");
  standInEndOfLevel();
  startEngine();
  run([&] { engine_->Play_level_Fun(); });
  settle();
}

PuzzleHarness::~PuzzleHarness() {
  engine_.reset();
  level_.reset();
}

// The shell's end-of-level clip `nMc/ins` counts its starts and stops at its last frame, as
// the real sequence does when it ends the level.
void PuzzleHarness::standInEndOfLevel() {
  ClipPtr ads = runtime_->mainTimeline()->child("nMc/ins");
  std::weak_ptr<Clip> weak = ads;
  ads->setFrameAction("a2", [this] { ++shell_->endOfLevelStarts; });
  ads->setFrameAction(ads->totalFrames(), [weak] {
    if (auto c = weak.lock()) c->stop();
  });
}

void PuzzleHarness::startEngine() {
  run([&] { engine_ = std::make_shared<LevelEngine>(*shell_, level_, fixture::definition()); });
}

ClipPtr PuzzleHarness::spot(int n) const {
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

bool PuzzleHarness::tap(const ClipPtr& clip) {
  if (!clip || !clip->attached()) return false;
  const Rect b = clip->stageBounds();
  // The centre first, then a grid over the bounds: a child drawn on top still counts (taps
  // bubble up), another clip on top does not.
  for (int step = 0; step < 25; ++step) {
    const Point p = step == 0 ? Point{b.x + b.w / 2, b.y + b.h / 2}
                              : Point{b.x + b.w * (0.1 + 0.2 * (step % 5)),
                                      b.y + b.h * (0.1 + 0.2 * ((step / 5) % 5))};
    ClipPtr hit = runtime_->hitTest(p);
    if (!hit || !isInside(hit.get(), *clip)) continue;
    runtime_->pointerDown(p);
    runtime_->tick();
    runtime_->pointerUp(p);
    runtime_->tick();
    return true;
  }
  return false;
}

void PuzzleHarness::tapTimes(const ClipPtr& clip, int times) {
  for (int i = 0; i < times; ++i) {
    tap(clip);
    settle();
  }
}

void PuzzleHarness::settle() {
  for (int i = 0; i < 30 * 30 && !runtime_->busyReasons().empty(); ++i) runtime_->tick();
  if (!runtime_->busyReasons().empty()) throw std::runtime_error("the fixture level never settles");
}

void PuzzleHarness::view(int v) {
  // Showing the frame already shown runs nothing: turn away first, as a player would.
  if (level_->currentLabel() == "a" + std::to_string(v)) view(v == 1 ? 2 : 1);
  run([&] {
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
  run([&] {
    state().HIT_ID_ARR[f] = 1;
    engine_->DisabledFunc();
    ClipPtr c = closeUp(n);
    c->gotoAndPlay(c->currentFrame() + 1);
  });
  settle();
}

void PuzzleHarness::useItemInWindow(int k, int f) {
  run([&] {
    state().HIT_ID_ARR[f] = 1;
    engine_->DisabledFunc();
    ClipPtr c = window(k);
    c->gotoAndPlay(c->currentFrame() + 1);
  });
  settle();
}

void PuzzleHarness::openWindow(int k) {
  run([&] { engine_->PAN_DOWN_FUN(engine_->itemClip(fixture::kWindowItems[k])); });
  settle();
}

void PuzzleHarness::give(int item) {
  run([&] {
    state().OBJECTTAKE_ARR[item][1] = 1;
    state().GME_ARRAY.insert(state().GME_ARRAY.begin(), item);
    engine_->OBJ_ARRANGE_FUN();
  });
}

void PuzzleHarness::continueSaved() {
  run([&] { engine_->SAVE_FUN(); });
  engine_.reset();
  run([&] { level_->gotoAndStop("PLAYPAGE"); });
  startEngine();
  settle();
  run([&] { engine_->LOADBTN_Fun(); });
  settle();
}

}  // namespace kestrove

// Construction, start-up and the small services the level controllers use.
#include "shell/main_class.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/services/settings.h"
#include "shell/shell_constants.h"

namespace kestrove {

MainClass::MainClass(Runtime& runtime, const Services& services, LevelFactory levels)
    : runtime_(runtime), services_(services), levels_(std::move(levels)) {
  // The main timeline never plays by itself: it waits on "a1" until the shell is placed.
  clips_.GAME_MC = runtime_.mainTimeline();
  if (!clips_.GAME_MC) throw std::logic_error("MainClass needs a started runtime");
  clips_.GAME_MC->gotoAndStop(1);
  clips_.GAME_MC->setPosition(0, 0);
  fields_.WalkIdArr = services_.settings.walkthroughUrls;
  if (fields_.WalkIdArr.empty()) fields_.WalkIdArr.emplace_back();
  fields_.WalkIdArr[0] = "";
}

MainClass::~MainClass() {
  // The clips may outlive the shell (the runtime owns them): leave nothing that calls back.
  if (clips_.GAME_MC) clips_.GAME_MC->clearFrameActions();
}

void MainClass::start() {
  if (started_) return;
  started_ = true;
  runtime_.run([this] {
    StageInit();
    AdMobExample();
    GAME_START_FUN();  // marks the main timeline: its "a1" action runs after this callback
  });
}

// The platform stretches the stage to the window, anchored top-left, and delivers touch as
// pointer events; what is left to the shell is listening for the host's notices.
void MainClass::StageInit() {
  notices_.activate = bound(&MainClass::handleActivate);
  notices_.stageActivate = bound(&MainClass::onResume);
  notices_.deactivate = bound(&MainClass::handleDeactivate);
  std::weak_ptr<void> alive = lifetime_.weak();
  notices_.key = [this, alive](HardwareKey key) {
    if (!alive.expired()) handleKeys(key);
  };
}

void MainClass::GAME_START_FUN() {
  const ClipPtr& main = clips_.GAME_MC;
  main->setFrameAction("a1", bound(&MainClass::MAIN_LOADER_FUN));
  main->setFrameAction("a2", bound(&MainClass::PLAY_PAGE_FUN));
  main->setFrameAction("a3", bound(&MainClass::INSTRUCTION_PAGE_FUN));
  main->setFrameAction("a4", bound(&MainClass::LEVEL_SELECT_PAGE_FUN));
  main->setFrameAction("a5", bound(&MainClass::GAME_PROCESS_FUN));
}

std::shared_ptr<LevelController> MainClass::controller(int level) const {
  return level >= 1 && level <= 3 ? Obj_[level] : nullptr;
}

void MainClass::playSound(std::string_view linkage) { services_.sound.play(linkage); }

void MainClass::Main_DisabledFunc() { runtime_.setInputLocked(true); }

void MainClass::Main_EnabledFunc() { runtime_.setInputLocked(false); }

void MainClass::rateBtnFun() { playSound("Button"); }

void MainClass::Level_next() { clips_.GAME_MC->gotoAndStop("a4"); }

// The hint is raised and lowered within the one tap, so the level timers never see it. A
// level the settings list no walkthrough for has the one that ships with it.
void MainClass::HINT_CHECK_FUN() {
  flags_.HINT_PRESSED = false;
  const int level = flags_.LEVEL_NUM;
  if (level < 1) return;
  const std::vector<std::string>& urls = fields_.WalkIdArr;
  services_.browser.open(
      static_cast<std::size_t>(level) < urls.size() ? urls[level] : bundledWalkthroughPage(level));
}

// The controller may be running one of its own handlers right now: it is destroyed by an
// empty delay that holds the last reference, after the running callback has returned.
void MainClass::releaseLevelController(int level) {
  if (level < 1 || level > 3 || !Obj_[level]) return;
  runtime_.delay(0, [released = std::move(Obj_[level])] {});
  Obj_[level] = nullptr;
}

// Helpers ------------------------------------------------------------------------------------

std::function<void()> MainClass::bound(void (MainClass::*op)()) {
  std::weak_ptr<void> alive = lifetime_.weak();
  return [this, alive, op] {
    if (!alive.expired()) (this->*op)();
  };
}

void MainClass::onTap(const ClipPtr& clip, std::string key, void (MainClass::*op)()) {
  auto action = bound(op);
  clip->on(PointerEventType::Tap, std::move(key), [action](const PointerEvent&) { action(); });
}

void MainClass::openDialog(std::string_view dialogName, DialogAnswer yes, DialogAnswer no) {
  ClipPtr dialog = mainChild(dialogName);
  dialog->setPosition(0, shell::kDialogShownY);
  Main_EnabledFunc();
  for (const DialogAnswer& answer : {yes, no}) {
    ClipPtr button = dialog->child(answer.button);
    button->setButtonMode(true);
    onTap(button, answer.key, answer.op);
  }
}

void MainClass::later(double ms, std::function<void()> step) {
  runtime_.delay(ms, std::move(step), lifetime_.weak());
}

bool MainClass::screenIs(std::string_view label) const {
  return clips_.GAME_MC->currentLabel() == label;
}

ClipPtr MainClass::mainChild(std::string_view name) const { return clips_.GAME_MC->child(name); }

bool MainClass::loaderInA4() const {
  if (!screenIs("a1")) return false;
  ClipPtr loader = clips_.GAME_MC->findChild("mainloadmc");
  return loader && loader->currentLabel() == "a4";
}

bool MainClass::loadingPanelAnimating() const {
  return screenIs("a5") && clips_.LOADPANCLIP && clips_.LOADPANCLIP->currentFrame() >= 2;
}

bool MainClass::curtainShowing() const {
  return screenIs("a5") && clips_.ADSCLIP && clips_.ADSCLIP->currentLabel() == "a2";
}

bool MainClass::saveFirstLevel() {
  for (int level = 1; level <= 3; ++level) {
    if (Obj_[level]) return Obj_[level]->SAVE_FUN();
  }
  return true;
}

void MainClass::freeze(const ClipPtr& clip) {
  if (clip) clip->stop();
}

void MainClass::resume(const ClipPtr& clip) {
  if (clip) clip->play();
}

}  // namespace kestrove

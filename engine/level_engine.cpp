// The controller's life: construction, the level play page, new game and continue, the start
// and end of play with its two one-second timers, the final page, play again, next level,
// the level reset, and saving and loading the record.
#include "engine/level_engine.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "engine/level_clip_names.h"
#include "engine/room_sounds.h"
#include "engine/save_record.h"

namespace kestrove {

namespace {

// Drives one level from its play page to its final page by hanging actions on the level clip's
// labelled frames, so that a jump to a label starts the next step. The play page either keeps the
// progress decoded from storage or erases the record and resets. Both of its start buttons
// normally go on through INIT_FUN, which refreshes the clip references, arms the controls and
// starts the timers. The steps share state_, while the shell's flags decide whether a timer tick
// counts. Callbacks given to the clips and the clock are wrapped so that they do nothing once the
// engine is gone.
constexpr double kSecond = 1000;
constexpr int kScorePerSecond = 7;
constexpr int kCountdownStart = 480;

// The separator goes in front of a problem once there is text before it, so "a" and "b" give "a;
// b" and a single problem stands alone.
std::string joinProblems(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += (out.empty() ? "" : "; ") + p;
  return out;
}

}  // namespace

LevelEngine::LevelEngine(Shell& shell, ClipPtr levelClip, LevelDefinition definition)
    : shell_(shell), GAME_LEVEL_(std::move(levelClip)), def_(std::move(definition)) {
  // The checks read def_ and GAME_LEVEL_ because the parameters have been moved from. Both run
  // before any callback is registered, so a throw here leaves nothing behind that points at this
  // object.
  if (auto problems = def_.problems(); !problems.empty()) {
    throw std::invalid_argument("level " + std::to_string(def_.level) + ": " +
                                joinProblems(problems));
  }
  if (!GAME_LEVEL_)
    throw std::invalid_argument("level " + std::to_string(def_.level) + ": no level clip");
  state_ = initialLevelState(def_);
  takeChromeClips();
  if (auto load = findChild(level_clip::LOADBTN)) load->gotoAndStop(saveRecordEmpty() ? 1 : 2);
  CLIP_PROCESS_FUN();  // the clip shows "PLAYPAGE": its action runs when this callback ends
  runtime().setScreensAhead([this] { return screensAhead(); }, lifetime_.weak());
}

LevelEngine::~LevelEngine() { cancelTimers(); }

// Helpers --------------------------------------------------------------------------------------

ClipPtr LevelEngine::findChild(std::string_view path) const { return GAME_LEVEL_->findChild(path); }

// View clips are numbered one below their frame: frame 3 holds "Clip2".
ClipPtr LevelEngine::findViewClip(int frame) const {
  return findChild("Clip" + std::to_string(frame - 1));
}

ClipPtr LevelEngine::findItemClip(int item) const {
  return state_.GME_PAN_CLIP ? state_.GME_PAN_CLIP->findChild("md" + std::to_string(item))
                             : nullptr;
}

// GME_VIS_BTNARR counts from 1 and kDirectionButtons from 0, hence the i - 1. Clips that are
// absent on the current frame become null, and findItemClip then returns null for every item.
void LevelEngine::takeChromeClips() {
  for (int i = 1; i <= 4; ++i) {
    state_.GME_VIS_BTNARR[i] = findChild(level_clip::kDirectionButtons[i - 1]);
  }
  state_.GME_PAN_CLIP = findChild(level_clip::PAN_MC_CONT_MC);
  state_.GME_CAL_CLIP = findChild(level_clip::called);
  state_.GME_IW_CLIP = findChild(level_clip::IN_WIN_PAN);
}

// The wrapped function usually captures a bare this, so the weak reference is tested before fn
// runs. It expires when lifetime_ is destroyed along with the engine.
std::function<void()> LevelEngine::guarded(std::function<void()> fn) const {
  return [alive = lifetime_.weak(), fn = std::move(fn)] {
    if (!alive.expired()) fn();
  };
}

Listener LevelEngine::guardedListener(std::function<void(const PointerEvent&)> fn) const {
  return [alive = lifetime_.weak(), fn = std::move(fn)](const PointerEvent& e) {
    if (!alive.expired()) fn(e);
  };
}

void LevelEngine::armButton(const ClipPtr& clip, const std::string& key,
                            std::function<void()> onTap) {
  if (!clip) return;
  clip->setButtonMode(true);
  clip->on(PointerEventType::Tap, key,
           guardedListener([fn = std::move(onTap)](const PointerEvent&) { fn(); }));
}

// The key must be the one given to armButton, as it names the handler to take off.
void LevelEngine::disarmButton(const ClipPtr& clip, const std::string& key) {
  if (!clip) return;
  clip->setButtonMode(false);
  clip->off(PointerEventType::Tap, key);
}

void LevelEngine::delay(double ms, std::function<void()> fn) {
  runtime().delay(ms, guarded(std::move(fn)), lifetime_.weak());
}

void LevelEngine::tell(const std::string& line) {
  if (!line.empty()) shell_.services().announcer.announce(line);
}

void LevelEngine::tellWhere() {
  tell(state_.GME_TOPCOUNT > 0 ? def_.words.closeUp(state_.GME_TOPCOUNT)
                               : def_.words.view(state_.GME_FRAME - 1));
}

void LevelEngine::DisabledFunc() { shell_.Main_DisabledFunc(); }
void LevelEngine::EnabledFunc() { shell_.Main_EnabledFunc(); }

bool LevelEngine::saveRecordEmpty() const {
  return shell_.services().storage.isEmpty(def_.recordName);
}

void LevelEngine::eraseRecord() {
  if (misfitKeptAside()) shell_.services().storage.erase(def_.recordName);
}

void LevelEngine::hidePrompts() { hidePromptsIn(*GAME_LEVEL_); }

void LevelEngine::hidePromptsIn(Clip& level) {
  for (std::string_view name : {level_clip::watch_vid, level_clip::HomeMc, level_clip::popUp}) {
    if (auto c = level.findChild(name)) c->setVisible(false);
  }
}

// Also runs on handles that are already cancelled, for instance when the destructor follows
// release().
void LevelEngine::cancelTimers() {
  gid_.cancel();
  tInt_.cancel();
}

void LevelEngine::release() {
  cancelTimers();
  // The network service belongs to the shell, so its listener is cleared only if this engine is
  // the one listening.
  if (listeningForNetwork_) {
    shell_.services().network.setChangeListener({});
    listeningForNetwork_ = false;
  }
  shell_.releaseLevelController(def_.level);
}

// Construction and the level play page ------------------------------------------------------

void LevelEngine::CLIP_PROCESS_FUN() {
  GAME_LEVEL_->setFrameAction("PLAYPAGE", guarded([this] { CLIP_PLAY_FUN(); }));
  for (int v = 1; v <= def_.viewCount(); ++v) {
    GAME_LEVEL_->setFrameAction("a" + std::to_string(v), guarded([this, v] { CLIP_FUN(v); }));
  }
  GAME_LEVEL_->setFrameAction("FinalPage", guarded([this] { FINAL_PAGE_FUN(); }));
}

void LevelEngine::CLIP_PLAY_FUN() {
  GAME_LEVEL_->gotoAndStop("PLAYPAGE");
  // A record that does not fit the level counts as empty (LOAD_FUN has set it aside).
  const bool saved = !saveRecordEmpty() && LOAD_FUN();
  auto load = findChild(level_clip::LOADBTN);
  if (saved && !state_.GameComplete) {
    if (load) load->gotoAndStop(2);
    armButton(load, "LOADBTN_Fun", [this] { LOADBTN_Fun(); });
  } else {
    if (load) load->gotoAndStop(1);
    disarmButton(load, "LOADBTN_Fun");
    eraseRecord();
    GAME_RESET_FUN();
  }
  armButton(findChild(level_clip::Play_level), "Play_level_Fun", [this] { Play_level_Fun(); });
  armButton(findChild(level_clip::rateBtn), "rateBtnFun", [this] { shell_.rateBtnFun(); });
  tell(def_.words.playPage());
}

void LevelEngine::Play_level_Fun() {
  shell_.playSound("Button");
  shell_.flags().LevelCompletbg = false;
  disarmButton(findChild(level_clip::Play_level), "Play_level_Fun");
  // state_ may still hold the game that CLIP_PLAY_FUN loaded, so a new game drops both the record
  // and the progress in memory.
  eraseRecord();
  GAME_RESET_FUN();
  GAME_LEVEL_->gotoAndStop("a1");
  INIT_FUN();
  // Must follow INIT_FUN, whose OBJECT_INIT_FUN notes each item clip's home position. Laid out
  // first, the taken items would have their slots noted as home, and OBJECT_SPLICE_FUN would
  // return them there.
  OBJECT_PROC_FUN();
}

void LevelEngine::LOADBTN_Fun() {
  shell_.playSound("Button");
  disarmButton(findChild(level_clip::LOADBTN), "LOADBTN_Fun");
  if (def_.scripts && def_.scripts->continueEndsOnFinalPage(state_)) {
    REMOVE_LIST();
    GAME_LEVEL_->gotoAndStop("FinalPage");  // its action is FINAL_PAGE_FUN
    return;
  }
  GAME_LEVEL_->gotoAndStop(state_.GME_FRAME);
  INIT_FUN();
  // Lays out GME_ARRAY as it stands. OBJECT_PROC_FUN would rebuild it from the taken marks, which
  // OBJECT_SPLICE_FUN leaves set, and so bring used-up items back.
  OBJ_ARRANGE_FUN();
}

// Play ------------------------------------------------------------------------------------------

void LevelEngine::INIT_FUN() {
  shell_.flags().GAME_STARTED = true;
  hidePrompts();
  if (auto window = findChild(level_clip::IN_WIN_PAN)) window->gotoAndStop("empty");
  state_.GME_STARTED = true;
  // Comes before the calls below because they reach the panel, the window and the drag image
  // through these references.
  takeChromeClips();
  IN_WIN_PAN_FUN();
  BTN_VISIBLE_FUN();
  BTN_PROCESS_FUN();
  SCROLL_FUN();
  HINT_HOME_FUN();
  // The drag image never takes a tap itself: what lies under the finger does.
  if (state_.GME_CAL_CLIP) state_.GME_CAL_CLIP->setMouseEnabled(false);
  OBJECT_DRAG_FUN();
  OBJECT_INIT_FUN();
  cancelTimers();  // a second start never leaves a first pair of timers running
  gid_ = runtime().every(kSecond, guarded([this] { gametimer(); }), lifetime_.weak());
  tInt_ = runtime().every(kSecond, guarded([this] { timerFun(); }), lifetime_.weak());
}

// A pause does not stop the timers: they keep ticking and each tick is dropped, so score and
// countdown resume where they stood.
bool LevelEngine::timersMayCount() const {
  const ShellFlags& f = shell_.flags();
  return f.GAME_STARTED && !f.HINT_PRESSED && !f.GAME_DEACTIVE && !f.HOME_PRESSED &&
         !f.gameInterPause;
}

void LevelEngine::gametimer() {
  if (!timersMayCount()) return;
  // Capping before adding keeps the sum from passing kMaxScore: at kMaxScore - 3 the minimum is
  // kMaxScore - 7, and adding 7 gives exactly kMaxScore.
  state_.Score = std::min(state_.Score, kMaxScore - kScorePerSecond) + kScorePerSecond;
  if (auto t = findChild(level_clip::Scoretxt)) t->setText(std::to_string(state_.Score));
}

void LevelEngine::timerFun() {
  if (!timersMayCount()) return;
  state_.TIMECNT -= 1;
  if (state_.TIMECNT <= 0) {
    // The countdown wraps from 1 to 480; running out of time has no other consequence.
    state_.TIMECNT = kCountdownStart;
    // The old timer is cancelled before its handle is overwritten, so only one countdown runs. The
    // text goes from 1 straight to 480 and never shows 0.
    tInt_.cancel();
    tInt_ = runtime().every(kSecond, guarded([this] { timerFun(); }), lifetime_.weak());
  }
  if (auto t = findChild(level_clip::TimeTxt)) t->setText(std::to_string(state_.TIMECNT));
}

void LevelEngine::REMOVE_LIST() {
  cancelTimers();
  shell_.flags().GAME_STARTED = false;
  for (int n = 1; n <= def_.GME_TOTAL; ++n) {
    if (auto md = findItemClip(n)) {
      md->setButtonMode(false);
      md->off(PointerEventType::Press, "PAN_DOWN_FUN");
    }
  }
  shell_.services().sound.stopAll();
}

// Running it twice in a row (the shell's call and the frame action) ends as running it once.
void LevelEngine::FINAL_PAGE_FUN() {
  // The escape sounds once, as the page arrives: not for the frame action this runs itself,
  // nor for a continue that finds the level already finished (the page's own action).
  const bool arriving = GAME_LEVEL_->currentLabel() != "FinalPage";
  GAME_LEVEL_->gotoAndStop("FinalPage");
  hidePrompts();  // reached from the play page by a continue, they were never hidden
  if (arriving) {
    countUpFinalScore();
  } else if (!countingUp_) {
    if (auto t = findChild(level_clip::total_txt)) t->setText(std::to_string(state_.Score));
  }
  tell(def_.words.finalPage(state_.Score));
  EnabledFunc();
  GAME_RESET_FUN();
  if (auto ads = shell_.GAME_MC()->findChild("nMc")) {
    ads->gotoAndStop("a1");
    ads->setVisible(true);
  }
  state_.TIMECNT = kCountdownStart;
  eraseRecord();
  armButton(findChild(level_clip::again_btn), "AGAINBTN_FUN", [this] { AGAINBTN_FUN(); });
  armButton(findChild(level_clip::rateBtn), "rateBtnFun", [this] { shell_.rateBtnFun(); });
  armButton(findChild(level_clip::NextLevel), "NextLevelFun", [this] { NextLevelFun(); });
  if (arriving) shell_.playSound(room_sound::Escape);
}

// The score counts up from 0 once the curtain has drawn apart, eased to a stop, one step a
// frame; the page's own text is the final score from the last step on.
void LevelEngine::countUpFinalScore() {
  constexpr double kCurtainMs = 470;
  constexpr int kSteps = 30;
  const int score = state_.Score;
  const int run = ++finalCount_;
  countingUp_ = true;
  auto show = [this, run](int shown) {
    if (run != finalCount_) return;
    if (auto t = findChild(level_clip::total_txt)) t->setText(std::to_string(shown));
  };
  show(0);
  const double frame = runtime().frameMs();
  for (int k = 1; k <= kSteps; ++k) {
    const double t = static_cast<double>(k) / kSteps;
    const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
    const int shown = k == kSteps ? score : static_cast<int>(score * eased);
    delay(kCurtainMs + frame * k, [this, run, show, shown, last = k == kSteps] {
      show(shown);
      if (last && run == finalCount_) countingUp_ = false;
    });
  }
}

void LevelEngine::AGAINBTN_FUN() {
  GAME_RESET_FUN();
  eraseRecord();
  cancelTimers();
  shell_.services().sound.stopAll();
  // The record is already erased here, so the play page's action takes its new-game branch and the
  // continue button stays disarmed.
  GAME_LEVEL_->gotoAndStop("PLAYPAGE");
}

void LevelEngine::NextLevelFun() {
  GAME_RESET_FUN();
  eraseRecord();
  cancelTimers();
  shell_.services().sound.stopAll();
  // These flags live in the shell and outlast this engine, so they are cleared by hand before the
  // next level starts.
  shell_.flags().HOME_PRESSED = false;
  shell_.flags().GAME_STARTED = false;
  release();  // the shell destroys this controller once the running tap has returned
  shell_.Level_next();
}

// Every reset also asks the shell to preload an interstitial ad, so adding a call to this has an
// effect beyond the progress.
void LevelEngine::GAME_RESET_FUN() {
  shell_.preloadInterstitialAd();
  resetProgress(state_, def_);
}

// Saving and loading ------------------------------------------------------------------------------

bool LevelEngine::SAVE_FUN() {
  lastSaveFailed_ = !(misfitKeptAside() &&
                      shell_.services().storage.write(def_.recordName, encodeRecord(state_)));
  return !lastSaveFailed_;
}

bool LevelEngine::LOAD_FUN() {
  Storage& storage = shell_.services().storage;
  const StoredRecord record = storage.read(def_.recordName);
  if (auto misfit = decodeRecord(record, def_, state_)) {
    // Kept under a name of its own for whoever wants to look at it; the level starts afresh.
    misfit_ = record;
    const bool kept = misfitKeptAside();
    std::cerr << def_.recordName << ": the saved game does not fit level " << def_.level << " ("
              << *misfit << "); "
              << (kept ? "kept as " + misfitAside_
                       : "it cannot be copied aside, so it stays as it is")
              << ", starting afresh\n";
    return false;
  }
  return true;
}

// Copies the saved game that does not fit aside, under the first free name, so that a later
// misfit never overwrites an earlier copy; false while the copy cannot be written.
bool LevelEngine::misfitKeptAside() {
  if (!misfit_) return true;
  Storage& storage = shell_.services().storage;
  std::string aside;
  for (int n = 1; aside.empty() || !storage.isEmpty(aside); ++n) {
    aside = def_.recordName + ".damaged-" + std::to_string(n);
  }
  if (!storage.write(aside, *misfit_)) return false;
  misfit_.reset();
  misfitAside_ = aside;
  return true;
}

}  // namespace kestrove

#pragma once
// The level controller that all three levels share. A level is a LevelDefinition (tables
// and scripts); the shell creates one LevelEngine per entry into the level, for the level
// clip `MainGameMc<n>`, from inside a runtime callback (the level holder's frame action),
// so the level play page's action runs right after the constructor (frame action rule 3).
//
// The operations keep the game's names. Their order inside one play:
//   constructor -> CLIP_PROCESS_FUN -> "PLAYPAGE": CLIP_PLAY_FUN
//   Play_level_Fun (new game) or LOADBTN_Fun (continue) -> view action CLIP_FUN(v) -> INIT_FUN
//   ... REMOVE_LIST -> FINAL_PAGE_FUN -> AGAINBTN_FUN or NextLevelFun
// Scripts (LevelScripts) call the operations under "for scripts" below.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_definition.h"
#include "engine/level_state.h"
#include "engine/shell_link.h"
#include "platform/display/clip.h"
#include "platform/display/lifetime.h"
#include "platform/display/runtime.h"

namespace kestrove {

class LevelEngine : public LevelController {
 public:
  // Throws std::invalid_argument listing the definition's problems if it has any.
  LevelEngine(Shell& shell, ClipPtr levelClip, LevelDefinition definition);
  ~LevelEngine() override;
  LevelEngine(const LevelEngine&) = delete;
  LevelEngine& operator=(const LevelEngine&) = delete;

  // Queries (the replay runner, tests, scripts) ---------------------------------------------
  const LevelState& state() const { return state_; }
  LevelState& state() { return state_; }
  const LevelDefinition& definition() const { return def_; }
  Shell& shell() { return shell_; }
  Runtime& runtime() { return shell_.runtime(); }
  const ClipPtr& levelClip() const { return GAME_LEVEL_; }  // GAME_LEVEL_<n>
  // The open close-up window, 0 when `IN_WIN_PAN` shows "empty".
  int openWindow() const;
  ClipPtr findItemClip(int item) const;  // `PAN_MC/CONT_MC/md<n>`, or null
  bool saveRecordEmpty() const;
  // The screens a player may reach next from the one shown, most likely first (the
  // renderer draws their still art ahead while the game is idle).
  std::vector<ScreenAhead> screensAhead();

  // For scripts -------------------------------------------------------------------------------
  void DisabledFunc();  // the input lock on (the shell's one lock)
  void EnabledFunc();   // and off
  // Arms the pick-ups `obj<n>_0` of `container` for the items listed (taken ones are hidden).
  void SINGLE_OBJECT_PROC_FUN(const ClipPtr& container, const std::vector<int>& items);
  void OBJECT_SPLICE_FUN(int item);  // uses item n up: home, out of GME_ARRAY, laid out
  void DOWN_SET_FUN();               // closes an open lock face (DOWN_CLIP), else leaves the zoom
  void BTN_VISIBLE_FUN();            // after a change of GME_BTNARR
  // A one-shot delay that is skipped once this controller has been released.
  void delay(double ms, std::function<void()> fn);
  // Says a line to a player who cannot see the stage (nothing for an empty line).
  void tell(const std::string& line);
  void tellWhere();  // the view, or the zoomed spot's close-up
  const LevelWords& words() const { return def_.words; }

  // LevelController ----------------------------------------------------------------------------
  bool SAVE_FUN() override;
  void REMOVE_LIST() override;
  void FINAL_PAGE_FUN() override;

  // Lifecycle -----------------------------------------------------------------------------------
  void CLIP_PROCESS_FUN();
  void CLIP_PLAY_FUN();
  void Play_level_Fun();
  void LOADBTN_Fun();
  void INIT_FUN();
  void gametimer();
  void timerFun();
  void AGAINBTN_FUN();
  void NextLevelFun();
  void GAME_RESET_FUN();
  // Reads the record; false (with one log line, the record set aside) when it does not fit.
  bool LOAD_FUN();

  // Views and navigation --------------------------------------------------------------------
  void CLIP_FUN(int view);  // CLIP_<v>_FUN: the action of label "a<v>"
  void BTN_PROCESS_FUN();
  void BTN_PROC_ARR(int num);  // a tap on direction button num (1 right .. 4 down)

  // Zoom spots ---------------------------------------------------------------------------------
  void ZOOM_CALL_FUN(const ClipPtr& viewClip, int first, int last);
  void ZOOM_CHECK_FUN(int spot);
  void ZOOM_PRESS_FUN(const ClipPtr& spotClip);
  void ZOOM_RE_SET_FUN(const ClipPtr& viewClip);

  // Inventory panel ----------------------------------------------------------------------------
  void OBJECT_DRAG_FUN();
  void OBJECT_INIT_FUN();
  void SCROLL_FUN();
  void OBJECT_PROC_FUN();
  void OBJ_ARRANGE_FUN();
  void S_CLIP_FUN(const ClipPtr& target);  // a tap on a pick-up
  void zoomfun1();                         // end of a pick-up's flight
  void Up_Arr_FUN();
  void Down_Arr_FUN();

  // Item use -------------------------------------------------------------------------------------
  void PAN_DOWN_FUN(const ClipPtr& itemClip);  // a press on `md<n>`
  void PAN_ENTER_FUN();                        // each frame of a drag
  void PAN_UP_FUN();                           // the release ending a drag
  void MC_HIT_FUN();                           // rule kind 1
  void IW_HIT_FUN();                           // rule kind 2

  // Close-up window ------------------------------------------------------------------------------
  void IN_WIN_PAN_FUN();
  void CLOSE_BTN_FUN();
  void IN_WIN_OBJ_FUN();

  // Hint, home and connectivity ---------------------------------------------------------------
  void HINT_HOME_FUN();
  void HINT_CLICK_FUN();
  void HOME_CLICK_FUN();
  void HOME_YES_FUN();
  void HOME_NO_FUN();
  void INTERNETCHECKFUN();
  void isConnectionOn();
  void onNetwork_ChangeHandler();
  void okBtnFun();
  bool hasWifi() const { return hasWifi_; }

 private:
  ClipPtr findChild(std::string_view path) const;  // in the level clip; null if absent
  ClipPtr findViewClip(int frame) const;           // `Clip<frame - 1>` of the view shown
  ScreenAhead viewAhead(int frame);                // a fresh copy of the level clip there
  ScreenAhead levelAhead(int frame);               // the same, its chrome too
  void takeChromeClips();                          // refreshes the transient clip references
  // Handlers and actions given to clips and the clock run only while this engine lives.
  std::function<void()> guarded(std::function<void()> fn) const;
  Listener guardedListener(std::function<void(const PointerEvent&)> fn) const;
  void armButton(const ClipPtr& clip, const std::string& key, std::function<void()> onTap);
  void disarmButton(const ClipPtr& clip, const std::string& key);
  void eraseRecord();
  bool misfitKeptAside();
  void cancelTimers();
  void hidePrompts();        // the video offer, the home dialog and the no-connection notice
  void countUpFinalScore();  // total_txt from 0 to the score, after the curtain's opening
  static void hidePromptsIn(Clip& level);  // the same in a level clip (or a copy of one)
  bool timersMayCount() const;
  void release();  // Obj<n> = none; timers and network notices stop
  void scrollTo(double y);
  void parkDragImage();
  bool sceneGuard(const UseRule& rule, int i) const;
  bool viewGuard(const UseRule& rule, int i) const;
  bool windowGuard(const UseRule& rule, int i) const;
  bool overlapsHitZone(const ClipPtr& target) const;
  void useUp(const UseRule& rule);  // the item of the drag: used up or kept hidden
  int draggedItem() const;

  Shell& shell_;
  ClipPtr GAME_LEVEL_;
  LevelDefinition def_;
  LevelState state_;
  TimerHandle gid_;   // score timer
  TimerHandle tInt_;  // countdown timer
  // A saved game that does not fit the level, until its copy aside is written: its record is
  // neither erased nor saved over before then.
  std::optional<StoredRecord> misfit_;
  std::string misfitAside_;      // where the last one was copied
  int finalCount_ = 0;           // the final page's latest count-up; an older one stops
  bool countingUp_ = false;      // total_txt is still counting towards the score
  bool lastSaveFailed_ = false;  // the home dialog then does not promise the progress is kept
  bool hasWifi_ = false;
  bool listeningForNetwork_ = false;
  Lifetime
      lifetime_;  // delays, timers and listeners check it, so a released engine is never called
};

}  // namespace kestrove

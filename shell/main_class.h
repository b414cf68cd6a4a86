#pragma once
// MainClass: the root of the game. It drives the main timeline through its five screens
// (loader "a1", play page "a2", instructions "a3", level select "a4", game screen "a5"),
// handles the interruptions (background, hardware keys, the exit dialog), runs the
// advertising controller, the unlock dialog and the end-of-level curtain, and creates a
// fresh level controller at each entry to a level.
//
// The operations keep the game's own names; each group lives in its own file:
//   main_class.cpp     construction, start-up, the services the controllers use
//   screens.cpp        loader, play page, instructions, level select
//   game_screen.cpp    game screen, loading panel, level holder, level entry
//   interruptions.cpp  deactivation and activation, hardware keys, the exit dialog
//   adverts.cpp        banner, interstitial and rewarded video, their follow-ups
//   level_unlock.cpp   the unlock dialog
//   level_end.cpp      the end-of-level curtain and its hand-off to the final page
//   field_names.cpp    every field by its name, for the replay runner
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/shell_link.h"
#include "platform/display/lifetime.h"
#include "platform/display/runtime.h"
#include "platform/services/services.h"
#include "shell/shell_fields.h"

namespace kestrove {

class MainClass final : public Shell {
 public:
  // The runtime must have started (Runtime::start) so that the main timeline exists.
  MainClass(Runtime& runtime, const Services& services, LevelFactory levels);
  ~MainClass() override;
  MainClass(const MainClass&) = delete;
  MainClass& operator=(const MainClass&) = delete;

  // Placed on the stage: StageInit, AdMobExample, GAME_START_FUN; the loader's "a1" runs.
  void start();
  // The host's notices; the frontend or the runner calls them inside Runtime::run.
  AppNotices& notices() { return notices_; }
  // Every shell field by its name, as text ("true"/"false", numbers, clip paths, "none");
  // nullopt for an unknown name.
  std::optional<std::string> fieldByName(std::string_view name) const;
  // Obj1..Obj3: the live controller of a level, or null.
  std::shared_ptr<LevelController> controller(int level) const;

  // What the level controllers use (engine/shell_link.h).
  Runtime& runtime() override { return runtime_; }
  const Services& services() override { return services_; }
  ShellFlags& flags() override { return flags_; }
  ClipPtr GAME_MC() override { return clips_.GAME_MC; }
  void playSound(std::string_view linkage) override;
  void Main_DisabledFunc() override;
  void Main_EnabledFunc() override;
  void rateBtnFun() override;
  void Level_next() override;
  void HINT_CHECK_FUN() override;
  void preloadInterstitialAd() override;
  void destroyAd() override;
  void banner_new() override;
  void InterstitialAdFun() override;
  void releaseLevelController(int level) override;

 private:
  // Helpers ---------------------------------------------------------------------------------
  // Wraps a member operation so that a frame action, listener or delay that outlives the
  // shell does nothing.
  std::function<void()> bound(void (MainClass::*op)());
  void onTap(const ClipPtr& clip, std::string key, void (MainClass::*op)());
  // A dialog's answer button: its instance name, the handler key and the operation it runs.
  struct DialogAnswer {
    const char* button;
    const char* key;
    void (MainClass::*op)();
  };
  // Shows a permanent dialog of the main timeline with the input lock off (so it takes taps
  // even over a locked animation) and its two answers armed as buttons.
  void openDialog(std::string_view dialog, DialogAnswer yes, DialogAnswer no);
  void later(double ms, std::function<void()> step);  // a one-shot delay while the shell lives
  // Says a screen's or a dialog's own title to a player who cannot see the stage.
  void tell(const std::string& title) { services_.announcer.announce(title); }
  bool screenIs(std::string_view label) const;     // the main timeline's current label
  ClipPtr mainChild(std::string_view name) const;  // a child of the main timeline
  bool loaderInA4() const;             // main timeline on "a1", loader's current label "a4"
  bool loadingPanelAnimating() const;  // main timeline on "a5", panel at frame 2 or later
  bool curtainShowing() const;         // main timeline on "a5", nMc on "a2"
  bool saveFirstLevel();               // the first live controller saves; false if it failed
  void freeze(const ClipPtr& clip);    // stop on the current frame
  void resume(const ClipPtr& clip);    // play on from the current frame

  // Start-up and screens (main_class.cpp, screens.cpp) --------------------------------------
  void StageInit();
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void loader_FUN5();
  void PLAY_PAGE_FUN();
  void PLAY_FUN();
  void INSTRUCTION_PAGE_FUN();
  void PrivacyBtnFun();
  void nextBtnFun();
  void LEVEL_SELECT_PAGE_FUN();
  void SELECT_LEVEL_FUN(const ClipPtr& button);

  // Game screen (game_screen.cpp) -----------------------------------------------------------
  void GAME_PROCESS_FUN();
  void LOADPANCLIP_1();
  void LOADPANCLIP_2();
  void LOADPANCLIP_3();
  void LOADPANCLIP_4();
  void GAMELEVEL_START_FUN();
  void LEVEL_FUN(int level);  // LEVEL_1_FUN to LEVEL_3_FUN differ only in the number

  // Interruptions (interruptions.cpp) -------------------------------------------------------
  void handleActivate();
  void onResume();
  void handleDeactivate();
  void handleKeys(HardwareKey key);
  void ExitAdFun();
  void ETween1();
  void ETween2();
  void ETween3();

  // Adverts (adverts.cpp) -------------------------------------------------------------------
  bool adNetworkReady() const;  // the service is there and supports the advert network
  void AdMobExample();
  void initialisedHandler();
  void createAdView();
  void createInterstitial();
  void showPendingInterstitial();
  void disposeInterstitial();
  void preloadRewardAd();
  void createRewardAd();
  void showPendingReward();
  void PlayGoFun();
  void FinalPlayGoFun();

  // Unlock dialog (level_unlock.cpp) --------------------------------------------------------
  void Ad_Show_Func();
  void Yes_Tween();
  void No_Tween();

  // End of level (level_end.cpp) ------------------------------------------------------------
  void GAME_AD_FUN();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();

  Runtime& runtime_;
  Services services_;
  LevelFactory levels_;
  AppNotices notices_;
  ShellFlags flags_;
  ShellFields fields_;
  ShellClips clips_;
  std::array<std::shared_ptr<LevelController>, 4> Obj_;  // Obj1..Obj3 (element 0 unused)

  // The advertising controller's adverts, and what it did with them (for the replay runner).
  std::shared_ptr<BannerView> banner_;
  std::shared_ptr<FullScreenAd> interstitial_;
  std::shared_ptr<FullScreenAd> rewardedVideo_;
  std::shared_ptr<FullScreenAd> interstitialOnScreen_;  // the interstitial shown last
  struct AdCounts {
    int bannersCreated = 0;
    int bannersDestroyed = 0;
    int interstitialRequests = 0;
    int interstitialsShown = 0;
    int interstitialsDisposed = 0;
    int rewardRequests = 0;
    int rewardsShown = 0;
  } adCounts_;

  bool started_ = false;
  Lifetime lifetime_;  // last: expires first, so nothing outlives the shell
};

}  // namespace kestrove

#pragma once
// The clips the level controller names in its level clip, one constant each, by the screen
// they are on. The controller looks them up by these constants and the engine's content check
// requires every one on its screens (engine_content_check.cpp), so a misspelt name fails
// `--check-content` instead of leaving a dead button. The constants are the content's
// instance names as they stand; a path "a/b" walks down.
#include <array>
#include <string_view>

namespace kestrove::level_clip {

// The level's play page, "PLAYPAGE".
inline constexpr std::string_view Play_level = "Play_level";  // new game
inline constexpr std::string_view LOADBTN = "LOADBTN";        // continue: frame 2 with a save
inline constexpr std::string_view rateBtn = "rateBtn";

// Every room view's chrome (docs/level-chrome.md).
inline constexpr std::string_view RightBtn = "RightBtn";
inline constexpr std::string_view LeftBtn = "LeftBtn";
inline constexpr std::string_view UpBtn = "UpBtn";
inline constexpr std::string_view DownBtn = "DownBtn";
inline constexpr std::string_view IN_WIN_PAN = "IN_WIN_PAN";
inline constexpr std::string_view CloseBtn = "CloseBtn";
inline constexpr std::string_view Scoretxt = "Scoretxt";
inline constexpr std::string_view TimeTxt = "TimeTxt";
inline constexpr std::string_view HINT_BTN = "HINT_BTN";
inline constexpr std::string_view HOME_BTN = "HOME_BTN";
inline constexpr std::string_view watch_vid = "watch_vid";
inline constexpr std::string_view PAN_MC_CONT_MC = "PAN_MC/CONT_MC";
inline constexpr std::string_view PAN_MC_Up_Arr = "PAN_MC/Up_Arr";
inline constexpr std::string_view PAN_MC_Down_Arr = "PAN_MC/Down_Arr";
inline constexpr std::string_view called = "called";
inline constexpr std::string_view HomeMc = "HomeMc";
inline constexpr std::string_view HomeMc_hmeYesBtn = "HomeMc/hmeYesBtn";
inline constexpr std::string_view HomeMc_hmeNoBtn = "HomeMc/hmeNoBtn";
// Frame 1 says the progress is kept, frame 2 that the level's last save failed.
inline constexpr std::string_view HomeMc_hmeSaved = "HomeMc/hmeSaved";
inline constexpr std::string_view popUp = "popUp";
inline constexpr std::string_view popUp_okBtn = "popUp/okBtn";

// The level's final page, "FinalPage" (the no-connection popup comes up over it too).
inline constexpr std::string_view total_txt = "total_txt";
inline constexpr std::string_view again_btn = "again_btn";
inline constexpr std::string_view NextLevel = "NextLevel";

// Inside a use rule's target: the zone the dragged item must overlap.
inline constexpr std::string_view hitMc = "hitMc";

// The direction buttons in button index order 1 to 4 (`GME_VIS_BTNARR`).
inline constexpr std::array kDirectionButtons = {RightBtn, LeftBtn, UpBtn, DownBtn};

// What the content check requires on each screen (LOADBTN also needs its two frames).
inline constexpr std::array kPlayPage = {Play_level, LOADBTN, rateBtn};
inline constexpr std::array kViewChrome = {
    RightBtn,        LeftBtn,       UpBtn,           DownBtn,  IN_WIN_PAN,       CloseBtn,
    Scoretxt,        TimeTxt,       HINT_BTN,        HOME_BTN, watch_vid,        PAN_MC_CONT_MC,
    called,          PAN_MC_Up_Arr, PAN_MC_Down_Arr, HomeMc,   HomeMc_hmeYesBtn, HomeMc_hmeNoBtn,
    HomeMc_hmeSaved, popUp,         popUp_okBtn};
inline constexpr std::array kFinalPage = {total_txt, again_btn, NextLevel,
                                          rateBtn,   popUp,     popUp_okBtn};
// Of those, the buttons the controller arms for taps: each needs something to tap.
inline constexpr std::array kTapped = {
    Play_level,       LOADBTN,         rateBtn,     RightBtn,  LeftBtn,       UpBtn,
    DownBtn,          CloseBtn,        HINT_BTN,    HOME_BTN,  PAN_MC_Up_Arr, PAN_MC_Down_Arr,
    HomeMc_hmeYesBtn, HomeMc_hmeNoBtn, popUp_okBtn, again_btn, NextLevel};

}  // namespace kestrove::level_clip

#pragma once
// The shell's fixed numbers, shared by the code that uses them and by the content check
// that keeps the content in step with them.
namespace kestrove::shell {

// Delays, in milliseconds.
inline constexpr double kLoaderStartMs = 1000;   // the loader waits before it plays
inline constexpr double kFollowUpMs = 700;       // an advert moment to its follow-ups
inline constexpr double kExitDialogMs = 500;     // the exit follow-up to the exit dialog
inline constexpr double kFallbackMs = 700;       // the loader and level-end follow-ups to
                                                 // their fallback
inline constexpr double kLevel2UnlockMs = 1000;  // "yes" to level 2 opening
// The loader's and the level end's fallback comes this long after the advert moment.
inline constexpr double kAdvertFallbackMs = kFollowUpMs + kFallbackMs;

// Deactivation freezes the loading panel only within these frames of its "a3" stretch.
inline constexpr int kPanelFreezeFirstFrame = 2;
inline constexpr int kPanelFreezeLastFrame = 75;

// The shell's dialogs are shown at the stage origin and hidden above the visible stage.
inline constexpr double kDialogShownY = 0;
inline constexpr double kDialogHiddenY = -800;

}  // namespace kestrove::shell

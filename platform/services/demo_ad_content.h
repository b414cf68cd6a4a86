#pragma once
// What the demo advertising service draws with: symbols of content/ads.json and the
// children its code looks up.
#include "platform/content/content_check.h"

namespace kestrove {

inline constexpr const char* kDemoAdBannerSymbol = "DemoAdBanner";
inline constexpr const char* kDemoAdInterstitialSymbol = "DemoAdInterstitial";
inline constexpr const char* kDemoAdRewardedSymbol = "DemoAdRewarded";
inline constexpr const char* kDemoAdCloseButton = "closeBtn";
inline constexpr const char* kDemoAdUnitText = "unitTxt";
inline constexpr const char* kDemoAdCountText = "countTxt";
inline constexpr const char* kDemoAdProgress = "progress";  // one frame per second watched
inline constexpr const char* kDemoAdCaption = "captionTxt";

// Records a problem for each symbol or child that is missing (for --check-content).
void checkDemoAdContent(ContentCheck& check);

}  // namespace kestrove

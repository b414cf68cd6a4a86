#pragma once
// The service doubles a fixture level runs on, bundled as the game sees them. `services`
// refers to the members above it, so the bundle stays where it was made.
#include "platform/display/runtime.h"
#include "platform/services/doubles/counting_sound.h"
#include "platform/services/doubles/memory_storage.h"
#include "platform/services/doubles/recording_app_platform.h"
#include "platform/services/doubles/recording_browser.h"
#include "platform/services/doubles/scripted_ads.h"
#include "platform/services/doubles/switchable_network.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace kestrove {

struct ServiceDoubles {
  explicit ServiceDoubles(Runtime& runtime) : ads(runtime) {}
  ServiceDoubles(const ServiceDoubles&) = delete;
  ServiceDoubles& operator=(const ServiceDoubles&) = delete;

  MemoryStorage storage;
  CountingSound sound;
  RecordingBrowser browser;
  SwitchableNetwork network;
  ScriptedAdService ads;
  RecordingAppPlatform app;
  Settings settings;
  Services services{storage, sound, browser, network, ads, app, settings};
};

}  // namespace kestrove

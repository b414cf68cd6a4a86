#pragma once
// A double of every service, bundled as the game sees them: what the tests and the replay
// runner run the game on. The storage is the bundle's own in-memory one unless the caller
// hands in another (the replay runner's save directory). `services` refers to the members
// above it, so the bundle stays where it was made.
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/display/runtime.h"
#include "platform/services/doubles/counting_sound.h"
#include "platform/services/doubles/memory_storage.h"
#include "platform/services/doubles/recording_announcer.h"
#include "platform/services/doubles/recording_app_platform.h"
#include "platform/services/doubles/recording_browser.h"
#include "platform/services/doubles/scripted_ads.h"
#include "platform/services/doubles/switchable_network.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace kestrove {

struct ServiceDoublesSetup {
  AdMode adMode = AdMode::None;
  bool online = true;
  Storage* storage = nullptr;  // none: the bundle's in-memory `storage`
  // Where content pages live, for the browser to accept them as the real one does.
  std::optional<std::filesystem::path> contentDir = std::nullopt;
  Settings settings;
};

struct ServiceDoubles {
  explicit ServiceDoubles(Runtime& runtime, ServiceDoublesSetup setup = {})
      : browser(std::move(setup.contentDir)),
        network(setup.online),
        ads(runtime, setup.adMode),
        settings(std::move(setup.settings)),
        services{setup.storage ? *setup.storage : storage,
                 sound,
                 browser,
                 network,
                 ads,
                 app,
                 settings,
                 announcer} {}
  ServiceDoubles(const ServiceDoubles&) = delete;
  ServiceDoubles& operator=(const ServiceDoubles&) = delete;

  MemoryStorage storage;
  CountingSound sound;
  RecordingBrowser browser;
  SwitchableNetwork network;
  ScriptedAdService ads;
  RecordingAppPlatform app;
  Settings settings;
  RecordingAnnouncer announcer;
  Services services;
};

}  // namespace kestrove

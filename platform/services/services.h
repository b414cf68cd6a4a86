#pragma once
// The services the game sees, bundled. The app builds the real ones (or the doubles for the
// replay runner and tests) and hands this to the shell.
#include "platform/services/adverts.h"
#include "platform/services/announcer.h"
#include "platform/services/app_platform.h"
#include "platform/services/browser.h"
#include "platform/services/network.h"
#include "platform/services/settings.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace kestrove {

struct Services {
  Storage& storage;
  Sound& sound;
  Browser& browser;
  NetworkInfo& network;
  AdService& ads;
  AppPlatform& app;
  const Settings& settings;
  Announcer& announcer;
};

}  // namespace kestrove

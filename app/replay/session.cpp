/*
 * Runs the game for a replay on storage that outlives each run. The constructor picks the save
 * folder and opens the storage; start() builds a game whose factory callback creates the doubles
 * from the remembered advert mode and network state. The game owns those doubles, and the session
 * keeps a plain pointer to them for its accessors, so start() has to come before any accessor
 * except quit().
 */
#include "app/replay/session.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "app/save_storage.h"

namespace kestrove::replay {

// The services of one run: the doubles on the session's storage and the content's settings.
class ReplaySession::Doubles : public RunServices {
 public:
  Doubles(Runtime& runtime, ServiceDoublesSetup setup) : doubles(runtime, std::move(setup)) {}
  const Services& services() const override { return doubles.services; }

  ServiceDoubles doubles;
};

namespace {

std::filesystem::path makeTemporaryDir() {
  // mkdtemp replaces the six X's in place, so after the call the pattern holds the path of the
  // folder it made.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kestrove-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot make a temporary save directory in " +
                             std::filesystem::temp_directory_path().string());
  }
  return pattern;
}

}  // namespace

ReplaySession::ReplaySession(SessionConfig config) : config_(std::move(config)) {
  if (config_.saveDir) {
    saveDir_ = *config_.saveDir;
  } else {
    saveDir_ = makeTemporaryDir();
    ownsSaveDir_ = true;
  }
  storage_ = openSaveStorage(saveDir_);
}

ReplaySession::~ReplaySession() {
  // The game goes first because its services hold a plain pointer to the storage; the storage goes
  // before its folder is deleted. A folder given by the caller is kept.
  game_.reset();
  storage_.reset();
  if (ownsSaveDir_) {
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
  }
}

// The mode is remembered for the next start() and, if a game is running, also applied to its
// doubles inside the runtime's run().
void ReplaySession::setAdMode(AdMode mode) {
  adMode_ = mode;
  if (game_) runtime().run([&] { doubles_->doubles.ads.setMode(mode); });
}

void ReplaySession::setOnline(bool online) {
  online_ = online;
  if (game_) runtime().run([&] { doubles_->doubles.network.setOnline(online); });
}

void ReplaySession::start() {
  game_ = std::make_unique<Game>(
      config_.content,
      [this](Runtime& runtime) {
        auto doubles = std::make_unique<Doubles>(
            runtime, ServiceDoublesSetup{.adMode = adMode_,
                                         .online = online_,
                                         .storage = storage_.get(),
                                         .contentDir = config_.content.dir,
                                         .settings = config_.content.settings});
        doubles_ = doubles.get();
        return doubles;
      },
      config_.bare);
}

void ReplaySession::restart() {
  // The old game is destroyed before start() builds another, so two games never share the storage.
  game_.reset();
  doubles_ = nullptr;
  start();
}

CountingSound& ReplaySession::sound() { return doubles_->doubles.sound; }
RecordingBrowser& ReplaySession::browser() { return doubles_->doubles.browser; }
SwitchableNetwork& ReplaySession::network() { return doubles_->doubles.network; }
ScriptedAdService& ReplaySession::ads() { return doubles_->doubles.ads; }
RecordingAppPlatform& ReplaySession::host() { return doubles_->doubles.app; }
RecordingAnnouncer& ReplaySession::announcer() { return doubles_->doubles.announcer; }
bool ReplaySession::quit() { return doubles_ && doubles_->doubles.app.quitRequested(); }

}  // namespace kestrove::replay

#pragma once
// The world a replay script runs in: the content, the storage (kept across `restart`), the
// device's advert service mode and network switch (also kept), and the current run of the
// game with its doubles: counting sound, recording browser, switchable network, scripted
// adverts, the recording host and the recording announcer.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/replay/stage_look.h"
#include "platform/services/doubles/service_doubles.h"
#include "platform/services/storage.h"

namespace kestrove::replay {

struct SessionConfig {
  GameContent content;
  // Where the save records live; none: a fresh temporary directory, removed at the end.
  std::optional<std::filesystem::path> saveDir;
  bool bare = false;  // the content's main timeline alone, without the shell
};

class ReplaySession {
 public:
  explicit ReplaySession(SessionConfig config);
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // The device before the game starts (leading `ads` and `net` lines) and during play.
  void setAdMode(AdMode mode);
  void setOnline(bool online);  // sends the change notice while the game runs
  bool online() const { return online_; }

  void start();    // the first run
  void restart();  // quit and start again: a fresh run on the same storage
  bool running() const { return static_cast<bool>(game_); }
  bool bare() const { return config_.bare; }

  Game& game() { return *game_; }
  Runtime& runtime() { return game_->runtime(); }
  Storage& storage() { return *storage_; }
  CountingSound& sound();
  RecordingBrowser& browser();
  SwitchableNetwork& network();
  ScriptedAdService& ads();
  RecordingAppPlatform& host();
  RecordingAnnouncer& announcer();
  bool quit();  // the game asked to quit
  const std::filesystem::path& saveDir() const { return saveDir_; }
  // What `look NAME PATH` kept, by NAME, over every restart.
  std::map<std::string, StageLook>& looks() { return looks_; }

 private:
  class Doubles;
  SessionConfig config_;
  std::filesystem::path saveDir_;
  bool ownsSaveDir_ = false;
  std::unique_ptr<Storage> storage_;
  AdMode adMode_ = AdMode::None;
  bool online_ = true;
  Doubles* doubles_ = nullptr;  // owned by game_
  std::unique_ptr<Game> game_;
  std::map<std::string, StageLook> looks_;
};

}  // namespace kestrove::replay

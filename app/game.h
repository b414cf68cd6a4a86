#pragma once
// The game's assembly, shared by the window and the replay runner: the content loaded once,
// then for each run a fresh runtime, the services of that run (made for its runtime, since
// the advert services schedule on it) and the shell `MainClass` with the level factory.
// A restart of the replay runner is a new Game on the same content and the same storage.
#include <filesystem>
#include <functional>
#include <memory>

#include "levels/level_facts.h"
#include "levels/level_shelf.h"
#include "platform/content/model.h"
#include "platform/display/runtime.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace kestrove {

class MainClass;

struct GameContent {
  std::filesystem::path dir;
  std::shared_ptr<const Library> library;
  Settings settings;
  LevelCatalog levels;  // every level with a facts file
  // When set, the levels are read from it as they are entered instead (`levels` is empty).
  std::shared_ptr<LevelShelf> shelf;
};

// When each level's facts file (and, from a content folder, its art) is read: all at start,
// or as the level is first entered or the game is idle (a fault in one is then thrown there).
enum class LevelsRead { AtStart, OnEntry };
// Loads `dir`: the manifest's content files into one library, settings.json and each level's
// facts file. Throws ContentError or SettingsError, whose messages name the file, the place
// and the reason, or LevelFactsError with one line per fault of a level's tables.
GameContent loadGameContent(const std::filesystem::path& dir,
                            LevelsRead levels = LevelsRead::AtStart);
// The same with the library already loaded (from a content pack): settings.json from `dir`.
GameContent gameContentWith(const std::filesystem::path& dir, Library library,
                            LevelsRead levels = LevelsRead::AtStart);

// Reads one more part of the content still unread (a level's art, else a level's facts);
// false once none is left. Throws as loadGameContent would for that part.
bool readNextPart(const GameContent& content);

// The services of one run. Whoever makes them keeps what it needs to reach (the runner its
// doubles); the Game owns them for the run's length.
class RunServices {
 public:
  virtual ~RunServices() = default;
  virtual const Services& services() const = 0;
};
using RunServicesMaker = std::function<std::unique_ptr<RunServices>(Runtime&)>;

class Game {
 public:
  // Starts the main timeline and, unless `bare`, puts the shell on it and starts it. With
  // `bare`, the content's main timeline runs alone (fixture content for tests).
  Game(const GameContent& content, const RunServicesMaker& makeServices, bool bare);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Runtime& runtime() { return *runtime_; }
  const Services& services() const { return services_->services(); }
  MainClass* shell() { return shell_.get(); }
  // The host's notices: the shell's, or ones that do nothing when bare.
  AppNotices& notices();

 private:
  // Declared in this order so that the shell goes first, then its services, then the runtime.
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<RunServices> services_;
  std::unique_ptr<MainClass> shell_;
  AppNotices bareNotices_;
};

}  // namespace kestrove

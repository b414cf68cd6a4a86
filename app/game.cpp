#include "app/game.h"

#include <set>
#include <string>

#include "levels/level_factory.h"
#include "platform/content/loader.h"
#include "shell/main_class.h"

namespace kestrove {

namespace {

// Each level's art lies beside its facts file: level 2's facts in level2_facts.json, its
// art in level2.json.
std::set<std::string> levelArtFiles(const std::filesystem::path& dir) {
  std::set<std::string> files;
  for (const int level : levelsWithFacts(dir))
    files.insert("level" + std::to_string(level) + ".json");
  return files;
}

}  // namespace

GameContent loadGameContent(const std::filesystem::path& dir, LevelsRead levels) {
  if (levels == LevelsRead::AtStart) return gameContentWith(dir, loadContentDir(dir));
  return gameContentWith(dir, loadContentDir(dir, levelArtFiles(dir)), levels);
}

bool readNextPart(const GameContent& content) {
  const auto& deferred = content.library->deferred;
  return (deferred && deferred->readNext()) || (content.shelf && content.shelf->readNext());
}

GameContent gameContentWith(const std::filesystem::path& dir, Library library, LevelsRead levels) {
  GameContent content;
  content.dir = dir;
  content.library = std::make_shared<const Library>(std::move(library));
  content.settings = loadSettings(dir / "settings.json");
  if (levels == LevelsRead::AtStart)
    content.levels = loadLevelCatalog(dir);
  else
    content.shelf = std::make_shared<LevelShelf>(dir);
  return content;
}

Game::Game(const GameContent& content, const RunServicesMaker& makeServices, bool bare)
    : runtime_(std::make_unique<Runtime>(content.library)) {
  runtime_->start();
  services_ = makeServices(*runtime_);
  if (bare) return;

  shell_ = std::make_unique<MainClass>(
      *runtime_, services_->services(),
      content.shelf ? makeLevelFactory(content.shelf) : makeLevelFactory(content.levels));
  // A full-screen advert covers the app as on a phone: the game hears it go to the
  // background while the advert shows and come back when it closes.
  services_->services().ads.setCoverListener([this](bool covering) {
    AppNotices& n = shell_->notices();
    if (covering) {
      if (n.deactivate) n.deactivate();
      return;
    }
    if (n.activate) n.activate();
    if (n.stageActivate) n.stageActivate();
  });
  runtime_->run([this] { shell_->start(); });
}

Game::~Game() {
  // The shell goes first: no advert notice may reach it while it is being taken down.
  if (services_) services_->services().ads.setCoverListener({});
}

AppNotices& Game::notices() { return shell_ ? shell_->notices() : bareNotices_; }

}  // namespace kestrove

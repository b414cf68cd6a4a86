// kestrove-pack: writes the content pack of a content folder, for the browser page (run with
// node at build time; see tools/web/build_page.py). Each content file's symbols are a part
// of their own, so the page reads a level's art only when it needs it; the levels' art
// (level<n>.json for each level with a facts file) goes in the later file, which the page
// downloads after its first frame. The levels' facts files are checked here too: the page
// reads each only as the level is entered.
//   kestrove-pack CONTENT_DIR HEAD_FILE LATER_FILE
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "levels/level_facts.h"
#include "platform/content/content_pack.h"
#include "platform/content/json_reader.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return readContentJson(file.string(), text.str());
}

// The manifest's files that define symbols, in its order, each with its symbols (the loader has
// already read and checked them all); the levels' own files are later.
std::vector<PackPart> partsOf(const std::filesystem::path& dir, const LevelCatalog& levels) {
  std::set<std::string> levelFiles;
  for (const auto& [level, facts] : levels)
    levelFiles.insert("level" + std::to_string(level) + ".json");
  const nlohmann::json manifest = readJson(dir / "manifest.json");
  std::vector<PackPart> parts;
  for (const auto& file : manifest.at("files")) {
    PackPart part{file.get<std::string>(), {}};
    part.later = levelFiles.contains(part.name);
    const nlohmann::json doc = readJson(dir / part.name);
    if (const auto symbols = doc.find("symbols"); symbols != doc.end())
      for (const auto& [name, symbol] : symbols->items()) part.symbols.push_back(name);
    if (!part.symbols.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace
}  // namespace kestrove

int main(int argc, char** argv) {
  using namespace kestrove;
  if (argc != 4) {
    std::fprintf(stderr, "usage: kestrove-pack CONTENT_DIR HEAD_FILE LATER_FILE\n");
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    const PackFiles pack =
        packLibraryFiles(loadContentDir(dir), dir, partsOf(dir, loadLevelCatalog(dir)));
    for (const auto& [file, bytes] : {std::pair{argv[2], &pack.head}, {argv[3], &pack.later}}) {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
      if (!out.flush()) {
        std::fprintf(stderr, "kestrove-pack: cannot write %s\n", file);
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove-pack: %s\n", e.what());
    return 1;
  }
  return 0;
}

/*
 * Builds a content library in memory for one fixture level: a manifest is composed as text, the
 * shared chrome and the level file are read from the source tree, and all of it goes through the
 * ordinary content loader. An unreadable file throws before any loading starts.
 */
#include "tests/support/fixture_content.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/content/loader.h"

namespace kestrove {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The manifest after its "main": the stage and the font every fixture level uses.
constexpr const char* kStageAndFont =
    R"("stage": {"width": 800, "height": 480, "fps": 30, "background": "#202020"},
       "font": {"regular": "fonts/DejaVuSans.ttf", "bold": "fonts/DejaVuSans-Bold.ttf"},
       "files": []})";

}  // namespace

std::shared_ptr<const Library> loadFixtureLevel(const std::string& manifestName,
                                                const std::string& mainSymbol,
                                                const std::string& levelFile) {
  const std::string root = KESTROVE_SOURCE_DIR;
  // The opening brace is written here and the closing one ends kStageAndFont, so the two pieces
  // form valid JSON only together. mainSymbol is pasted in unescaped and must not contain quotes
  // or backslashes.
  const ContentSource manifest{manifestName, "{\"main\": \"" + mainSymbol + "\", " + kStageAndFont};
  const std::vector<ContentSource> files = {
      {"content/chrome.json", readFile(root + "/content/chrome.json")},
      {levelFile, readFile(root + "/" + levelFile)}};
  return std::make_shared<const Library>(loadContent(manifest, files, root + "/content"));
}

}  // namespace kestrove

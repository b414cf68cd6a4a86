/*
 * Settles on one content directory, accepting a place only when it holds manifest.json as a
 * regular file. An override is final: it is used or the search throws, without trying the other
 * places. Otherwise the candidates are checked in order and the first that qualifies is returned,
 * absolute and normalised.
 */
#include "app/content_location.h"

#include <system_error>
#include <vector>

namespace kestrove {
namespace fs = std::filesystem;

namespace {

bool holdsContent(const fs::path& dir) {
  // With an error code, a path that is absent or unreadable counts as no content instead of
  // throwing.
  std::error_code ec;
  return fs::is_regular_file(dir / "manifest.json", ec);
}

fs::path runningBinaryDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An empty path makes findContentDir leave out the installed place.
  return ec ? fs::path{} : exe.parent_path();
}

}  // namespace

fs::path findContentDir(const std::optional<fs::path>& overrideDir, const fs::path& binaryDir) {
  if (overrideDir) {
    if (!holdsContent(*overrideDir)) {
      throw ContentLocationError("--content " + overrideDir->string() +
                                 ": no manifest.json in that directory");
    }
    return fs::absolute(*overrideDir).lexically_normal();
  }
  std::vector<fs::path> tried;
  if (!binaryDir.empty()) tried.push_back(binaryDir / ".." / "share" / "kestrove" / "content");
#ifdef KESTROVE_SOURCE_CONTENT_DIR
  tried.push_back(KESTROVE_SOURCE_CONTENT_DIR);
#endif
  for (const auto& dir : tried) {
    if (holdsContent(dir)) return fs::absolute(dir).lexically_normal();
  }
  std::string message = "cannot find the game's content (give --content DIR); tried:";
  for (const auto& dir : tried) message += " " + dir.lexically_normal().string();
  throw ContentLocationError(message);
}

fs::path findContentDir(const std::optional<fs::path>& overrideDir) {
  return findContentDir(overrideDir, runningBinaryDir());
}

}  // namespace kestrove

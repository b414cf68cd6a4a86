#include "platform/services/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kestrove {
namespace {

std::filesystem::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path defaultSaveDirectory() {
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "kestrove";
  }
  return homeDirectory() / ".local" / "share" / "kestrove";
}

}  // namespace kestrove

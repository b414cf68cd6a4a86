#include "app/save_storage.h"

#include "platform/services/sqlite_storage.h"

#ifndef KESTROVE_VERSION
#define KESTROVE_VERSION "0.0.0"
#endif

namespace kestrove {

std::unique_ptr<Storage> openSaveStorage(const std::filesystem::path& dir) {
  // Each row records the version that wrote it, so a later game can recognise old records.
  return std::make_unique<SqliteStorage>(dir, KESTROVE_VERSION);
}

}  // namespace kestrove

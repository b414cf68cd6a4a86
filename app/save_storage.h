#pragma once
// The save records' storage for a directory: the window's ($XDG_DATA_HOME/kestrove unless
// --save-dir) and the replay runner's (a fresh temporary directory unless --save-dir).
#include <filesystem>
#include <memory>

#include "platform/services/storage.h"

namespace kestrove {

std::unique_ptr<Storage> openSaveStorage(const std::filesystem::path& dir);

}  // namespace kestrove

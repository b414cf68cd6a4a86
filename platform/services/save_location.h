#pragma once
#include <filesystem>

namespace kestrove {

// Where the save records live unless `--save-dir` says otherwise: $XDG_DATA_HOME/kestrove,
// or ~/.local/share/kestrove when XDG_DATA_HOME is unset, empty or not absolute.
std::filesystem::path defaultSaveDirectory();

}  // namespace kestrove

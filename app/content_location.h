#pragma once
// Where the game's content directory is, so that the game runs from any working directory:
// the `--content DIR` override, else the installed share/kestrove/content next to the
// binary's prefix, else the source tree's content/ for a binary in the build tree.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrove {

class ContentLocationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `overrideDir` is the value of `--content`, if given. Throws ContentLocationError naming
// every place that was tried when none holds a manifest.json.
std::filesystem::path findContentDir(const std::optional<std::filesystem::path>& overrideDir);

// The same search with the binary's directory given (for tests).
std::filesystem::path findContentDir(const std::optional<std::filesystem::path>& overrideDir,
                                     const std::filesystem::path& binaryDir);

}  // namespace kestrove

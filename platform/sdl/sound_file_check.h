#pragma once
// Whether a sound asset is a WAV file that SDL can read and that holds sound. The content
// check uses it, so that a damaged sound is found before the game runs rather than as a
// silent button at run time.
#include <optional>
#include <string>

namespace kestrove {

// nullopt when the sound is usable, else the reason.
std::optional<std::string> soundFileProblem(const std::string& path);

}  // namespace kestrove

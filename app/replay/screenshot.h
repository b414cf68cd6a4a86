#pragma once
// `screenshot FILE [SCALE]`: the stage as a PNG of SCALE times its size, drawn by the same
// renderer as the window. Missing folders of FILE are made.
#include <filesystem>
#include <string>

#include "platform/display/runtime.h"

namespace kestrove::replay {

// False, with `error` set, when the file could not be written.
bool saveScreenshot(Runtime& runtime, const std::filesystem::path& file, double scale,
                    std::string& error);

}  // namespace kestrove::replay

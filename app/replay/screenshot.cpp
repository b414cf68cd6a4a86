/*
 * Makes the folders the target file needs, then hands the runtime's stage and library to the
 * renderer, which writes the PNG.
 */
#include "app/replay/screenshot.h"

#include <system_error>

#include "platform/render/stage_renderer.h"

namespace kestrove::replay {

bool saveScreenshot(Runtime& runtime, const std::filesystem::path& file, double scale,
                    std::string& error) {
  // A bare name such as `a.png` has no parent path, so there is no folder to make.
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      error = "cannot make " + file.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  return writeStagePng(*runtime.stage(), runtime.library(), scale, file, &error);
}

}  // namespace kestrove::replay

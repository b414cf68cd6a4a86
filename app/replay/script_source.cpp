#include "app/replay/script_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace kestrove::replay {
namespace {

std::string tooLarge() {
  return "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
}

}  // namespace

// Reads one byte past the cap, so that a stream of unknown length (a pipe, a device) is
// known to be too large without reading more of it.
std::optional<std::string> readScriptStream(std::istream& in, std::string& why) {
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    text.append(block, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
      why = tooLarge();
      return std::nullopt;
    }
  }
  if (in.bad()) {
    why = "a read failed";
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> readScriptFile(const std::filesystem::path& path, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  return readScriptStream(in, why);
}

}  // namespace kestrove::replay

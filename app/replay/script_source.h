#pragma once
// Reading a script's text, capped in size as content files are: a script file, an included
// file or standard input that would grow without end (`/dev/zero`, an endless pipe) is
// refused with the reason instead of filling the memory.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace kestrove::replay {

// A script and everything it includes, together.
inline constexpr std::size_t kMaxScriptBytes = 8u << 20;

// The whole text, or nullopt with the reason in `why` ("No such file or directory", "it is a
// folder", "it is larger than 8 MiB").
std::optional<std::string> readScriptFile(const std::filesystem::path& path, std::string& why);
std::optional<std::string> readScriptStream(std::istream& in, std::string& why);

}  // namespace kestrove::replay

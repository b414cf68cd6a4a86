#pragma once
// The command line of `kestrove`. Three ways to run: the window (the default), the replay
// runner (--script) and the content check (--check-content); plus --help and --version.
// A bad option or value throws OptionsError naming it; main prints it with the usage and
// exits with status 2.
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrove {

enum class RunMode { Window, Script, CheckContent, Help, Version };

struct WindowSize {
  int width = 0;
  int height = 0;
};

struct Options {
  RunMode mode = RunMode::Window;
  // The window.
  bool fullscreen = false;
  std::optional<WindowSize> size;
  bool noAds = false;
  bool stats = false;  // frame and start-up figures on exit
  bool mute = false;   // this run starts without sound (the M key's kept choice stays)
  // Shared by the window and the runner.
  std::optional<std::filesystem::path> saveDir;
  std::optional<std::filesystem::path> contentDir;
  // The replay runner.
  std::filesystem::path scriptFile;
  std::optional<std::filesystem::path> screenshotDir;
  bool bare = false;  // the content's main timeline alone, without the game's logic
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `args` excludes the program name.
Options parseOptions(std::span<const std::string_view> args);
std::string usageText(std::string_view program);
std::string versionText();

}  // namespace kestrove

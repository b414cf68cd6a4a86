// `kestrove --script FILE`: parse the whole script (every error reported, nothing run unless
// there are none), load the content, run it on a fresh session.
#include <csignal>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/content_location.h"
#include "app/modes.h"
#include "app/replay/runner.h"
#include "app/replay/script.h"
#include "app/replay/session.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

// Ctrl+C stops a script between two lines, so that the session can still remove its
// temporary save directory.
volatile std::sig_atomic_t interruptedBySignal = 0;
void onInterrupt(int) { interruptedBySignal = 1; }

}  // namespace

int runScript(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string file = options.scriptFile.string();
  std::ifstream in(options.scriptFile, std::ios::binary);
  if (!in) {
    err << "kestrove: cannot read the script " << file << "\n";
    return 2;
  }
  auto readAll = [](std::istream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
  };
  const replay::IncludeReader readInclude = [&](const std::string& path) -> std::optional<std::string> {
    std::ifstream included(path, std::ios::binary);
    if (!included) return std::nullopt;
    return readAll(included);
  };
  const replay::Script script = replay::parseScript(readAll(in), file, readInclude);
  if (!script.ok()) {
    for (const auto& e : script.errors) err << e.file << ":" << e.line << ": " << e.message << "\n";
    return 2;
  }

  GameContent content;
  try {
    content = loadGameContent(findContentDir(options.contentDir));
  } catch (const std::exception& e) {
    err << "kestrove: " << e.what() << "\n";
    return 1;
  }
  try {
    replay::ReplaySession session({std::move(content), options.saveDir, options.bare});
    replay::RunnerSettings settings;
    settings.screenshotDir = options.screenshotDir;
    settings.interrupted = [] { return interruptedBySignal != 0; };
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    replay::Runner runner(session, out, err, settings);
    return runner.run(script);
  } catch (const std::exception& e) {
    err << "kestrove: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace kestrove

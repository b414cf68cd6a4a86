// `kestrove --script FILE`: parse the whole script (every error reported, nothing run unless
// there are none), load the content, run it on a fresh session.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/content_location.h"
#include "app/modes.h"
#include "app/replay/runner.h"
#include "app/replay/script.h"
#include "app/replay/script_source.h"
#include "app/replay/session.h"
#include "platform/base/printable_text.h"
#include "platform/content/loader.h"

namespace kestrove {
namespace {

// Ctrl+C stops a script between two lines, so that the session can still remove its
// temporary save directory.
volatile std::sig_atomic_t interruptedBySignal = 0;
void onInterrupt(int) { interruptedBySignal = 1; }

}  // namespace

int runScript(const Options& options, std::ostream& out, std::ostream& err) {
  // "-" reads the script from standard input (its includes are relative to the working folder).
  const bool fromInput = options.scriptFile == "-";
  const std::string file = fromInput ? "(standard input)" : options.scriptFile.string();
  std::string why;
  const std::optional<std::string> text = fromInput
                                              ? replay::readScriptStream(std::cin, why)
                                              : replay::readScriptFile(options.scriptFile, why);
  if (!text) {
    err << "kestrove: cannot read the script " << printable(file, kWholeText) << " ("
        << printable(why, kWholeText) << ")\n";
    return 2;
  }
  const replay::IncludeReader readInclude = [](const std::string& path, std::string& why) {
    return replay::readScriptFile(path, why);
  };
  const replay::Script script = replay::parseScript(*text, file, readInclude);
  if (!script.ok()) {
    for (const auto& e : script.errors) {
      err << printable(e.file, kWholeText) << ":" << e.line << ": " << e.message << "\n";
    }
    return 2;
  }

  GameContent content;
  try {
    content = loadGameContent(findContentDir(options.contentDir));
  } catch (const std::exception& e) {
    err << "kestrove: " << printableLines(e.what()) << "\n";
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
    err << "kestrove: " << printableLines(e.what()) << "\n";
    return 1;
  }
}

}  // namespace kestrove

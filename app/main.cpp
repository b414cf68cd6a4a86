// kestrove: the escape-the-room game. See `kestrove --help`.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "platform/base/printable_text.h"

int main(int argc, char** argv) {
  using namespace kestrove;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Options options;
  try {
    options = parseOptions(args);
  } catch (const OptionsError& e) {
    std::cerr << "kestrove: " << e.what() << "\n\n" << usageText("kestrove");
    return 2;
  }
  try {
    switch (options.mode) {
      case RunMode::Help:
        std::cout << usageText("kestrove");
        return 0;
      case RunMode::Version:
        std::cout << versionText() << "\n";
        return 0;
      case RunMode::Script:
        return runScript(options, std::cout, std::cerr);
      case RunMode::CheckContent:
        return runContentCheck(options, std::cout, std::cerr);
      case RunMode::Window:
        return runWindow(options);
    }
  } catch (const std::exception& e) {
    // A fault in the game: say what it was rather than abort without a word.
    std::cerr << "kestrove: stopped by an internal error: " << printableLines(e.what()) << "\n";
  }
  return 1;
}

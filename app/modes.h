#pragma once
// The three ways `kestrove` runs; main() picks one from the command line. Each returns the
// process exit status.
#include <iosfwd>

#include "app/options.h"

namespace kestrove {

// The game in an SDL window, with the real services.
int runWindow(const Options& options);
// A replay script headless in virtual time: 0 every line ran, 1 a failure, 2 a script or
// option that does not parse.
int runScript(const Options& options, std::ostream& out, std::ostream& err);
// The content against every clip, child and label the game names: 0 clean, 1 problems.
int runContentCheck(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kestrove

#pragma once
// The replay runner: runs a parsed script on a session, in virtual time, as fast as it can.
// Leading `ads` and `net` lines set up the device before the game starts; every other line
// runs in order. The first failure prints "FILE:LINE: " and what failed (and, with a
// screenshot directory, saves the stage there) and stops the run.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/replay/pointer.h"
#include "app/replay/script.h"
#include "app/replay/session.h"

namespace kestrove::replay {

// The advertising double's mode that a script's `ads` line asks for.
AdMode adModeOf(AdsMode mode);

struct RunnerSettings {
  std::optional<std::filesystem::path> screenshotDir;
  bool summary = true;  // a last line with the virtual and wall time taken
  // Called after every start of the game (the first and each `restart`); tests use it to
  // give fixture content some behaviour.
  std::function<void(ReplaySession&)> onStart;
  // Asked before each line: true stops the run there (Ctrl+C), as a failure.
  std::function<bool()> interrupted;
};

class Runner {
 public:
  Runner(ReplaySession& session, std::ostream& out, std::ostream& err,
         RunnerSettings settings = {});

  // 0 when every line ran, 1 at the first failure. The script must have parsed.
  int run(const Script& script);

  // For a caller that makes its script up as it goes (the soak): the game's first start,
  // then one command at a time. A command that cannot do what it says throws StepFailure;
  // anything else thrown is the game failing.
  void begin() { startGame(false); }
  void step(const Command& command) { execute(command); }

  // Virtual milliseconds run so far, over every restart.
  double virtualMs() const;

 private:
  void execute(const Command& command);
  void on(const TapCommand& c);
  void on(const TapAtCommand& c);
  void on(const PressCommand& c);
  void on(const MoveCommand& c);
  void on(const ReleaseCommand& c);
  void on(const DragCommand& c);
  void on(const ItemCommand& c);
  void on(const WaitCommand& c);
  void on(const SettleCommand& c);
  void on(const KeyCommand& c);
  void on(const AppCommand& c);
  void on(const NetCommand& c);
  void on(const AdsCommand& c);
  void on(const RestartCommand& c);
  void on(const SpoilCommand& c);
  void on(const ExpectCommand& c);
  void on(const ScreenshotCommand& c);
  void on(const LookCommand& c);
  void on(const DumpCommand& c);
  void on(const EchoCommand& c);

  ClipPtr clipAt(const std::string& path);  // or StepFailure naming the missing step
  Point tapPointOf(const std::string& path);
  Point targetPoint(const PointerTarget& target);
  void deliver(const std::function<void()>& notice);  // a platform notice, as one callback
  std::string coveringAdvert();  // what full-screen advert covers the game, or ""
  void saveFailureScreenshot(const Command& command);
  void startGame(bool again);

  ReplaySession& session_;
  std::ostream& out_;
  std::ostream& err_;
  RunnerSettings settings_;
  std::optional<PointerDriver> pointer_;  // of the current run
  double finishedRunsMs_ = 0;
};

}  // namespace kestrove::replay

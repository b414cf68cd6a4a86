/*
 * Walks a parsed script from its first command to its last, handing each to the on() overload for
 * its type. The overloads drive the pointer, let game time pass, deliver platform notices or
 * compare a query's answer with what the script expects. A command that cannot do its work throws,
 * and run() turns the exception into a message and a return value of 1. startGame() has to come
 * before any command that uses the pointer, because it creates the driver; a restart replaces the
 * driver and carries the old run's time over into the total.
 */
#include "app/replay/runner.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/replay/clip_paths.h"
#include "app/replay/dump.h"
#include "app/replay/inventory_moves.h"
#include "app/replay/query_eval.h"
#include "app/replay/screenshot.h"
#include "app/replay/settle.h"
#include "app/replay/spoiled_record.h"
#include "app/replay/step_failure.h"
#include "platform/base/printable_text.h"

namespace kestrove::replay {

AdMode adModeOf(AdsMode mode) {
  switch (mode) {
    case AdsMode::Fill:
      return AdMode::Fill;
    case AdsMode::NoFill:
      return AdMode::NoFill;
    case AdsMode::None:
      break;
  }
  // AdsMode::None breaks out to here, and so does a value outside the enumerators, so every path
  // returns.
  return AdMode::None;
}

namespace {

// A line or value repeated at a failure: long enough for any a person writes.
constexpr size_t kShownLineBytes = 200;
// What failed, which may repeat a path or a value from the script.
constexpr size_t kShownMessageBytes = 600;

std::string quoted(const std::string& text) {
  return "\"" + printable(text, kShownLineBytes) + "\"";
}

// "FILE:LINE: ", the file as named on the command line or in an include.
std::string placeOf(const Command& command) {
  return printable(command.file, kWholeText) + ":" + std::to_string(command.line) + ": ";
}

std::string formatSeconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}

}  // namespace

// The session and both streams are kept by reference and must outlive the runner. The pointer
// driver stays empty until startGame().
Runner::Runner(ReplaySession& session, std::ostream& out, std::ostream& err,
               RunnerSettings settings)
    : session_(session), out_(out), err_(err), settings_(std::move(settings)) {}

double Runner::virtualMs() const {
  // Finished runs plus the current clock: 2000 ms from before a restart and 500 ms since give
  // 2500. The runtime is asked only while the session is running.
  return finishedRunsMs_ + (session_.running() ? session_.runtime().nowMs() : 0);
}

int Runner::run(const Script& script) {
  const auto wallStart = std::chrono::steady_clock::now();
  // Shared by both loops: the first stops at the first command that is not `ads` or `net`, and the
  // second goes on from there, so no command is run twice.
  size_t next = 0;
  // The device as the script sets it up before the game starts.
  for (; next < script.commands.size() && configuresDevice(script.commands[next].action); ++next) {
    const Action& a = script.commands[next].action;
    if (const auto* net = std::get_if<NetCommand>(&a)) session_.setOnline(net->online);
    // A leading `ads close` carries no mode and is passed over.
    if (const auto* ads = std::get_if<AdsCommand>(&a); ads && ads->mode) {
      session_.setAdMode(adModeOf(*ads->mode));
    }
  }
  try {
    startGame(false);
  } catch (const std::exception& e) {
    // No command has run yet that could be blamed, so the message names the script without a line.
    err_ << printable(script.file, kWholeText)
         << ": the game did not start: " << printable(e.what(), kShownMessageBytes) << "\n";
    return 1;
  }

  for (; next < script.commands.size(); ++next) {
    const Command& command = script.commands[next];
    // Checked between commands only: an interrupt during a long one is seen here once that command
    // has ended.
    if (settings_.interrupted && settings_.interrupted()) {
      err_ << placeOf(command) << "interrupted before this line\n";
      return 1;
    }
    try {
      execute(command);
    } catch (const std::exception& e) {
      // StepFailure is a command that could not do what it says; anything else is the game
      // failing while the command ran.
      const bool step = dynamic_cast<const StepFailure*>(&e) != nullptr;
      err_ << placeOf(command) << printable(command.text, kShownLineBytes) << ": "
           << (step ? "" : "the game failed: ") << printable(e.what(), kShownMessageBytes) << "\n";
      saveFailureScreenshot(command);
      return 1;
    }
  }
  if (settings_.summary) {
    const double wallS =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // With 90000 virtual ms in half a second of wall time, the summary reads "90 s of game time in
    // 0.500 s (180.000 game s per s)".
    const double virtualS = virtualMs() / 1000;
    // On standard error with the other diagnostics, so that standard output holds only what
    // the script printed (`echo`, `dump`).
    err_ << printable(script.file, kWholeText) << ": " << script.commands.size()
         << " commands ran, " << formatNumber(virtualS) << " s of game time in "
         << formatSeconds(wallS) << " s";
    // The rate is left out when the clock shows no time passed, as it would divide by zero.
    if (wallS > 0) err_ << " (" << formatSeconds(virtualS / wallS) << " game s per s)";
    err_ << "\n";
  }
  return 0;
}

void Runner::execute(const Command& command) {
  if (session_.quit() && !runsAfterQuit(command.action)) {
    // This list repeats what runsAfterQuit() accepts; change the two together.
    throw StepFailure(
        "the game has quit; only expect, dump, screenshot, echo, spoil and restart run now");
  }
  // Overload resolution picks the on() for the type held, so a new kind of Action needs its own
  // overload here.
  std::visit([this](const auto& action) { on(action); }, command.action);
}

void Runner::saveFailureScreenshot(const Command& command) {
  if (!settings_.screenshotDir || !session_.running()) return;
  const auto file =
      *settings_.screenshotDir / (std::filesystem::path(command.file).stem().string() + "-line" +
                                  std::to_string(command.line) + ".png");
  std::string error;
  if (saveScreenshot(session_.runtime(), file, 1, error)) {
    err_ << "  the stage at the failure: " << printable(file.string(), kWholeText) << "\n";
  } else {
    // A picture that cannot be written is only reported; the run's result stays that of the failed
    // command.
    err_ << "  no screenshot of the failure: " << printable(error, kShownMessageBytes) << "\n";
  }
}

// Throws instead of returning null, so callers may dereference the result at once.
ClipPtr Runner::clipAt(const std::string& path) {
  PathLookup found = resolvePath(session_, path);
  if (!found.clip) throw StepFailure(found.problem);
  return found.clip;
}

// Leaves the choice of point to the pointer driver, whereas targetPoint() takes the middle of the
// clip's bounds.
Point Runner::tapPointOf(const std::string& path) { return pointer_->tapPoint(clipAt(path), path); }

Point Runner::targetPoint(const PointerTarget& target) {
  if (target.point) return *target.point;
  const Rect r = clipAt(target.path)->stageBounds();
  if (r.empty()) throw StepFailure(target.path + " has nothing drawn");
  // The middle of the bounds: x 100, y 50, width 40 and height 20 give 120, 60.
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The text doubles as a flag: an empty string means that nothing covers the game. The pointer
// driver gets this function as a callback.
std::string Runner::coveringAdvert() {
  const std::optional<AdKind> kind = session_.ads().fullScreenOnScreen();
  if (!kind) return "";
  return *kind == AdKind::Rewarded ? "the rewarded video" : "the full-screen interstitial advert";
}

void Runner::deliver(const std::function<void()>& notice) {
  if (notice) session_.runtime().run(notice);
}

// Pointer --------------------------------------------------------------------------------------

void Runner::on(const TapCommand& c) {
  // A tap that quits the game ends the repeats.
  for (int i = 0; i < c.times && !session_.quit(); ++i) {
    // The path is looked up again for each repeat, since the tap before may have changed the
    // stage.
    pointer_->tap(tapPointOf(c.path));
    // `tap A x3` settles after each of its three taps, the last included, while a plain `tap A`
    // does not settle.
    if (c.repeated) settleOrFail(session_.runtime(), kDefaultSettleMs);
  }
}

void Runner::on(const TapAtCommand& c) {
  const StageInfo& stage = session_.runtime().library().stage;
  // Checked now and not while parsing, because the stage's size comes from the loaded content.
  if (!Rect{0, 0, stage.width, stage.height}.contains(c.point)) {
    throw StepFailure(formatNumber(c.point.x) + " " + formatNumber(c.point.y) +
                      " is outside the stage");
  }
  pointer_->tap(c.point);
}

void Runner::on(const PressCommand& c) {
  pointer_->press(c.target.point ? *c.target.point : tapPointOf(c.target.path));
}

void Runner::on(const MoveCommand& c) { pointer_->moveTo(targetPoint(c.target)); }

void Runner::on(const ReleaseCommand&) { pointer_->release(); }

void Runner::on(const DragCommand& c) {
  // The target is looked up before dragItem() is entered, so a wrong path fails before the drag
  // begins.
  dragItem(session_, *pointer_, c.item, clipAt(c.path), c.path);
}

void Runner::on(const ItemCommand& c) { tapItem(session_, *pointer_, c.item); }

// Time -------------------------------------------------------------------------------------------

void Runner::on(const WaitCommand& c) { session_.runtime().advance(c.ms); }

void Runner::on(const SettleCommand& c) { settleOrFail(session_.runtime(), c.limitMs); }

// The device -------------------------------------------------------------------------------------

// Back while a full-screen advert is up is the advert's, as in the window: it dismisses
// the advert (then the game's activate notices, next frame) and the game never sees it.
void Runner::on(const KeyCommand& c) {
  if (c.key == HardwareKey::Back && !coveringAdvert().empty()) {
    // An AdsCommand without a mode is what `ads close` parses to.
    on(AdsCommand{});
    return;
  }
  AppNotices& notices = session_.game().notices();
  // Tested here because the wrapping lambda is never empty, so the check in deliver() would not
  // catch an unset handler.
  if (notices.key) deliver([&] { notices.key(c.key); });
}

void Runner::on(const AppCommand& c) {
  AppNotices& notices = session_.game().notices();
  if (!c.foreground) {
    deliver(notices.deactivate);
    return;
  }
  deliver(notices.activate);
  deliver(notices.stageActivate);
}

void Runner::on(const NetCommand& c) { session_.setOnline(c.online); }

void Runner::on(const AdsCommand& c) {
  if (c.mode) {
    session_.setAdMode(adModeOf(*c.mode));
    return;
  }
  // Its dismissed notice, then (through the cover listener) the game's activate notices;
  // the advert service posts them for the next frame, so run that frame.
  bool closed = false;
  // `closed` is read on the next line, so this relies on deliver() running the callback before it
  // returns. When close() answers false, no frame is run.
  deliver([&] { closed = session_.ads().close(); });
  if (closed) session_.runtime().tick();
}

void Runner::on(const RestartCommand&) { startGame(true); }

void Runner::on(const SpoilCommand& c) {
  char name[32];
  std::snprintf(name, sizeof name, "Kestrove_%02d", c.level);
  Storage& storage = session_.storage();
  const StoredRecord record = storage.read(name);
  if (record.empty())
    throw StepFailure("level " + std::to_string(c.level) + " has no saved record");
  storage.write(name, spoiledRecord(record, c.kind, c.field));
}

void Runner::startGame(bool again) {
  // The driver was made for the old runtime, so it is dropped before the session starts another
  // and made again afterwards.
  pointer_.reset();
  if (again) {
    // Has to be added before restart(), while the runtime still shows the finished run's clock.
    finishedRunsMs_ += session_.runtime().nowMs();
    session_.restart();
  } else {
    session_.start();
  }
  pointer_.emplace(session_.runtime(), [this] { return coveringAdvert(); });
  if (settings_.onStart) settings_.onStart(session_);
}

// Looking
// ------------------------------------------------------------------------------------------

void Runner::on(const ExpectCommand& c) {
  const QueryValue actual = evaluateQuery(session_, c.query);
  if (compare(actual, c.op, c.value)) return;
  // An unavailable value fails every operator, != and lacks included, so its reason is shown
  // instead of a comparison.
  if (!actual.available) throw StepFailure(c.query.describe() + ": " + actual.text);
  throw StepFailure(c.query.describe() + " is " + quoted(actual.text) + ", expected " +
                    std::string(compareOpText(c.op)) + " " + quoted(c.value));
}

void Runner::on(const ScreenshotCommand& c) {
  std::string error;
  if (!saveScreenshot(session_.runtime(), c.file, c.scale, error)) {
    throw StepFailure("no screenshot: " + error);
  }
}

// The box takes in the pressed look's nudge below the clip.
void Runner::on(const LookCommand& c) {
  constexpr double kMargin = 4;
  const Rect r = clipAt(c.path)->stageBounds();
  if (r.empty()) throw StepFailure(c.path + " has nothing drawn");
  // The margin is added on all four sides: a clip of 40 by 20 at 100, 50 gives a box of 48 by 28
  // at 96, 46.
  const StageLook look = lookAt(
      session_.runtime(), {r.x - kMargin, r.y - kMargin, r.w + 2 * kMargin, r.h + 2 * kMargin});
  if (look.box.empty()) throw StepFailure(c.path + " is off the stage");
  // A second look under the same name replaces the first; the `changed` query reads it from here.
  session_.looks()[c.name] = look;
}

void Runner::on(const DumpCommand&) { out_ << formatDump(dumpState(session_)) << "\n"; }

void Runner::on(const EchoCommand& c) { out_ << c.text << "\n"; }

}  // namespace kestrove::replay

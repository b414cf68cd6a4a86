// kestrove-soak: a seeded random player on the real game, headless in virtual time. Every
// few events it settles and checks the invariants; the first failure prints the seed, the
// event and a shrunk script in the replay language that shows it (`kestrove --script`).
//
//   kestrove-soak [--seed N] [--events N] [--check-every N] [--shrink-seconds S]
//                 [--content DIR] [--out FILE]
//   kestrove-soak --sweep [--content DIR]
//
// --sweep runs the save-anywhere sweep instead (tools/soak/save_anywhere_sweep.h).
// The same seed gives the same run. Exit status 0 when every check held, 1 at a failure,
// 2 for a bad command line.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "app/content_location.h"
#include "app/game.h"
#include "tools/soak/save_anywhere_sweep.h"
#include "tools/soak/soak_events.h"
#include "tools/soak/soak_replay.h"

namespace {

using namespace kestrove;

struct SoakSettings {
  uint64_t seed = 1;
  long events = 10000;
  int checkEvery = 8;
  int shrinkSeconds = 120;
  std::optional<std::filesystem::path> content, out;
  bool sweep = false;
};

struct Discard : std::streambuf {
  int overflow(int c) override { return c; }
};

bool number(std::string_view text, auto& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && value >= 0;
}

std::optional<SoakSettings> parse(int argc, char** argv) {
  SoakSettings s;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--sweep") {
      s.sweep = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    bool ok = true;
    if (option == "--seed")
      ok = number(value, s.seed);
    else if (option == "--events")
      ok = number(value, s.events);
    else if (option == "--check-every")
      ok = number(value, s.checkEvery) && s.checkEvery > 0;
    else if (option == "--shrink-seconds")
      ok = number(value, s.shrinkSeconds);
    else if (option == "--content")
      s.content = std::string(value);
    else if (option == "--out")
      s.out = std::string(value);
    else
      ok = false;
    if (!ok) return std::nullopt;
  }
  return s;
}

// FNV-1a over every line run: two runs with the same seed print the same digest.
void digest(uint64_t& hash, const std::string& line) {
  for (const unsigned char c : line + "\n") hash = (hash ^ c) * 1099511628211ull;
}

int report(const SoakSettings& s, const GameContent& content, std::vector<soak::Event> events,
           const soak::Failure& failure) {
  std::cout << "kestrove-soak: seed " << s.seed << ", event " << events.size() << ": "
            << failure.line << ": " << failure.message << "\n";
  // The lines after the failing one never ran.
  std::vector<std::string>& last = events.back().lines;
  last.erase(std::find(last.begin(), last.end(), failure.line) + 1, last.end());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(s.shrinkSeconds);
  events = soak::shrink(content, std::move(events), failure, deadline);
  std::string script = "# kestrove-soak --seed " + std::to_string(s.seed) + ", shrunk to " +
                       std::to_string(events.size()) + " events; it fails at the last line:\n# " +
                       failure.message + "\n";
  for (const soak::Event& event : events) {
    for (const std::string& line : event.lines) script += line + "\n";
  }
  std::cout << script;
  if (s.out) std::ofstream(*s.out) << script;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<SoakSettings> settings = parse(argc, argv);
  if (!settings) {
    std::cerr << "usage: kestrove-soak [--seed N] [--events N] [--check-every N] "
                 "[--shrink-seconds S] [--content DIR] [--out FILE]\n"
                 "       kestrove-soak --sweep [--content DIR]\n";
    return 2;
  }
  const SoakSettings& s = *settings;
  GameContent content;
  std::filesystem::path contentDir;
  try {
    contentDir = findContentDir(s.content);
    content = loadGameContent(contentDir);
  } catch (const std::exception& e) {
    std::cerr << "kestrove-soak: " << e.what() << "\n";
    return 1;
  }
  // The game's own diagnostics (advert traces, save-file lines) would drown the report.
  Discard discard;
  std::streambuf* const stderrBuffer = std::cerr.rdbuf(&discard);
  if (s.sweep) {
    const int status = soak::runSaveAnywhereSweep(content, contentDir, std::cout);
    std::cerr.rdbuf(stderrBuffer);
    return status;
  }
  const auto started = std::chrono::steady_clock::now();

  soak::EventMaker maker(s.seed, s.checkEvery);
  std::vector<soak::Event> events;
  uint64_t hash = 14695981039346656037ull;
  std::optional<soak::Failure> failure;
  double gameMs = 0;
  long made = 0;
  {
    soak::SoakRun run(content);
    // A check's invariants join its settle, so that shrinking keeps them together.
    for (; (made < s.events || maker.checkPending()) && !failure; ++made) {
      soak::Event event = maker.next(run.session());
      size_t first = 0;  // where this event's lines start in the last event
      if (event.kind == "invariants" && !events.empty()) {
        first = events.back().lines.size();
        events.back().lines.insert(events.back().lines.end(), event.lines.begin(),
                                   event.lines.end());
      } else {
        events.push_back(std::move(event));
      }
      const std::vector<std::string>& lines = events.back().lines;
      for (size_t i = first; i < lines.size() && !failure; ++i) {
        digest(hash, lines[i]);
        failure = run.run(lines[i]);
      }
    }
    gameMs = run.virtualMs();
  }
  const double wallS =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (failure) {
    const int status = report(s, content, std::move(events), *failure);
    std::cerr.rdbuf(stderrBuffer);
    return status;
  }
  std::cerr.rdbuf(stderrBuffer);
  std::cout << "kestrove-soak: seed " << s.seed << ", " << made << " events, " << gameMs / 1000
            << " s of game time in " << wallS << " s, every check held\n  ";
  for (const auto& [kind, count] : maker.counts()) std::cout << kind << " " << count << ", ";
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  std::cout << "digest " << hex << "\n";
  return 0;
}

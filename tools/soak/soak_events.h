#pragma once
// The soak's random player: from a seed and the game as it stands, the next event as lines
// of the replay language (app/replay/README.md), so that any run can be written out as a
// script and replayed. Taps go mostly to the named clips on the stage (items to pick up and
// buttons first), as
// `tapat X Y` at a point where the clip is hit; while the panel shows items, about half
// of the events drag one of them; the rest are keys, going to the background and back,
// network and advert changes, waits, restarts (some of them over a damaged save) and a save
// and continue. Every few events comes a check: `settle`, then the invariants as
// `expect` lines for the state found.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/replay/session.h"

namespace kestrove::soak {

// One event: a few lines that belong together (a drag is three), shrunk as a whole.
struct Event {
  std::string kind;
  std::vector<std::string> lines;
};

class EventMaker {
 public:
  EventMaker(uint64_t seed, int checkEvery);

  // The next event for the game as `session` shows it now. A check's `expect` lines depend
  // on the state after its `settle`, so a check comes in two parts: the settle
  // (`checkPending()` is then true) and, asked again after it ran, the invariants.
  Event next(replay::ReplaySession& session);
  bool checkPending() const { return checkPending_; }

  const std::map<std::string, long>& counts() const { return counts_; }

 private:
  Event tapNamedClip(replay::ReplaySession& session);
  Event tapAnywhere();
  std::vector<int> shownPanelItems(replay::ReplaySession& session);
  Event dragFromPanel(replay::ReplaySession& session, const std::vector<int>& items);
  Event saveAndContinue(replay::ReplaySession& session);
  Event damagedSaveRestart(replay::ReplaySession& session);
  Event invariants(replay::ReplaySession& session);
  void noteAsked(const std::string& clipName);
  int below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

  std::mt19937_64 random_;
  int checkEvery_;
  int sinceCheck_ = 0;
  bool checkPending_ = false;
  // Who may have asked for each dialog since it was last seen closed.
  bool exitAsked_ = false, homeAsked_ = false, unlockAsked_ = false, offlineSeen_ = false;
  std::map<std::string, long> counts_;
};

}  // namespace kestrove::soak

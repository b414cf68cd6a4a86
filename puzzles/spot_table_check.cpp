/*
 * Gathers the faults of a level's rows as lines of text such as "spot 7: its view is missing".
 * Spots go first, then windows; each row is measured against what its form demands, and a spot's
 * lock goes on to the test for its kind. The tests write through one Problems object into the
 * result list, and a fault does not end the run, so one row can bring several lines. An empty
 * result means that none of these rules is broken.
 */
#include "puzzles/spot_table_check.h"

#include <algorithm>
#include <set>

#include "puzzles/board_solvability.h"

namespace kestrove {
namespace {

// Keeps a reference to the caller's list, not a copy, so the list has to outlive this object.
class Problems {
 public:
  explicit Problems(std::vector<std::string>& out) : out_(out) {}
  void add(const std::string& where, const std::string& what) {
    out_.push_back(where + ": " + what);
  }

 private:
  std::vector<std::string>& out_;
};

// True for an empty list too, so a caller that needs entries tests for that itself.
bool allPositive(const std::vector<int>& values) {
  return std::all_of(values.begin(), values.end(), [](int v) { return v >= 1; });
}

void checkDials(Problems& p, const std::string& where, const DialLock& lock) {
  if (lock.answer.empty()) p.add(where, "a dial lock needs at least one dial");
  if (lock.wrap.size() != 1 && lock.wrap.size() != lock.answer.size()) {
    p.add(where, "wrap frames: one for all dials or one per dial");
  }
  for (size_t i = 0; i < lock.answer.size(); ++i) {
    // A single wrap frame serves all dials; otherwise each dial reads its own, and a dial past the
    // end of a short list gets 0, which the next test reports. With four dials and wrap {10, 8},
    // c3 and c4 get 0.
    const int wrap = lock.wrap.size() == 1 ? lock.wrap[0] : i < lock.wrap.size() ? lock.wrap[i] : 0;
    if (wrap < 2)
      p.add(where, "dial c" + std::to_string(i + 1) + " needs a wrap frame of 2 or more");
    // With wrap 10 an answer of 9 passes and 10 is reported. The upper limit is tested only
    // against a usable wrap, so a bad wrap does not by itself draw a second line about the answer.
    if (lock.answer[i] < 1 || (wrap >= 2 && lock.answer[i] >= wrap)) {
      p.add(where, "dial c" + std::to_string(i + 1) + "'s answer is not one of its values");
    }
  }
}

void checkBoard(Problems& p, const std::string& where, const TokenBoard& board) {
  const size_t n = board.start.size();
  if (n == 0) p.add(where, "a board needs cells");
  if (board.goal.size() != n || board.neighbours.size() != n) {
    p.add(where, "start, goal and neighbour lists differ in length");
    // The loop below indexes the neighbour lists by the start's length, so lists of unequal length
    // cannot be examined further.
    return;
  }
  bool symmetric = true;
  for (size_t c = 0; c < n; ++c) {
    for (int other : board.neighbours[c]) {
      // A neighbour number outside 1..n gets an empty list instead of an out-of-range read, and so
      // is reported as not mutual.
      const auto& back = other >= 1 && size_t(other) <= n ? board.neighbours[size_t(other - 1)]
                                                          : std::vector<int>{};
      if (std::find(back.begin(), back.end(), int(c + 1)) == back.end()) {
        symmetric = false;
        p.add(where, "cells " + std::to_string(c + 1) + " and " + std::to_string(other) +
                         " are not each other's neighbours");
      }
    }
  }
  auto sorted = [](std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Duplicates count: start {1, 1, 2} and goal {1, 2, 2} differ once sorted. goalReachable is
  // asked only when the symbols match and the neighbour lists are mutual, so those faults are not
  // reported again as an unreachable goal.
  if (sorted(board.start) != sorted(board.goal)) {
    p.add(where, "the goal is not the start's symbols rearranged");
  } else if (symmetric && !goalReachable(board)) {
    p.add(where, "the goal cannot be reached from the start by the board's moves");
  }
  // Testing the start is enough, since a goal that passed the comparison above holds the same
  // symbols.
  if (!allPositive(board.start)) p.add(where, "symbols are frames, 1 or more");
}

void checkCycle(Problems& p, const std::string& where, const ClickCycle& lock) {
  if (lock.answer.empty() || !allPositive(lock.answer))
    p.add(where, "answers are frames, 1 or more");
}

void checkOrder(Problems& p, const std::string& where, const OrderClick& lock) {
  // The sequence may be longer than the count: 3 out of 5 entries is accepted. An empty sequence
  // fails whatever the count.
  if (lock.required < 1 || lock.required > static_cast<int>(lock.sequence.size())) {
    p.add(where, "the required count must lie within the sequence");
  }
  for (int b : lock.sequence) {
    if (b < 1 || b > 3) p.add(where, "the sequence names buttons 1 to 3");
  }
}

void checkLock(Problems& p, const std::string& where, const SpotRow& row) {
  if (const auto* d = std::get_if<DialLock>(&row.lock))
    checkDials(p, where, *d);
  else if (const auto* b = std::get_if<TokenBoard>(&row.lock))
    checkBoard(p, where, *b);
  else if (const auto* c = std::get_if<ClickCycle>(&row.lock))
    checkCycle(p, where, *c);
  else if (const auto* o = std::get_if<OrderClick>(&row.lock))
    checkOrder(p, where, *o);
  else
    p.add(where, "a lock spot needs its lock");
  if (row.form == SpotForm::SixLabelLockSpot && !std::get_if<TokenBoard>(&row.lock)) {
    p.add(where, "the six-label lock spot's puzzle face is a token board");
  }
}

void checkSpot(Problems& p, const SpotRow& row) {
  const std::string where = "spot " + std::to_string(row.spot);
  if (row.spot < 1) p.add(where, "spot numbers start at 1");
  if (row.view < 1) p.add(where, "its view is missing");
  const bool lock = row.form == SpotForm::LockSpot || row.form == SpotForm::SixLabelLockSpot;
  const bool door = row.form == SpotForm::ExitLock || row.form == SpotForm::InnerDoor;
  const bool twoStages = row.form == SpotForm::TwoStageChain ||
                         row.form == SpotForm::ChainedAnimation ||
                         row.form == SpotForm::SixLabelLockSpot;
  const bool needsFlag = row.form != SpotForm::ItemInView;
  if (needsFlag && row.flag < 1) p.add(where, "its form needs a stage flag");
  if (twoStages && row.laterFlag < 1) p.add(where, "its form needs the later stage's flag");
  if (lock)
    checkLock(p, where, row);
  else if (!std::holds_alternative<std::monostate>(row.lock))
    p.add(where, "a lock on a spot of another form");
  if (door && !row.door) p.add(where, "an exit lock or inner door needs its door");
  if (door && row.door) {
    // The comparison below takes in the kind as well as the number: with doorOpenFlag 12,
    // `flag(12)` passes but `taken(12)` is reported.
    const auto* look = std::get_if<RoomClip>(&row.room);
    if (!look) {
      p.add(where, "the door stands in the room-view clip `m<n>_2`");
    } else if (look->when != flag(row.door->doorOpenFlag)) {
      // `m<n>_2` shows the door only on "a2": any other room flag could hide it for good.
      p.add(where,
            "its room flag must be the door-open flag " + std::to_string(row.door->doorOpenFlag));
    }
  }
  if (row.form == SpotForm::InnerDoor && row.door &&
      (row.door->opensViewFrame < 2 || row.door->opensSlot < 1)) {
    p.add(where, "the inner door needs the view frame and button it opens");
  }
  if (row.form == SpotForm::SharedItemOneShot && !row.shared)
    p.add(where, "a shared item needs its item");
  if (row.form == SpotForm::TwoStageChain && row.firstTrigger == Trigger::Auto) {
    p.add(where,
          "a two-stage chain starts by a tap or an item (a self-starting one is a chained "
          "animation)");
  }
}

}  // namespace

std::vector<std::string> spotTableProblems(const SpotTable& spots, const WindowTable& windows) {
  std::vector<std::string> out;
  Problems p(out);
  std::set<int> seen;
  for (const SpotRow& row : spots) {
    // A repeated row is still checked in full after this line is added.
    if (!seen.insert(row.spot).second) p.add("spot " + std::to_string(row.spot), "listed twice");
    checkSpot(p, row);
  }
  // Windows are numbered apart from spots, so spot 3 and window 3 do not clash.
  std::set<int> seenWindows;
  for (const WindowRow& row : windows) {
    const std::string where = "window " + std::to_string(row.window);
    if (!seenWindows.insert(row.window).second) p.add(where, "listed twice");
    if (row.window < 1) p.add(where, "window numbers start at 1");
    if (row.flag < 1) p.add(where, "a window needs its flag");
    if (row.form == WindowForm::TwoStageChain && row.laterFlag < 1) {
      p.add(where, "a two-stage window needs the later stage's flag");
    }
  }
  return out;
}

}  // namespace kestrove

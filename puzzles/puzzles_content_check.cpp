/*
 * Turns each row of a level's spot and window tables into the clip paths, labels and frame counts
 * its script relies on, and has the content check look for them. A spot row is followed from its
 * view to the spot clip, its room look and its close-up; a window row goes straight to its content
 * clip. Most close-ups and windows reduce to a chain of rest and animation labels, while locks
 * have their own rules. Results gather in the shared check object, and a missing spot, close-up or
 * window clip ends the checks beneath it.
 */
#include "puzzles/puzzles_content_check.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrove {
namespace {

std::vector<std::string> labels(int count) {
  std::vector<std::string> out;
  for (int j = 1; j <= count; ++j) out.push_back("a" + std::to_string(j));
  return out;
}

std::string pickup(int item) { return "obj" + std::to_string(item) + "_0"; }

// A clip's child shown on one of its labelled frames: "parent@a3/child".
std::string on(const std::string& parent, int labelNumber, const std::string& child) {
  // Results can be nested: `on("L@a1/m7", 2, "m7_1")` gives "L@a1/m7@a2/m7_1".
  return parent + "@a" + std::to_string(labelNumber) + "/" + child;
}

void requirePickups(ContentCheck& check, const std::string& clip, int labelNumber,
                    const Items& items) {
  for (int item : items) check.requireTappable(on(clip, labelNumber, pickup(item)));
}

// An animation plays on until the next state label, so the labels "a1".."a<count>" must
// come one after another on the timeline. Missing labels are reported elsewhere.
void requireAscending(ContentCheck& check, const std::string& clip, int count) {
  const Symbol* symbol = check.resolve(clip);
  if (!symbol) return;
  // Frames count from 1, so starting at 0 lets the first label stand on any frame.
  int previousFrame = 0;
  std::string previous;
  for (const std::string& lbl : labels(count)) {
    const auto frame = symbol->frameOfLabel(lbl);
    // A missing label leaves `previous` alone, so with "a2" absent "a3" is compared with "a1".
    if (!frame) continue;
    // Equal frames fail too: two state labels may not share a frame.
    if (*frame <= previousFrame) {
      check.failAt(*symbol, "/labels",
                   "\"" + clip + "\": label \"" + lbl + "\" (frame " + std::to_string(*frame) +
                       ") does not come after \"" + previous + "\" (frame " +
                       std::to_string(previousFrame) + ")");
    }
    // Moves on even after a failure, so each label is measured against its nearest found
    // predecessor. With "a1" on 5, "a2" on 3 and "a3" on 4, only "a2" is reported.
    previousFrame = *frame;
    previous = lbl;
  }
}

// An item used at rest label j plays the clip on from the frame after it, so the animation
// label j + 1 must stand on that very frame.
void requireItemAnimationAfter(ContentCheck& check, const std::string& clip, int restLabel) {
  const Symbol* symbol = check.resolve(clip);
  if (!symbol) return;
  const auto rest = symbol->frameOfLabel("a" + std::to_string(restLabel));
  const std::string animation = "a" + std::to_string(restLabel + 1);
  // Tested only when both labels exist, as the label checks cover absent ones. A rest on frame 10
  // needs its animation on frame 11.
  if (rest && symbol->frameOfLabel(animation)) check.requireLabelAt(clip, animation, *rest + 1);
}

// The stage chain: rest labels 1, 3, 5..; the zone each stage's trigger needs on the rest
// before it; the rewards on the last rest.
struct Chain {
  std::vector<Trigger> triggers;
  Items reward;
};

// Each stage adds a rest and an animation, and one final rest closes the chain: one trigger needs
// "a1".."a3", two need "a1".."a5". Stage s rests on label 2s - 1 and animates on 2s, so the second
// stage uses "a3" and "a4" and the reward lies on "a5". An `Auto` stage needs no zone, since
// nothing is tapped or used to start it.
void requireChain(ContentCheck& check, const std::string& clip, const Chain& chain) {
  const int stages = static_cast<int>(chain.triggers.size());
  check.requireLabels(clip, labels(2 * stages + 1));
  requireAscending(check, clip, 2 * stages + 1);
  for (int s = 1; s <= stages; ++s) {
    const Trigger t = chain.triggers[static_cast<size_t>(s - 1)];
    if (t == Trigger::Tap) check.requireTappable(on(clip, 2 * s - 1, "clickmc"));
    if (t == Trigger::Item) {
      check.requireTappable(on(clip, 2 * s - 1, "hitMc"));
      requireItemAnimationAfter(check, clip, 2 * s - 1);
    }
  }
  requirePickups(check, clip, 2 * stages + 1, chain.reward);
}

// Requires the pieces of the row's lock on the given face, numbered from 1, each with enough
// frames for the values it must show. A row without lock data requires nothing here.
void requirePieces(ContentCheck& check, const std::string& closeUp, int face,
                   const LockKind& lock) {
  auto piece = [&](const char* prefix, int k, int frames) {
    const std::string path = on(closeUp, face, prefix + std::to_string(k));
    // The frame count is asked for only once the piece has passed the tappable check.
    if (check.requireTappable(path)) check.requireMinFrames(path, frames);
  };
  if (const auto* dials = std::get_if<DialLock>(&lock)) {
    for (int i = 1; i <= static_cast<int>(dials->answer.size()); ++i) {
      // The wrap frame is passed through, so the dial has at least that many frames.
      const size_t w = dials->wrap.size() == 1 ? 0 : static_cast<size_t>(i - 1);
      piece("c", i, w < dials->wrap.size() ? dials->wrap[w] : 1);
    }
  } else if (const auto* cycle = std::get_if<ClickCycle>(&lock)) {
    for (int k = 1; k <= static_cast<int>(cycle->answer.size()); ++k) {
      // An element must at least reach its answer frame: `answer` {3, 1, 4} asks for 3, 1 and 4
      // frames of c1, c2 and c3.
      piece("c", k, cycle->answer[static_cast<size_t>(k - 1)]);
    }
  } else if (std::get_if<OrderClick>(&lock)) {
    for (int b = 1; b <= 3; ++b) piece("c", b, 2);
  } else if (const auto* board = std::get_if<TokenBoard>(&lock)) {
    // Symbols move between cells, so every cell needs the highest frame found in `start` or
    // `goal`, not just its own.
    int frames = 1;
    for (int s : board->start) frames = std::max(frames, s);
    for (int s : board->goal) frames = std::max(frames, s);
    // The two empty-cell frames count even when neither list names them: with symbols up to 3 and
    // the defaults 5 and 4, each cell needs 5 frames. Exchange boards ignore both fields.
    if (board->kind == BoardKind::EmptyCell) {
      frames = std::max({frames, board->emptyFrame, board->highlightFrame});
    }
    for (int cell = 1; cell <= static_cast<int>(board->start.size()); ++cell)
      piece("m", cell, frames);
  }
}

void requireLockSpot(ContentCheck& check, const std::string& closeUp, const SpotRow& row) {
  const bool six = row.form == SpotForm::SixLabelLockSpot;
  // The face that holds the lock's pieces; it must agree with the label at which the lock spot
  // script sets them up.
  const int face = six ? 4 : 2;
  check.requireLabels(closeUp, labels(six ? 6 : 4));
  requireAscending(check, closeUp, six ? 6 : 4);
  check.requireTappable(on(closeUp, 1, "clickmc"));
  if (six) {
    check.requireTappable(on(closeUp, 2, "hitMc"));
    requireItemAnimationAfter(check, closeUp, 2);
    for (const PlacedPart& part : row.placed) {
      // The script shows or hides these pictures at both labels, so each must exist on both. They
      // are only looked at, hence no tappable check.
      for (int lbl : {1, 2}) check.requireClip(on(closeUp, lbl, "s_" + std::to_string(part.item)));
    }
  }
  requirePieces(check, closeUp, face, row.lock);
  requirePickups(check, closeUp, six ? 6 : 4, row.reward);
}

// Maps a spot's form to the stages its close-up must offer. The switch has no default, so a new
// form needs its own case or its close-up goes unchecked.
void requireCloseUp(ContentCheck& check, const std::string& closeUp, const SpotRow& row) {
  switch (row.form) {
    case SpotForm::ItemOneShot:
    case SpotForm::ReplayingOneShot:
    case SpotForm::SharedItemOneShot:
    case SpotForm::ExitLock:
    case SpotForm::InnerDoor:
      return requireChain(check, closeUp, {{Trigger::Item}, row.reward});
    case SpotForm::TapOneShot:
      return requireChain(check, closeUp, {{Trigger::Tap}, row.reward});
    case SpotForm::TwoStageChain:
      return requireChain(check, closeUp, {{row.firstTrigger, Trigger::Item}, row.reward});
    case SpotForm::ChainedAnimation:
      // The second stage starts by itself, so "a3" needs no zone, yet all five labels are still
      // required.
      return requireChain(check, closeUp, {{Trigger::Item, Trigger::Auto}, row.reward});
    case SpotForm::ItemInView:
    case SpotForm::LookToLearn:
      check.requireLabels(closeUp, {"a1"});
      return requirePickups(check, closeUp, 1, row.reward);
    case SpotForm::LockSpot:
    case SpotForm::SixLabelLockSpot:
      return requireLockSpot(check, closeUp, row);
    case SpotForm::RoomViewTarget:
      // `checkSpot` finishes this form before it asks for a close-up.
      return;
  }
}

// Checks what the changed room look needs; a fixed look adds nothing. A door is sought inside the
// room-view clip on its "a2", the one place where the script attaches door actions.
void requireRoomLook(ContentCheck& check, const std::string& spotClip, const SpotRow& row) {
  const std::string n = std::to_string(row.spot);
  if (const auto* look = std::get_if<RoomClip>(&row.room)) {
    const std::string roomClip = on(spotClip, 1, "m" + n + "_2");
    check.requireLabels(roomClip, labels(2));
    requirePickups(check, roomClip, 2, look->pictures);
    if (row.door) {
      const std::string door = on(roomClip, 2, row.door->door);
      check.requireLabels(door, labels(4));
      requireAscending(check, door, 4);
    }
  } else if (const auto* look = std::get_if<RoomLabel>(&row.room)) {
    check.requireLabels(spotClip, {"a3"});
    // "a4" is required only of rows that name an intermediate progress value.
    if (look->intermediate.present()) check.requireLabels(spotClip, {"a4"});
    requirePickups(check, spotClip, 3, look->pictures);
  }
}

void checkSpot(ContentCheck& check, std::string_view levelClip, const SpotRow& row) {
  const std::string n = std::to_string(row.spot);
  const std::string view =
      std::string(levelClip) + "@a" + std::to_string(row.view) + "/Clip" + std::to_string(row.view);
  // For level clip "L", view 1 and spot 7 this is "L@a1/Clip1/m7", and the close-up below becomes
  // "L@a1/Clip1/m7@a2/m7_1".
  const std::string spotClip = view + "/m" + n;
  if (!check.requireClip(spotClip)) return;
  // This form has no close-up: the spot clip itself carries the item zone and the four stage
  // labels, so the zoom rules further down do not apply.
  if (row.form == SpotForm::RoomViewTarget) {
    check.requireLabels(spotClip, labels(4));
    requireAscending(check, spotClip, 4);
    requireItemAnimationAfter(check, spotClip, 1);
    check.requireTappable(on(spotClip, 1, "hitMc"));
    return;
  }
  // The zoom moves spot clips by frame number: frame 1 the room, frame 2 the close-up.
  check.requireLabelAt(spotClip, "a1", 1);
  check.requireLabelAt(spotClip, "a2", 2);
  requireRoomLook(check, spotClip, row);
  const std::string closeUp = on(spotClip, 2, "m" + n + "_1");
  if (check.requireClip(closeUp)) requireCloseUp(check, closeUp, row);
}

// Window 2 of level clip "L" is looked up as "L/IN_WIN_PAN@a2/in_2". Its forms follow the same
// chain rules as close-ups, without a room look or a lock.
void checkWindow(ContentCheck& check, std::string_view levelClip, const WindowRow& row) {
  const std::string k = std::to_string(row.window);
  const std::string content = std::string(levelClip) + "/IN_WIN_PAN@a" + k + "/in_" + k;
  if (!check.requireClip(content)) return;
  switch (row.form) {
    case WindowForm::LookToLearn:
      check.requireLabels(content, {"a1"});
      return requirePickups(check, content, 1, row.reward);
    case WindowForm::ItemOneShot:
      return requireChain(check, content, {{Trigger::Item}, row.reward});
    case WindowForm::TapOneShot:
      return requireChain(check, content, {{Trigger::Tap}, row.reward});
    // Plays by itself, so its first rest needs neither `clickmc` nor `hitMc`.
    case WindowForm::RevealOneShot:
      return requireChain(check, content, {{Trigger::Auto}, row.reward});
    case WindowForm::TwoStageChain:
      return requireChain(check, content, {{Trigger::Item, Trigger::Item}, row.reward});
  }
}

}  // namespace

// Rows are checked independently, spots before windows, so a row that stops early does not keep
// later ones from being checked. Empty tables add no requirements.
void checkSpotContent(ContentCheck& check, std::string_view levelClip, const SpotTable& spots,
                      const WindowTable& windows) {
  for (const SpotRow& row : spots) checkSpot(check, levelClip, row);
  for (const WindowRow& row : windows) checkWindow(check, levelClip, row);
}

}  // namespace kestrove

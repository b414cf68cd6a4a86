/*
 * Builds the text lines of a replay script from a list of player actions; nothing is played here.
 * Actions are handled one by one in play order, and all lines go into one shared output vector.
 * The level facts supply what an action lacks, such as the view a spot lies in. Paths for an
 * action take for granted that earlier ones left the right view, zoom or window open, so the order
 * must be kept.
 */
#include "levels/solution_script.h"

#include <algorithm>

namespace kestrove {
namespace {

using Kind = PlayerAction::Kind;

std::string n(int v) { return std::to_string(v); }

// Spot 12 in view 3 gives "~/Clip3/m12/m12_1". The spot must be one the facts know, as the lookup
// result is used at once.
std::string closeUp(const LevelFacts& facts, int spot) {
  const int view = facts.spot(spot)->view;
  return "~/Clip" + n(view) + "/m" + n(spot) + "/m" + n(spot) + "_1";
}
std::string windowContent(int window) { return "~/IN_WIN_PAN/in_" + n(window); }

// Every dial or element starts at frame 1 and steps one frame a tap; the answer is checked
// after each tap, so an answer of all 1s needs one dial turned once round.
void enterValues(std::vector<std::string>& out, const std::string& face, const LevelFacts& facts,
                 const PlayerAction& a) {
  bool tapped = false;
  for (size_t i = 0; i < a.values.size(); ++i) {
    // Value 4 for the second dial gives "/c2 x3", three steps on from frame 1. A value of 1 is
    // already showing and gets no tap.
    if (a.values[i] <= 1) continue;
    out.push_back("tap " + face + "/c" + n(int(i) + 1) + " x" + n(a.values[i] - 1));
    tapped = true;
  }
  if (!tapped) {
    // With no tap at all the answer would not be checked, so the first dial gets as many taps as
    // its reading has entries: 10 entries give "x10". An empty reading gives one tap.
    const auto& reading = facts.readings.at(a.spot).values;
    out.push_back("tap " + face + "/c1 x" + n(int(reading.empty() ? 1 : reading[0].size())));
  }
}

void append(std::vector<std::string>& out, const LevelFacts& facts, const PlayerAction& a) {
  switch (a.kind) {
    case Kind::Turn:
      out.push_back(a.button == "right" ? "tap ~/RightBtn" : "tap ~/LeftBtn");
      out.push_back("settle");
      // The script counts views one above toView, so toView 1 expects view = 2. The clip paths use
      // the action's view number unchanged.
      out.push_back("expect view = " + n(a.toView + 1));
      break;
    case Kind::ZoomIn:
      out.push_back("tap ~/Clip" + n(a.view) + "/m" + n(a.spot));
      out.push_back("settle");
      out.push_back("expect zoom = " + n(a.spot));
      break;
    case Kind::ZoomOut:
      // With a face to close, DownBtn is tapped twice, and zoom is checked only after the last
      // tap.
      for (int i = a.closesFace ? 2 : 1; i > 0; --i) {
        out.push_back("tap ~/DownBtn");
        out.push_back("settle");
      }
      out.push_back("expect zoom = 0");
      break;
    case Kind::TapCloseUp:
      out.push_back("tap " + closeUp(facts, a.spot) + "/clickmc");
      out.push_back("settle");
      break;
    case Kind::Drag:
      // A nonzero window decides the target before the spot is looked at.
      if (a.window) {
        out.push_back("drag " + n(a.item) + " " + windowContent(a.window) + "/hitMc");
      } else if (facts.spot(a.spot)->form == SpotForm::RoomViewTarget) {
        out.push_back("drag " + n(a.item) + " ~/Clip" + n(a.view) + "/m" + n(a.spot) + "/hitMc");
      } else {
        out.push_back("drag " + n(a.item) + " " + closeUp(facts, a.spot) + "/hitMc");
      }
      out.push_back("settle");
      if (a.endsLevel) {  // the door opens, the curtain plays and the final page follows
        out.push_back("expect label StartGameMc/" + facts.definition.clipInstance + " = FinalPage");
        // Returning here also skips the zoom check and the flag check after the switch.
        return;
      }
      if (a.leavesZoom) out.push_back("expect zoom = 0");
      break;
    case Kind::Take: {
      const std::string pickup = "/obj" + n(a.item) + "_0";
      // Window first, then spot, then the bare view, with 0 meaning none: item 7 in window 3 is
      // tapped at "~/IN_WIN_PAN/in_3/obj7_0".
      out.push_back("tap " +
                    (a.window ? windowContent(a.window)
                     : a.spot ? closeUp(facts, a.spot)
                              : "~/Clip" + n(a.view)) +
                    pickup);
      out.push_back("settle");
      out.push_back("expect taken " + n(a.item) + " = 1");
      break;
    }
    case Kind::EnterAnswer: {
      const std::string face = closeUp(facts, a.spot);
      if (!a.values.empty()) enterValues(out, face, facts, a);
      for (int b : a.buttons) {
        out.push_back("tap " + face + "/c" + n(b));
        out.push_back("settle");
      }
      // A board move is two taps, settled once as a pair.
      for (const BoardMove& m : a.board) {
        out.push_back("tap " + face + "/m" + n(m.first));
        out.push_back("tap " + face + "/m" + n(m.second));
        out.push_back("settle");
      }
      // The dial taps carry no settle of their own, so this one covers them.
      out.push_back("settle");
      break;
    }
    case Kind::OpenWindow:
      out.push_back("item " + n(a.item));
      out.push_back("expect window = " + n(a.window));
      break;
    case Kind::TapWindow:
      out.push_back("tap " + windowContent(a.window) + "/clickmc");
      out.push_back("settle");
      break;
    case Kind::CloseWindow:
      out.push_back("tap ~/CloseBtn");
      out.push_back("settle");
      out.push_back("expect window = 0");
      break;
  }
  // A flag number of 0 means that the action sets none.
  if (a.setsFlag) out.push_back("expect flag " + n(a.setsFlag) + " = 1");
}

}  // namespace

std::vector<std::string> startLines(int level) {
  const std::string card = "L" + n(level);
  std::vector<std::string> out;
  if (level > 1) {  // levels after the first open for a rewarded video first
    out = {"ads fill",      "settle",    "ads close",   "tap play_btn",
           "tap next_btns", "settle",    "tap " + card, "tap level_ad/levelYes",
           "ads close",     "wait 1500", "settle"};
  } else {
    out = {"settle", "tap play_btn", "tap next_btns"};
  }
  // Shared by both openings. After the first level the card is thus tapped twice, once before the
  // video and once after it.
  const std::vector<std::string> enter = {
      "tap " + card,      "settle", "expect level = " + n(level),
      "tap ~/Play_level", "settle", "expect view = 2"};
  out.insert(out.end(), enter.begin(), enter.end());
  return out;
}

std::vector<std::string> scriptLines(const LevelFacts& facts,
                                     const std::vector<PlayerAction>& play) {
  std::vector<std::string> out;
  for (const PlayerAction& a : play) append(out, facts, a);
  return out;
}

}  // namespace kestrove

#include "tools/soak/soak_events.h"

#include <algorithm>
#include <cstdio>

#include "app/replay/clip_paths.h"
#include "app/replay/level_probe.h"
#include "shell/main_class.h"

namespace kestrove::soak {
namespace {

using replay::ReplaySession;

std::string coordinate(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string at(Point p) { return coordinate(p.x) + " " + coordinate(p.y); }

// Gives an empty string when there is no shell or no such field, so a comparison with "true" and
// one with "false" both fail then.
std::string field(ReplaySession& session, const char* name) {
  MainClass* shell = session.game().shell();
  return shell ? shell->fieldByName(name).value_or("") : "";
}

// A null inner clip, as from a hit test that found nothing, is inside nothing.
bool isInside(const Clip* inner, const Clip& outer) {
  for (const Clip* c = inner; c; c = c->parent()) {
    if (c == &outer) return true;
  }
  return false;
}

struct Candidate {
  ClipPtr clip;
  int weight;
};

// Items to pick up are what a player aims at first, then the ways out of a close-up and round
// the room, then buttons, then a room's spots and lock parts.
int aimWeight(const Clip& clip) {
  const std::string& name = clip.name();
  // An item to pick up: taken items are what the panel's drags need.
  if (name.starts_with("obj") && name.ends_with("_0")) return 40;
  // Turning and backing out of close-ups, so the player does not stay in one lock for long.
  for (const char* way : {"DownBtn", "RightBtn", "LeftBtn", "UpBtn"}) {
    if (name == way) return 16;
  }
  if (clip.buttonMode()) return 6;
  for (const char* part : {"hitMc", "clickmc", "obj", "Btn", "btn"}) {
    if (name.find(part) != std::string::npos) return 4;
  }
  if (name.size() >= 2 && (name[0] == 'm' || name[0] == 'c' || name[0] == 'L') &&
      std::isdigit(static_cast<unsigned char>(name[1]))) {
    return 4;
  }
  return 1;
}

// A hidden child drops its whole subtree, but an unnamed, textual or off-stage child is still
// searched, since its descendants may qualify by themselves.
void collectNamed(const ClipPtr& clip, const Rect& stage, std::vector<Candidate>& out) {
  for (const ClipPtr& child : clip->childClips()) {
    if (!child->visible()) continue;
    if (!child->name().empty() && !child->isTextField()) {
      const Rect r = child->stageBounds();
      if (!r.empty() && r.x < stage.w && r.y < stage.h && r.x + r.w > 0 && r.y + r.h > 0) {
        out.push_back({child, aimWeight(*child)});
      }
    }
    collectNamed(child, stage, out);
  }
}

bool shown(const ClipPtr& clip) { return clip && replay::shownOnStage(*clip); }

}  // namespace

EventMaker::EventMaker(uint64_t seed, int checkEvery) : random_(seed), checkEvery_(checkEvery) {}

Event EventMaker::next(ReplaySession& session) {
  Event event = [&]() -> Event {
    if (checkPending_) {
      checkPending_ = false;
      return invariants(session);
    }
    if (session.quit()) {
      exitAsked_ = homeAsked_ = unlockAsked_ = false;
      return {"restart", {"restart"}};
    }
    if (++sinceCheck_ >= checkEvery_) {
      sinceCheck_ = 0;
      checkPending_ = true;
      return {"check", {"settle"}};
    }
    // While items are in the panel, a player drags them about half of the time.
    const std::vector<int> draggable = shownPanelItems(session);
    if (!draggable.empty() && below(2) == 0) return dragFromPanel(session, draggable);
    const int roll = below(1000);  // per mille
    if (roll < 450) return tapNamedClip(session);
    if (roll < 500) return tapAnywhere();
    if (roll < 580 && !draggable.empty()) return dragFromPanel(session, draggable);
    if (roll < 580) return tapNamedClip(session);
    if (roll < 595) {
      exitAsked_ = true;
      static const char* const kKeys[] = {"key back", "key menu", "key search"};
      return {"key", {kKeys[below(3)]}};
    }
    if (roll < 640) return {"background", {"app background"}};
    if (roll < 680) return {"foreground", {"app foreground"}};
    if (roll < 710) {
      // Spells offline are short, as a phone's are: most changes bring the network back.
      const bool offline = below(session.online() ? 2 : 4) == 0;
      if (offline) offlineSeen_ = true;
      return {"network", {offline ? "net offline" : "net online"}};
    }
    if (roll < 750) {
      static const char* const kModes[] = {"ads fill", "ads nofill", "ads none"};
      return {"adverts", {kModes[below(3)]}};
    }
    if (roll < 780) return {"advert closed", {"ads close"}};
    if (roll < 870) return {"wait", {"wait " + std::to_string(below(2500))}};
    if (roll < 935) return {"settle", {"settle"}};
    if (roll < 938) {
      exitAsked_ = homeAsked_ = unlockAsked_ = false;
      return {"restart", {"restart"}};
    }
    if (roll < 942) return damagedSaveRestart(session);
    return saveAndContinue(session);
  }();
  ++counts_[event.kind];
  return event;
}

void EventMaker::noteAsked(const std::string& name) {
  if (name == "HOME_BTN") homeAsked_ = true;
  if (name == "L2" || name == "L3") unlockAsked_ = true;
}

// A named clip on the stage, and a point where it is the one hit (its centre if none of a
// few tries is).
Event EventMaker::tapNamedClip(ReplaySession& session) {
  Runtime& runtime = session.runtime();
  const StageInfo& stage = runtime.library().stage;
  const Rect stageRect{0, 0, stage.width, stage.height};
  std::vector<Candidate> candidates;
  collectNamed(runtime.mainTimeline(), stageRect, candidates);
  int total = 0;
  for (const Candidate& c : candidates) total += c.weight;
  // Weights are at least 1, so a zero total means there are no candidates; returning here also
  // keeps candidates.front() valid.
  if (total == 0) return tapAnywhere();
  int pick = below(total);
  const Candidate* chosen = &candidates.front();
  for (const Candidate& c : candidates) {
    // Picks in proportion to weight: with weights 6, 4 and 1 and a pick of 7, 7 - 6 = 1 goes on
    // and 1 - 4 = -3 chooses the second.
    if ((pick -= c.weight) < 0) {
      chosen = &c;
      break;
    }
  }
  const Rect r = chosen->clip->stageBounds();
  const double left = std::max(r.x, 0.0), top = std::max(r.y, 0.0);
  const double right = std::min(r.x + r.w, stage.width), bottom = std::min(r.y + r.h, stage.height);
  // Clamped to the last whole pixel, 799 on a stage 800 wide, because a point on the far edge is
  // already outside.
  Point point{std::clamp((left + right) / 2, 0.0, stage.width - 1),
              std::clamp((top + bottom) / 2, 0.0, stage.height - 1)};
  // The first attempt is the centre of the part on the stage, the other seven are random points
  // within that part, as another clip may cover the centre.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const Point p = attempt == 0 ? point
                                 : Point{left + (right - left) * below(1000) / 1000.0,
                                         top + (bottom - top) * below(1000) / 1000.0};
    if (isInside(runtime.hitTest(p).get(), *chosen->clip)) {
      point = p;
      break;
    }
  }
  noteAsked(chosen->clip->name());
  return {"tap", {"tapat " + at(point) + "  # " + chosen->clip->path()}};
}

Event EventMaker::tapAnywhere() {
  // A tap with no aim may land on anything, a dialog's opener too.
  homeAsked_ = unlockAsked_ = true;
  return {"tap anywhere",
          {"tapat " + std::to_string(below(800)) + " " + std::to_string(below(480))}};
}

// The items of the panel that are in its visible part, for a finger to press.
std::vector<int> EventMaker::shownPanelItems(ReplaySession& session) {
  std::vector<int> items;
  const auto level = replay::readLevel(session);
  const ClipPtr levelClip = replay::currentLevelClip(session);
  if (!level || !levelClip) return items;
  const ClipPtr panel = levelClip->findChild("PAN_MC");
  if (!shown(panel)) return items;
  const Rect window = panel->stageBounds();
  for (int n : level->inventory) {
    const ClipPtr md = levelClip->findChild("PAN_MC/CONT_MC/md" + std::to_string(n));
    if (!shown(md)) continue;
    const Rect r = md->stageBounds();
    const double cy = r.y + r.h / 2;
    if (cy > window.y && cy < window.y + window.h) items.push_back(n);
  }
  return items;
}

// From an item in the panel to a named clip, in small steps, released there.
Event EventMaker::dragFromPanel(ReplaySession& session, const std::vector<int>& items) {
  const int item = items[below(static_cast<int>(items.size()))];
  const ClipPtr md =
      replay::currentLevelClip(session)->findChild("PAN_MC/CONT_MC/md" + std::to_string(item));
  const Rect from = md->stageBounds();
  const Event target = tapNamedClip(session);
  const std::string& tap = target.lines.front();
  const std::string to = tap.substr(6, tap.find("  #") - 6);
  return {
      "drag",
      {"press " + at({from.x + from.w / 2, from.y + from.h / 2}) + "  # md" + std::to_string(item),
       "move " + to, "release"}};
}

// While level 1 is played: go to the background (which saves), start again, continue from
// the level's play page and find the same progress.
Event EventMaker::saveAndContinue(ReplaySession& session) {
  const auto level = replay::readLevel(session);
  const ClipPtr levelClip = replay::currentLevelClip(session);
  const ClipPtr main = session.runtime().mainTimeline();
  const ClipPtr exitDialog = main->findChild("ext_level");
  const ClipPtr curtain = main->findChild("nMc");
  // Demands undisturbed play: no advert, exit dialog, curtain, home dialog or pop-up in the way,
  // and neither the play page nor the final page showing. In other states the scripted taps would
  // not lead back to the same progress.
  const bool playing =
      level && levelClip && level->level == 1 && main->currentLabel() == "a5" &&
      field(session, "GAME_STARTED") == "true" && field(session, "LevelCompletbg") == "false" &&
      field(session, "GAME_DEACTIVE") == "false" && !session.ads().fullScreenOnScreen() &&
      exitDialog && exitDialog->y() != 0 && !(curtain && curtain->currentLabel() == "a2") &&
      !shown(levelClip->findChild("HomeMc")) && !shown(levelClip->findChild("popUp")) &&
      levelClip->currentLabel() != "PLAYPAGE" && levelClip->currentLabel() != "FinalPage";
  if (!playing) return {"wait", {"wait " + std::to_string(below(2500))}};

  exitAsked_ = homeAsked_ = unlockAsked_ = offlineSeen_ = false;
  Event event{
      "save and continue",
      {"app background", "restart", "settle", "ads close", "settle", "net online", "tap play_btn",
       "tap next_btns", "settle", "tap L1", "settle", "tap ~/LOADBTN", "settle"}};
  // The expected values are read now, before any of the event's lines run, and so describe the
  // state to be saved. The inventory keeps its order: items 3 and 1 become "3 1".
  std::string inventory;
  for (int n : level->inventory) inventory += (inventory.empty() ? "" : " ") + std::to_string(n);
  event.lines.push_back("expect inventory = " + inventory);
  event.lines.push_back("expect view = " + std::to_string(level->view));
  event.lines.push_back("expect zoom = " + std::to_string(level->zoom));
  // The arrays count from 0 and the replay language from 1, so flags[0] is checked as flag 1. Only
  // entries equal to 1 get a line.
  for (size_t k = 0; k < level->flags.size(); ++k) {
    if (level->flags[k] == 1)
      event.lines.push_back("expect flag " + std::to_string(k + 1) + " = 1");
  }
  for (size_t n = 0; n < level->taken.size(); ++n) {
    if (level->taken[n] == 1)
      event.lines.push_back("expect taken " + std::to_string(n + 1) + " = 1");
  }
  return event;
}

// Level 1's saved record damaged in one of the ways the game refuses, then a start: on the
// level's play page the record is set aside and the level starts afresh (no Continue).
Event EventMaker::damagedSaveRestart(ReplaySession& session) {
  if (session.storage().isEmpty("Kestrove_01"))
    return {"wait", {"wait " + std::to_string(below(2500))}};
  static const char* const kSpoils[] = {"type", "short", "name", "garbled"};
  std::string spoil = "spoil 1 " + std::string(kSpoils[below(4)]);
  if (!spoil.ends_with("garbled")) spoil += " " + std::to_string(1 + below(16));
  exitAsked_ = homeAsked_ = unlockAsked_ = offlineSeen_ = false;
  return {"damaged save",
          {spoil, "restart", "settle", "ads close", "settle", "net online", "tap play_btn",
           "tap next_btns", "settle", "tap L1", "settle", "expect frame ~/LOADBTN = 1",
           "expect record 1 = empty"}};
}

// After a settle: no input lock left on, no dialog that nobody asked for (nor a request for
// one left standing), the panel's items
// shown, Down while a spot is zoomed, the window's close button while a window is open.
Event EventMaker::invariants(ReplaySession& session) {
  Event event{"invariants", {}};
  // After a quit there is nothing to check; the event stays empty and the next call restarts the
  // game.
  if (session.quit()) return event;
  const ClipPtr main = session.runtime().mainTimeline();
  // In the background or under a full-screen advert the input lock may rightly be on.
  const bool away =
      field(session, "GAME_DEACTIVE") == "true" || session.ads().fullScreenOnScreen().has_value();
  if (!away) event.lines.push_back("expect locked = false");
  // Once settled, no follow-up is pending: a request for the exit dialog left standing
  // would open it by itself at the next advert moment.
  if (session.game().shell()) event.lines.push_back("expect shell ExitAdShow = false");

  // The expect line is added just when the dialog is up unasked, so it fails when run and the
  // failure becomes part of the script. A request survives while its dialog is up and is dropped
  // once the dialog is found down.
  const auto dialog = [&](bool up, bool& asked, const std::string& expect) {
    if (up && !asked) event.lines.push_back(expect);
    if (!up) asked = false;
  };
  if (const ClipPtr exit = main->findChild("ext_level")) {
    dialog(exit->y() == 0, exitAsked_, "expect y ext_level = -800");
  }
  if (const ClipPtr unlock = main->findChild("level_ad")) {
    dialog(unlock->y() == 0, unlockAsked_, "expect y level_ad = -800");
  }
  const auto level = replay::readLevel(session);
  const ClipPtr levelClip = replay::currentLevelClip(session);
  if (!level || !levelClip || main->currentLabel() != "a5") return event;
  dialog(shown(levelClip->findChild("HomeMc")), homeAsked_, "expect visible ~/HomeMc = false");
  // Being offline now excuses the pop-up; an earlier offline spell does so only until a check
  // finds the pop-up down.
  if (!session.online()) offlineSeen_ = true;
  dialog(shown(levelClip->findChild("popUp")), offlineSeen_, "expect visible ~/popUp = false");

  const std::string face = levelClip->currentLabel();
  // The panel and the buttons below are expected only during play, not before the start or on the
  // play and final pages.
  if (field(session, "GAME_STARTED") != "true" || face == "PLAYPAGE" || face == "FinalPage") {
    return event;
  }
  for (int n : level->inventory) {
    event.lines.push_back("expect visible ~/PAN_MC/CONT_MC/md" + std::to_string(n) + " = true");
  }
  // An open window takes over from the zoomed spot: the Down button is then not required, the
  // close button is.
  if (level->zoom != 0 && level->window == 0)
    event.lines.push_back("expect visible ~/DownBtn = true");
  if (level->window != 0) event.lines.push_back("expect visible ~/CloseBtn = true");
  return event;
}

}  // namespace kestrove::soak

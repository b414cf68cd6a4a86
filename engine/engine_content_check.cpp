/*
 * Walks the paths that a level's definition and the controller's clip names imply, and hands each
 * one to a ContentCheck, so content that lacks a clip, label or frame shows up before play. A path
 * goes down through children with "/" and picks a labelled frame with "@". checkLevelChrome covers
 * the level clip screen by screen, then passes the same root path to checkRuleTargets for the
 * clips that dragged items act on. Neither returns a result: what they find is gathered in the
 * check object.
 */
#include "engine/engine_content_check.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/level_clip_names.h"
#include "engine/room_sounds.h"

namespace kestrove {

namespace {

std::string num(int n) { return std::to_string(n); }

// A chrome clip the controller names: one it arms for taps needs something to tap.
void requireChrome(ContentCheck& check, const std::string& path, std::string_view name) {
  // The lookup uses the bare name, because kTapped holds names relative to their screen while path
  // starts at the root.
  const auto& tapped = level_clip::kTapped;
  if (std::find(tapped.begin(), tapped.end(), name) != tapped.end()) {
    check.requireTappable(path);
  } else {
    check.requireClip(path);
  }
}

void checkRuleTargets(ContentCheck& check, const LevelDefinition& level, const std::string& clip) {
  for (int n = 1; n <= level.OBJECT_PROC_ARR.size(); ++n) {
    const UseRule& rule = level.OBJECT_PROC_ARR[n];
    for (int i = 1; i <= rule.entries(); ++i) {
      const int t = rule.targets[i];
      const std::string& label = rule.L[i];
      std::string target;
      switch (rule.kind) {
        case RuleKind::ZoomSpot:
        case RuleKind::PartPlacing: {
          // Frame 0 means no view holds the spot. Otherwise view v sits on frame v + 1: with spots
          // 10 to 20 in view 2, spot 12 gives frame 3 and the path "@a2/Clip2/m12@a2/m12_1".
          const int frame = level.viewFrameOfSpot(t);
          if (frame == 0) {
            if (const Symbol* levelClip = check.resolve(clip)) {
              check.failAt(*levelClip, "",
                           "item " + num(n) + ": spot " + num(t) + " is in no view's range");
            }
            continue;
          }
          const std::string v = num(frame - 1);
          target = clip + "@a" + v + "/Clip" + v + "/m" + num(t) + "@a2/m" + num(t) + "_1";
          if (rule.kind == RuleKind::PartPlacing) check.requireClip(target + "/s_" + num(n));
          break;
        }
        // Here the rule itself names the view frame, and the target is the spot clip as the room
        // view shows it, not the zoomed clip inside its "a2" frame.
        case RuleKind::ViewSpot: {
          const std::string v = num(rule.V[i] - 1);
          target = clip + "@a" + v + "/Clip" + v + "/m" + num(t);
          break;
        }
        case RuleKind::Window:
          target = clip + "@a1/IN_WIN_PAN@a" + num(t) + "/in_" + num(t);
          break;
        case RuleKind::None:
          continue;
      }
      // The hit zone is looked up on the labelled frame, so it is checked only once that label is
      // known to exist.
      if (check.requireLabels(target, {label})) {
        check.requireTappable(target + "@" + label + "/" + std::string(level_clip::hitMc));
      }
    }
  }
}

}  // namespace

void checkLevelChrome(ContentCheck& check, const LevelDefinition& level) {
  // Level 1 gives "StartGameMc@a1/MainGameMc1", the prefix of nearly every path below.
  const std::string clip = "StartGameMc@a" + num(level.level) + "/" + level.clipInstance;
  if (!check.requireClip(clip)) return;  // nothing below it can be found

  check.requireLabelAt(clip, "PLAYPAGE", 1);
  // The frame number matters as well as the label, since a continued game goes to its saved view
  // by number.
  for (int v = 1; v <= level.viewCount(); ++v) check.requireLabelAt(clip, "a" + num(v), v + 1);
  check.requireLabels(clip, {"FinalPage"});

  const std::string play = clip + "@PLAYPAGE/";
  for (std::string_view name : level_clip::kPlayPage) {
    // LOADBTN gets this check on top of the tap check below, whereas hmeSaved further down gets
    // the frame check alone.
    if (name == level_clip::LOADBTN)
      check.requireMinFrames(play + std::string(name), 2);  // New game / Continue
    requireChrome(check, play + std::string(name), name);
  }

  for (int v = 1; v <= level.viewCount(); ++v) {
    const std::string at = clip + "@a" + num(v) + "/";
    for (std::string_view name : level_clip::kViewChrome) {
      if (name == level_clip::HomeMc_hmeSaved) {
        check.requireMinFrames(at + std::string(name), 2);  // kept / the last save failed
      } else {
        requireChrome(check, at + std::string(name), name);
      }
    }
    // Views are numbered from 1 in labels and clip names but stored from 0.
    const ViewDef& view = level.views[static_cast<size_t>(v - 1)];
    const std::string viewClip = at + "Clip" + num(v);
    if (!check.requireClip(viewClip)) continue;
    for (int n = view.firstSpot; n <= view.lastSpot; ++n) {
      const std::string spot = viewClip + "/m" + num(n);
      // Zooming moves a spot by frame number: "a1" must be frame 1 and "a2" frame 2. A tap on
      // the spot zooms in.
      if (check.requireLabelAt(spot, "a1", 1)) check.requireLabelAt(spot, "a2", 2);
      check.requireTappable(spot);
    }
    for (int n : view.extraScriptSpots) check.requireClip(viewClip + "/m" + num(n));
    for (int n : view.viewPickups) check.requireTappable(viewClip + "/obj" + num(n) + "_0");
  }

  const std::string panel = clip + "@a1/PAN_MC/CONT_MC/";
  // Items count from 1 and their slots from 0: three items need md1 to md3 and nn0 to nn2.
  for (int n = 1; n <= level.GME_TOTAL; ++n) {
    check.requireTappable(panel + "md" + num(n));  // pressed to drag or to open its window
    check.requireClip(panel + "nn" + num(n - 1));
  }
  check.requireMinFrames(clip + "@a1/called", level.GME_TOTAL);

  const std::string window = clip + "@a1/IN_WIN_PAN";
  if (check.requireLabels(window, {"empty"})) {
    // Window k must sit on frame k exactly, with its content clip in_k on that frame.
    for (int k = 1; k <= level.windows.size(); ++k) {
      if (check.requireLabelAt(window, "a" + num(k), k)) {
        check.requireClip(window + "@a" + num(k) + "/in_" + num(k));
      }
    }
  }

  const std::string final = clip + "@FinalPage/";
  for (std::string_view name : level_clip::kFinalPage)
    requireChrome(check, final + std::string(name), name);

  check.requireLabels("nMc", {"a1"});  // the shell's end-of-level clip, reset on the final page
  check.requireSound("Button");
  for (std::string_view sound : room_sound::kAll) check.requireSound(sound);
  checkRuleTargets(check, level, clip);
}

}  // namespace kestrove

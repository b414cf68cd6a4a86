/*
 * Walks a path of names down the clip tree one child at a time, and climbs from a clip through its
 * parents to say why it is not shown. A failed lookup returns a null clip with a message naming
 * the step that broke.
 */
#include "app/replay/clip_paths.h"

#include "app/replay/level_probe.h"

namespace kestrove::replay {

PathLookup resolvePath(ReplaySession& session, std::string_view path) {
  const bool fromLevel = path.starts_with("~/");
  ClipPtr clip = fromLevel ? currentLevelClip(session) : session.runtime().mainTimeline();
  if (!clip) {
    return {nullptr, fromLevel ? "no clip at " + std::string(path) + " (no level is on the stage)"
                               : "no main timeline"};
  }
  std::string_view rest = fromLevel ? path.substr(2) : path;
  std::string walked = fromLevel ? "~" : "the main timeline";
  // An empty rest ends the walk, so "~/" alone gives the level's clip, and an empty path the main
  // timeline.
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    ClipPtr next = clip->findChild(name);
    if (!next) {
      return {nullptr, "no clip at " + std::string(path) + " (" + walked + " has no child " +
                           std::string(name) + " on its frame " +
                           std::to_string(clip->currentFrame()) + ")"};
    }
    // Kept for the message only: if C is missing in A/B/C, it reads "A/B has no child C".
    walked = walked == "the main timeline" ? std::string(name) : walked + "/" + std::string(name);
    clip = std::move(next);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return {clip, ""};
}

bool shownOnStage(const Clip& clip) { return whyHidden(clip).empty(); }

std::string whyHidden(const Clip& clip) {
  if (!clip.attached()) return "it has left the stage";
  // Goes upwards, so the nearest hidden clip is the one reported.
  for (const Clip* c = &clip; c; c = c->parent()) {
    if (c->visible()) continue;
    if (c == &clip) return "it is hidden";
    return "its parent " + (c->path().empty() ? std::string("the main timeline") : c->path()) +
           " is hidden";
  }
  return "";
}

}  // namespace kestrove::replay

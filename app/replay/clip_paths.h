#pragma once
// Clip paths in scripts: instance names joined by '/', from below the main timeline
// ("StartGameMc/MainGameMc1/Clip1/m6"), or from the current level's clip with "~/".
#include <string>
#include <string_view>

#include "app/replay/session.h"
#include "platform/display/clip.h"

namespace kestrove::replay {

struct PathLookup {
  ClipPtr clip;         // null when the path does not lead to a clip
  std::string problem;  // then: which step is missing
};

PathLookup resolvePath(ReplaySession& session, std::string_view path);

// It exists on the stage and it and every parent are shown.
bool shownOnStage(const Clip& clip);
// Why a clip is not shown: "it is hidden", "its parent PATH is hidden", "it has left the
// stage"; empty when it is shown.
std::string whyHidden(const Clip& clip);

}  // namespace kestrove::replay

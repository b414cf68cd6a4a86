#pragma once
// `drag N PATH` and `item N`: the inventory panel as a player uses it. Item n is the panel
// clip `md<n>` (PAN_MC/CONT_MC/md<n> in the level clip); when it is outside the panel's
// visible part, the scroll arrow towards it (`PAN_MC/Up_Arr` shows later slots,
// `PAN_MC/Down_Arr` earlier ones) is tapped until it is in view. Failures throw StepFailure.
#include <string>

#include "app/replay/pointer.h"
#include "app/replay/session.h"

namespace kestrove::replay {

// Press item n, move to the centre of `target` over a few frames, wait until the drag image
// `called` is over it, release, settle.
void dragItem(ReplaySession& session, PointerDriver& pointer, int item, const ClipPtr& target,
              const std::string& targetPath);
// Press and release item n, then settle.
void tapItem(ReplaySession& session, PointerDriver& pointer, int item);

}  // namespace kestrove::replay

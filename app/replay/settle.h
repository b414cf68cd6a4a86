#pragma once
// `settle`: advance until nothing is busy (Runtime::busyReasons: playing clips other than
// those that play by themselves, tweens, pending one-shot delays). Repeating timers do not
// count.
#include <string>
#include <vector>

#include "platform/display/runtime.h"

namespace kestrove::replay {

constexpr double kDefaultSettleMs = 30000;

// Empty once settled; otherwise what was still busy when `limitMs` had passed.
std::vector<std::string> settle(Runtime& runtime, double limitMs);

}  // namespace kestrove::replay

namespace kestrove::replay {

// The same, throwing StepFailure ("still busy after MS ms: ...") when it does not settle.
void settleOrFail(Runtime& runtime, double limitMs);

}  // namespace kestrove::replay

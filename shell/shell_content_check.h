#pragma once
// Names every clip, child and label the shell drives, so that content missing one is
// reported by `kestrove --check-content` before anyone plays it.
#include "platform/content/content_check.h"

namespace kestrove {

void checkShellContent(ContentCheck& check);

}  // namespace kestrove

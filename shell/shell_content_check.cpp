// The shell's clip contract: every clip, child, label and sound that shell/ names.
#include "shell/shell_content_check.h"

#include <string>
#include <vector>

namespace kestrove {

void checkShellContent(ContentCheck& check) {
  (void)check;
}

}  // namespace kestrove

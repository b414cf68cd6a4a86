// `kestrove --check-content`: loads the content (a file that does not load is named with the
// place and the reason) and checks it against every clip, child and label that the shell,
// the demo adverts and each level name. Each problem is one line.
#include <ostream>

#include "app/content_location.h"
#include "app/game.h"
#include "app/modes.h"
#include "levels/levels_content_check.h"
#include "platform/content/content_check.h"
#include "platform/services/demo_ad_content.h"
#include "shell/shell_content_check.h"

namespace kestrove {

int runContentCheck(const Options& options, std::ostream& out, std::ostream& err) {
  GameContent content;
  try {
    content = loadGameContent(findContentDir(options.contentDir));
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  ContentCheck check(*content.library);
  checkShellContent(check);
  checkDemoAdContent(check);
  for (const auto& [level, facts] : content.levels) checkLevelContent(check, *facts);
  for (const auto& problem : check.problems()) err << problem << "\n";
  if (!check.ok()) {
    err << check.problems().size() << " problem" << (check.problems().size() == 1 ? "" : "s")
        << " in " << content.dir.string() << "\n";
    return 1;
  }
  out << "content OK: " << content.library->symbols.size() << " symbols in "
      << content.dir.string() << "\n";
  return 0;
}

}  // namespace kestrove

// `kestrove --check-content`: loads the content (a file that does not load is named with the
// place and the reason) and checks it against every clip, child and label that the shell,
// the demo adverts and each level name, its font and sound files against what the renderer
// and the sound can use, and every filled shape for a fill that shows. Each problem is one line.
#include <ostream>

#include "app/content_location.h"
#include "app/game.h"
#include "app/modes.h"
#include "levels/levels_content_check.h"
#include "platform/base/printable_text.h"
#include "platform/content/content_check.h"
#include "platform/content/filled_area_check.h"
#include "platform/content/json_reader.h"
#include "platform/content/loader.h"
#include "platform/render/font_file_check.h"
#include "platform/sdl/sound_file_check.h"
#include "platform/services/demo_ad_content.h"
#include "shell/shell_content_check.h"

namespace kestrove {

int runContentCheck(const Options& options, std::ostream& out, std::ostream& err) {
  GameContent content;
  try {
    content = loadGameContent(findContentDir(options.contentDir));
  } catch (const ContentError& e) {
    // A fault of the whole file (not JSON, unreadable) is placed at its root, "/".
    err << printable(
               e.file() + ": " + (e.pointer().empty() ? "/" : e.pointer()) + ": " + e.reason(),
               kWholeText)
        << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << printableLines(e.what()) << "\n";
    return 1;
  }
  ContentCheck check(*content.library);
  checkShellContent(check);
  checkDemoAdContent(check);
  for (const auto& [level, facts] : content.levels) checkLevelContent(check, *facts);
  checkFilledAreas(check);
  const Library& library = *content.library;
  for (const auto& [weight, path] :
       {std::pair{"regular", library.fontRegular}, std::pair{"bold", library.fontBold}}) {
    const std::string pointer = std::string("/font/") + weight;
    if (path.empty()) {
      check.failInManifest(pointer, std::string("font ") + weight + ": no file named");
    } else if (auto problem = fontFileProblem(path)) {
      check.failInManifest(pointer, std::string("font ") + weight + " " + path + ": " + *problem);
    }
  }
  for (const auto& [linkage, path] : library.sounds) {
    if (auto problem = soundFileProblem(path)) {
      check.fail(library.soundFiles.at(linkage) + ": /sounds/" + pointerToken(linkage) +
                 ": sound \"" + linkage + "\" " + path + ": " + *problem);
    }
  }
  for (const auto& problem : check.problems()) err << printable(problem, kWholeText) << "\n";
  if (!check.ok()) {
    err << check.problems().size() << " problem" << (check.problems().size() == 1 ? "" : "s")
        << " in " << printable(content.dir.string(), kWholeText) << "\n";
    return 1;
  }
  out << "content OK: " << content.library->symbols.size() << " symbols in "
      << printable(content.dir.string(), kWholeText) << "\n";
  return 0;
}

}  // namespace kestrove

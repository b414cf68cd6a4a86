// The shell's clip contract against the shell content, and against content missing pieces.
#include "shell/shell_content_check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/content_check.h"
#include "platform/content/loader.h"
#include "tests/shell/shell_harness.h"

namespace kestrove::testing {
namespace {

// Runs checkShellContent on copies of the shell library: once complete, when no problem may be
// reported, then once per damaged copy, when the joined problem text must contain the expected
// words. This helper puts each problem on its own line, both for that search and for the failure
// output.
std::string joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  return all;
}

TEST(ShellContentCheck, TheShellContentHasEveryClipAndLabelTheShellNames) {
  // Copies the library because shellLibrary hands out one shared const instance that the other
  // tests use too.
  Library library = *shellLibrary();
  library.sounds["Button"] = "button.wav";  // the sound lives in another content file
  ContentCheck check(library);
  checkShellContent(check);
  EXPECT_TRUE(check.ok()) << joined(check.problems());
}

// Each case damages one piece of the shell content and expects the problem to name it.
TEST(ShellContentCheck, NamesWhatIsMissing) {
  // damage edits a private copy in place; named is searched for as a substring, so it can be a
  // bare clip name or a whole message.
  struct Case {
    const char* what;
    std::function<void(Library&)> damage;
    const char* named;
  };
  const std::vector<Case> cases = {
      {"exit dialog button",
       [](Library& l) {
         for (auto& layer : l.symbols.at("ShellExitDialog").layers)
           for (auto& key : layer.keyframes)
             if (key.instance && key.instance->name == "exNo") key.instance->name = "exMaybe";
       },
       "exNo"},
      {"loader label",
       [](Library& l) {
         std::erase_if(l.symbols.at("ShellLoader").labels,
                       [](const FrameLabel& f) { return f.name == "a4"; });
       },
       "a4"},
      {"level holder child",
       [](Library& l) {
         for (auto& layer : l.symbols.at("ShellLevelHolder").layers)
           for (auto& key : layer.keyframes)
             if (key.instance && key.instance->name == "MainGameMc2") key.instance->name = "";
       },
       "MainGameMc2"},
      {"the sound", [](Library& l) { l.sounds.clear(); }, "Button"},
      {"an exit dialog button with nothing to tap",
       [](Library& l) { l.symbols.at("ShellStayButton").layers.clear(); },
       "/symbols/ShellStayButton/layers: \"ext_level/exNo\": nothing to tap"},
      {"a curtain hold shorter than the fallback",
       [](Library& l) {
         // The hold is the distance between the labels: with a4 moved to 40 it lasts 20 frames,
         // which puts a3 at frame 20, so a4 would have to be at 62 or later to give 42.
         for (auto& label : l.symbols.at("ShellCurtain").labels)
           if (label.name == "a4") label.frame = 40;
       },
       "nMc@a2/ins: \"a3\" to \"a4\" lasts 20 frames; it must last at least 42"},
  };
  for (const Case& c : cases) {
    Library library = *shellLibrary();
    // Added before the damage, since the sound case clears the whole map and a later insert would
    // undo it.
    library.sounds["Button"] = "button.wav";
    c.damage(library);
    ContentCheck check(library);
    checkShellContent(check);
    // EXPECT rather than ASSERT, so one failing case does not hide the rest.
    EXPECT_NE(joined(check.problems()).find(c.named), std::string::npos)
        << c.what << ":\n"
        << joined(check.problems());
  }
}

}  // namespace
}  // namespace kestrove::testing

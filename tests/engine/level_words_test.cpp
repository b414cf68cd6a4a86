// The lines said to a player who cannot see the stage: the facts' names in the game's own
// phrases, and nothing at all where the level names nothing (no invented names).
#include "engine/level_words.h"

#include <gtest/gtest.h>

namespace kestrove {
namespace {

TEST(LevelWords, LinesUseTheNamesAndSayNothingWhereANameIsMissing) {
  LevelWords named{.level = 2,
                   .room = "the kitchen",
                   .views = {"the sink wall"},
                   .spots = {"", "spice rack"},
                   .items = {"tea spoon"},
                   .windows = {"recipe card"}};
  const LevelWords unnamed{.level = 2};
  struct Case {
    std::string line, expected;
  };
  const Case cases[] = {
      {named.playPage(), "Room 2: the kitchen"},
      {named.view(1), "The kitchen, the sink wall"},
      {named.closeUp(2), "Close-up: the spice rack"},
      {named.opened(2), "The spice rack opened"},
      {named.window(1), "Close-up: the recipe card"},
      {named.took(1), "Took the tea spoon"},
      {named.usedOnSpot(1, 2), "Used the tea spoon on the spice rack"},
      {named.usedOnWindow(1, 1), "Used the tea spoon on the recipe card"},
      {named.usedOnSpot(1, 1), ""},  // on a spot the level leaves unnamed
      {named.closeUp(1), ""},        // a spot the level leaves unnamed
      {named.view(2), ""},           // past the named views
      {named.took(0), ""},
      {unnamed.playPage(), ""},
      {unnamed.view(1), ""},
      {unnamed.opened(3), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

}  // namespace
}  // namespace kestrove

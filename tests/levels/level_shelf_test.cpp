// The shelf reads a level's facts file only when the level is first asked for, gives the
// same facts as the catalogue read at start, and reports a file that does not read then.
#include "levels/level_shelf.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/loader.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(KESTROVE_SOURCE_DIR) / "content";

// A content folder of the test's own holding Level 1's and Level 3's facts files.
fs::path folderWithLevels1And3() {
  const fs::path dir =
      fs::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const int level : {1, 3}) fs::copy(levelFactsPath(kContent, level), dir);
  return dir;
}

TEST(LevelShelf, ReadsEachLevelWhenFirstAskedForAsTheCatalogueDoes) {
  const fs::path dir = folderWithLevels1And3();
  LevelShelf shelf(dir);
  const LevelCatalog catalogue = loadLevelCatalog(dir);
  // Level 1 is read as it is asked for, once.
  const auto level1 = shelf.facts(1);
  ASSERT_TRUE(level1);
  EXPECT_EQ(shelf.facts(1), level1);
  EXPECT_EQ(level1->name, catalogue.at(1)->name);
  EXPECT_EQ(level1->spots.size(), catalogue.at(1)->spots.size());
  EXPECT_EQ(shelf.facts(2), nullptr);  // no facts file
  // The rest, one at a time: Level 3 is all that is left.
  EXPECT_TRUE(shelf.readNext());
  EXPECT_FALSE(shelf.readNext());
  ASSERT_TRUE(shelf.facts(3));
  EXPECT_EQ(shelf.facts(3)->definition.level, 3);
}

TEST(LevelShelf, AFileThatDoesNotReadIsReportedWhenItsLevelIsAskedFor) {
  const fs::path dir = folderWithLevels1And3();
  fs::copy(levelFactsPath(kContent, 3), levelFactsPath(dir, 2));  // Level 3's facts as Level 2's
  std::ofstream(levelFactsPath(dir, 4)) << "{ \"level\": ";
  LevelShelf shelf(dir);
  EXPECT_TRUE(shelf.facts(1));  // the others are not read yet
  for (const int level : {2, 4}) {
    try {
      shelf.facts(level);
      ADD_FAILURE() << "level " << level << " read without complaint";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), levelFactsPath(dir, level).string());
    }
  }
}

}  // namespace
}  // namespace kestrove

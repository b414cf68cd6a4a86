// Where the game finds its content: the override, the installed layout next to the binary,
// and a clear error naming every place tried.
#include "app/content_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kestrove {
namespace {

namespace fs = std::filesystem;

class ContentLocation : public ::testing::Test {
 protected:
  // A folder of its own per test and process: CTest runs the cases side by side.
  ContentLocation()
      : root_(fs::temp_directory_path() /
              ("kestrove_content_location_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "prefix/share/kestrove/content");
    std::ofstream(root_ / "prefix/share/kestrove/content/manifest.json") << "{}";
    fs::create_directories(root_ / "empty");
  }
  ~ContentLocation() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(ContentLocation, TheInstalledBinaryFindsItsShareFolder) {
  EXPECT_EQ(findContentDir(std::nullopt, root_ / "prefix/bin"),
            root_ / "prefix/share/kestrove/content");
}

TEST_F(ContentLocation, TheOverrideWinsAndMustHoldContent) {
  const fs::path other = root_ / "prefix/share/kestrove/content";
  EXPECT_EQ(findContentDir(other, root_ / "empty"), other);
  try {
    findContentDir(root_ / "empty", root_ / "prefix/bin");
    FAIL() << "an override without a manifest is an error";
  } catch (const ContentLocationError& e) {
    EXPECT_NE(std::string(e.what()).find("--content"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("manifest.json"), std::string::npos) << e.what();
  }
}

TEST_F(ContentLocation, ABuildTreeBinaryFallsBackToTheSourceContent) {
  // The test binary lives in the build tree: no share/ beside it, so the source tree's.
  const fs::path found = findContentDir(std::nullopt, root_ / "empty");
  EXPECT_TRUE(fs::exists(found / "manifest.json")) << found;
  EXPECT_EQ(found.filename(), "content");
}

}  // namespace
}  // namespace kestrove

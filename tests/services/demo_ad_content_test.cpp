// The demo adverts' symbols and children are in the game content, and a library without
// them is reported, one problem per missing symbol.
#include "platform/services/demo_ad_content.h"

#include <gtest/gtest.h>

#include "platform/content/loader.h"

namespace kestrove {
namespace {

TEST(DemoAdContent, TheGameContentHoldsEverythingTheDemoDraws) {
  const Library library = loadContentDir("content");
  ContentCheck check(library);
  checkDemoAdContent(check);
  EXPECT_TRUE(check.ok()) << testing::PrintToString(check.problems());

  const Library bare;
  ContentCheck missing(bare);
  checkDemoAdContent(missing);
  EXPECT_EQ(missing.problems().size(), 3u) << testing::PrintToString(missing.problems());
}

}  // namespace
}  // namespace kestrove

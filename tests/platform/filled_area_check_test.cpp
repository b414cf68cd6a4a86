// The content check's refusal of filled shapes that draw no fill.
#include "platform/content/filled_area_check.h"

#include <gtest/gtest.h>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

TEST(FilledAreaCheck, RefusesOnlyFillsThatCoverNoPixel) {
  struct Case {
    const char* shape;
    bool refused;
  };
  const Case cases[] = {
      {R"({"rect": [0, 0, 40, 20], "fill": "#fff"})", false},
      // A crescent whose inner arc is too small for its chord: raised to meet the outer one,
      // it folds the shape flat.
      {R"({"path": "M 4 -20 A 20 20 0 1 0 4 20 A 15 15 0 1 1 4 -20 Z", "fill": "#fff"})", true},
      {R"({"path": "M 4 -20 A 20 20 0 1 0 4 20 A 25 25 0 0 1 4 -20 Z", "fill": "#fff"})", false},
      {R"({"path": "M 0 0 L 30 0.4 L 0 0.8 Z", "fill": "#fff"})", false},  // thin, still seen
      {R"({"path": "M 0 0 L 30 0 L 60 0 Z", "fill": "#fff"})", true},
      {R"({"rect": [0, 0, 40, 0], "fill": "#fff"})", true},
      {R"({"line": [0, 0, 40, 0], "stroke": {"color": "#000"}})", false},  // no fill to show
  };
  for (const Case& c : cases) {
    auto lib = test::library(std::string(R"({"Main": {"layers": [{"keyframes": [{"frame": 1,
      "shapes": [{"rect": [0, 0, 8, 8], "fill": "#000"}, )") +
                             c.shape + "]}]}]}}");
    ContentCheck check(*lib);
    checkFilledAreas(check);
    if (!c.refused) {
      EXPECT_TRUE(check.ok()) << c.shape << ": " << check.problems().front();
      continue;
    }
    EXPECT_EQ(
        check.problems(),
        std::vector<std::string>{"file0: /symbols/Main/layers/0/keyframes/0/shapes/1: "
                                 "symbol \"Main\": a filled shape whose fill covers no pixel"})
        << c.shape;
  }
}

}  // namespace
}  // namespace kestrove

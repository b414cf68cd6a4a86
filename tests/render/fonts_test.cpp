// The bundled font's stand-in and the content check's font test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/cairo_fonts.h"
#include "platform/render/font_file_check.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

const std::string kFont = std::string(KESTROVE_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf";

// A font file that cannot be loaded is replaced by the system's sans-serif: text still has
// its width (and, under the leak checker, finding the stand-in loses nothing).
TEST(Fonts, AFontThatCannotBeLoadedHasTheSystemsSansSerifStandIn) {
  testing::internal::CaptureStderr();
  CairoFonts fonts("/no/such/font.ttf", "");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot load /no/such/font.ttf"), std::string::npos) << log;
  for (const bool bold : {false, true}) {
    TextStyle style;
    style.size = 20;
    style.bold = bold;
    const TextLayout& text = fonts.layout("Kestrove", style, 0);
    EXPECT_GT(text.width, 40) << bold;
    EXPECT_GT(text.lineHeight, 15) << bold;
  }
}

TEST(Fonts, TheContentCheckRefusesFontsThatCannotDrawText) {
  const test::TempDir temp;  // a folder of its own: tests may run side by side
  const auto& dir = temp.path();
  std::ofstream(dir / "empty.ttf").close();
  std::ofstream(dir / "garbage.ttf") << std::string(4096, 'x');
  EXPECT_EQ(fontFileProblem(kFont), std::nullopt);
  EXPECT_NE(fontFileProblem((dir / "empty.ttf").string()), std::nullopt);
  EXPECT_NE(fontFileProblem((dir / "garbage.ttf").string()), std::nullopt);
  EXPECT_NE(fontFileProblem((dir / "missing.ttf").string()), std::nullopt);
}

}  // namespace
}  // namespace kestrove

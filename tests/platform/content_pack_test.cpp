// The content pack gives back exactly the library the loader read from the JSON, and a
// damaged pack is refused with a ContentError, never read as something else.
#include "platform/content/content_pack.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "platform/content/loader.h"

namespace kestrove {
namespace {

const std::filesystem::path kContent = std::filesystem::path(KESTROVE_SOURCE_DIR) / "content";

TEST(ContentPack, TheGamesContentComesBackAsLoaded) {
  const Library loaded = loadContentDir(kContent);
  const std::string pack = packLibrary(loaded, kContent);
  const Library unpacked = unpackLibrary(pack, "/elsewhere");
  // The same layout written again from what was read: every field came back.
  EXPECT_EQ(packLibrary(unpacked, "/elsewhere"), pack);
  EXPECT_EQ(unpacked.symbols.size(), loaded.symbols.size());
  EXPECT_EQ(unpacked.mainSymbol, loaded.mainSymbol);
  // Asset paths follow the folder the pack is read from.
  EXPECT_EQ(unpacked.fontRegular, "/elsewhere/fonts/DejaVuSans.ttf");
  EXPECT_EQ(unpacked.sounds.at("Button"), "/elsewhere/sounds/button.wav");
}

TEST(ContentPack, NumbersComeBackBitForBit) {
  Library library;
  Symbol symbol;
  symbol.name = "Numbers";
  Keyframe keyframe;
  for (const double v : {0.0, -0.0, 1.0, -32768.0, 32768.0, 0.25, 2.57, -1234567.89, 0.1 + 0.2,
                         1e-300, 3e9, 5e300}) {
    Shape shape;
    shape.alpha = v;
    keyframe.shapes.push_back(shape);
  }
  symbol.layers.push_back({"art", {keyframe}});
  library.symbols["Numbers"] = symbol;
  const Library back = unpackLibrary(packLibrary(library, "/c"), "/c");
  const auto& want = library.symbols.at("Numbers").layers[0].keyframes[0].shapes;
  const auto& got = back.symbols.at("Numbers").layers[0].keyframes[0].shapes;
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint64_t>(got[i].alpha), std::bit_cast<uint64_t>(want[i].alpha)) << i;
}

TEST(ContentPack, ADamagedPackIsRefused) {
  Library library = loadContentDir(kContent);
  const std::string pack = packLibrary(library, kContent);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string flipped = pack;
  flipped[flipped.size() / 2] ^= 0x10;
  const std::vector<Case> cases = {
      {"empty", ""},
      {"cut short", pack.substr(0, pack.size() / 2)},
      {"one byte changed", flipped},
      {"bytes added", pack + "x"},
      {"another format", "KESTROVE-PACK-0\n" + pack.substr(16)},
  };
  for (const Case& c : cases) {
    try {
      unpackLibrary(c.bytes, kContent, "page/content.pack");
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "page/content.pack") << c.what;
    }
  }
}

}  // namespace
}  // namespace kestrove

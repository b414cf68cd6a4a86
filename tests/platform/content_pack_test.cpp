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

// Shapes are packed as the numbers they were written with only where the loader's outline
// of those numbers gives back their exact path; any other path comes back point for point.
TEST(ContentPack, ShapesComeBackPointForPoint) {
  using Op = PathSegment::Op;
  auto shape = [](Shape::Kind kind, std::vector<PathSegment> path) {
    Shape s;
    s.kind = kind;
    s.path = std::move(path);
    s.bounds = {-1, -2, 3, 4};
    return s;
  };
  const std::vector<Shape> shapes = {
      shape(Shape::Kind::Ellipse, {{Op::Move, {2.5, 0}, {}, {}}, {Op::Close, {2.5, 0}, {}, {}}}),
      shape(Shape::Kind::Rect, {{Op::Move, {0.1 + 0.2, -0.0}, {}, {}},
                                {Op::Line, {1, 1}, {7, 8}, {}},
                                {Op::Cubic, {3, 1}, {1.0 / 3, 2}, {1e300, -4}}}),
      shape(Shape::Kind::Polygon, {{Op::Move, {1, 1}, {}, {}}, {Op::Line, {2, 2}, {}, {}}}),
  };
  Library library;
  Symbol symbol;
  Keyframe keyframe;
  keyframe.shapes = shapes;
  keyframe.shapes.push_back(shapes[1]);  // a repeat
  symbol.layers.push_back({"art", {keyframe}});
  library.symbols["Shapes"] = symbol;
  const Library back = unpackLibrary(packLibrary(library, "/c"), "/c");
  const auto& got = back.symbols.at("Shapes").layers[0].keyframes[0].shapes;
  ASSERT_EQ(got.size(), keyframe.shapes.size());
  auto bits = [](double v) {
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  for (size_t i = 0; i < got.size(); ++i) {
    const Shape& want = keyframe.shapes[i];
    EXPECT_EQ(got[i].kind, want.kind) << i;
    EXPECT_EQ(bits(got[i].bounds.h), bits(want.bounds.h)) << i;
    ASSERT_EQ(got[i].path.size(), want.path.size()) << i;
    for (size_t j = 0; j < want.path.size(); ++j) {
      const PathSegment &g = got[i].path[j], &w = want.path[j];
      EXPECT_EQ(g.op, w.op) << i << "/" << j;
      for (const auto& [a, b] : {std::pair{g.p, w.p}, {g.c1, w.c1}, {g.c2, w.c2}})
        EXPECT_TRUE(bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y)) << i << "/" << j;
    }
  }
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

// The game's content in two parts: Level 1's symbols and the rest.
std::vector<PackPart> twoParts(const Library& library) {
  std::vector<PackPart> parts = {{"shell.json", {}}, {"level1.json", {}}};
  for (const auto& [name, symbol] : library.symbols)
    parts[name.starts_with("L1") ? 1 : 0].symbols.push_back(name);
  return parts;
}

TEST(ContentPack, APartIsReadWhenOneOfItsSymbolsIsFirstAskedFor) {
  const Library loaded = loadContentDir(kContent);
  const auto parts = twoParts(loaded);
  const std::string pack = packLibrary(loaded, kContent, parts);
  const Library opened = openLibrary(pack, "/elsewhere");
  ASSERT_TRUE(opened.deferred);
  EXPECT_TRUE(opened.symbols.empty());
  EXPECT_EQ(opened.fontRegular, "/elsewhere/fonts/DejaVuSans.ttf");
  // A name no part holds reads nothing; the main symbol reads the shell's part only.
  EXPECT_EQ(opened.find("NoSuchSymbol"), nullptr);
  ASSERT_NE(opened.find(opened.mainSymbol), nullptr);
  EXPECT_EQ(opened.find(opened.mainSymbol)->name, opened.mainSymbol);
  EXPECT_TRUE(opened.deferred->readNext());  // Level 1's part, still packed until now
  EXPECT_FALSE(opened.deferred->readNext());
  // Every symbol came back as loaded: written again, the same pack.
  Library back = unpackLibrary(pack, "/elsewhere");
  back.symbols.clear();
  for (const auto& [name, symbol] : loaded.symbols) {
    const Symbol* found = opened.find(name);
    ASSERT_NE(found, nullptr) << name;
    back.symbols.emplace(name, *found);
  }
  EXPECT_EQ(packLibrary(back, "/elsewhere", parts), pack);
}

TEST(ContentPack, ADamagedPartIsNamed) {
  const Library loaded = loadContentDir(kContent);
  std::string pack = packLibrary(loaded, kContent, twoParts(loaded));
  pack[pack.size() - 100] ^= 0x20;  // in the last part, Level 1's
  for (const bool lazily : {false, true}) {
    try {
      lazily ? openLibrary(pack, kContent, "page/content.pack")
             : unpackLibrary(pack, kContent, "page/content.pack");
      ADD_FAILURE() << "read without complaint";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "page/content.pack");
      EXPECT_NE(e.reason().find("the part level1.json: the content pack is damaged"),
                std::string::npos)
          << e.reason();
    }
  }
}

// As the page has it: Level 1's part in the later file.
std::vector<PackPart> laterLevel(const Library& library) {
  auto parts = twoParts(library);
  parts[1].later = true;
  return parts;
}

// The symbol's part, from the ContentError that asking for it before its file is in throws.
std::string tooEarly(const Library& library, const std::string& name) {
  try {
    library.find(name);
  } catch (const ContentError& e) {
    return e.file() + ": " + e.reason();
  }
  return "found";
}

TEST(ContentPack, TheLaterPartsAreReadOnceTheirFileIsAttached) {
  const Library loaded = loadContentDir(kContent);
  const auto parts = laterLevel(loaded);
  const PackFiles files = packLibraryFiles(loaded, kContent, parts);
  const std::string& level1Symbol = parts[1].symbols.front();
  const Library opened = openLibrary(files.head, "/elsewhere", "page/content.pack");
  // The head alone: the shell's part reads, Level 1's is not there to read.
  ASSERT_NE(opened.find(opened.mainSymbol), nullptr);
  EXPECT_FALSE(opened.deferred->readNext());
  EXPECT_NE(tooEarly(opened, level1Symbol)
                .find("page/content.pack: the symbol \"" + level1Symbol +
                      "\" of the part level1.json is needed before"),
            std::string::npos);
  EXPECT_THROW(unpackLibrary(files.head, "/elsewhere"), ContentError);

  attachLaterParts(opened, files.later, "page/levels.pack");
  EXPECT_TRUE(opened.deferred->readNext());
  EXPECT_FALSE(opened.deferred->readNext());
  EXPECT_THROW(attachLaterParts(opened, files.later, "page/levels.pack"), std::logic_error);
  // Every symbol came back as loaded: written again, the same two files.
  Library back = opened;
  back.deferred.reset();
  for (const auto& [name, symbol] : loaded.symbols) {
    const Symbol* found = opened.find(name);
    ASSERT_NE(found, nullptr) << name;
    back.symbols.emplace(name, *found);
  }
  const PackFiles again = packLibraryFiles(back, "/elsewhere", parts);
  EXPECT_EQ(again.head, files.head);
  EXPECT_EQ(again.later, files.later);
}

TEST(ContentPack, ALaterFileThatDoesNotReadIsRefusedAndLeavesTheLibraryAsItWas) {
  const Library loaded = loadContentDir(kContent);
  const auto parts = laterLevel(loaded);
  const PackFiles files = packLibraryFiles(loaded, kContent, parts);
  const std::string& level1Symbol = parts[1].symbols.front();
  Library changed = loaded;
  ++changed.symbols.at(level1Symbol).frameCount;
  std::string flipped = files.later;
  flipped[flipped.size() - 100] ^= 0x20;
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", "", "not a content pack of this version"},
      {"the head", files.head, "not a content pack of this version"},
      {"cut short", files.later.substr(0, files.later.size() / 2),
       "the part level1.json: the content pack is cut short"},
      {"one byte changed", flipped, "the part level1.json: the content pack is damaged"},
      {"bytes added", files.later + "x", "the content pack has bytes left over"},
      {"of another build", packLibraryFiles(changed, kContent, parts).later,
       "the later file of another build"},
  };
  for (const Case& c : cases) {
    const Library opened = openLibrary(files.head, kContent, "page/content.pack");
    try {
      attachLaterParts(opened, c.bytes, "page/levels.pack");
      ADD_FAILURE() << c.what << ": attached without complaint";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "page/levels.pack") << c.what;
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.reason();
    }
    EXPECT_NE(tooEarly(opened, level1Symbol), "found") << c.what;
    attachLaterParts(opened, files.later, "page/levels.pack");
    EXPECT_NE(opened.find(level1Symbol), nullptr) << c.what;
  }
}

TEST(ContentPack, EverySymbolIsInExactlyOnePart) {
  Library library;
  library.symbols["A"].name = "A";
  library.symbols["B"].name = "B";
  const std::vector<std::vector<PackPart>> wrong = {
      {{"one", {"A"}}},                       // B in none
      {{"one", {"A", "B"}}, {"two", {"B"}}},  // B in two
      {{"one", {"A", "B", "C"}}},             // C is no symbol
  };
  for (const auto& parts : wrong)
    EXPECT_THROW(packLibrary(library, "/c", parts), std::invalid_argument)
        << parts[0].symbols.size();
  const Library back =
      unpackLibrary(packLibrary(library, "/c", {{"one", {"B"}}, {"two", {"A"}}}), "/c");
  EXPECT_EQ(back.symbols.size(), 2u);
  // A later part needs a file of its own.
  EXPECT_THROW(packLibrary(library, "/c", {{"one", {"B"}}, {"two", {"A"}, true}}),
               std::invalid_argument);
}

}  // namespace
}  // namespace kestrove

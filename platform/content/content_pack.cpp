#include "platform/content/content_pack.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/content/loader.h"

namespace kestrove {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the model or this layout changes.
constexpr std::string_view kMagic = "KESTROVE-PACK-5\n";

// The pack is four streams, each of one kind of bytes, which compress far better apart:
// the structure (counts, flags, kinds, texts, each number's form), the numbers that are
// small whole ones, those in hundredths, and those kept whole as eight bytes.
enum Stream { kStructure, kWholes, kHundredths, kReals, kStreams };

// Every field goes through one io() per type, used both ways, so the two directions can
// never disagree about the layout.
struct Writer {
  static constexpr bool reading = false;
  std::string streams[kStreams];
  void raw(const void* p, size_t n, Stream s = kStructure) {
    streams[s].append(static_cast<const char*>(p), n);
  }
};

struct Reader {
  static constexpr bool reading = true;
  const std::string& file;
  std::string_view streams[kStreams];
  size_t at[kStreams] = {};
  [[noreturn]] void fail(const std::string& why) const {
    throw ContentError(file, "", why + " (rebuild the page from the content's JSON)");
  }
  void need(size_t n, Stream s = kStructure) const {
    if (streams[s].size() - at[s] < n) fail("the content pack is cut short");
  }
  void raw(void* p, size_t n, Stream s = kStructure) {
    need(n, s);
    std::memcpy(p, streams[s].data() + at[s], n);
    at[s] += n;
  }
  bool done() const {
    for (int s = 0; s < kStreams; ++s)
      if (at[s] != streams[s].size()) return false;
    return true;
  }
};

template <typename A, typename T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void io(A& a, T& v) { a.raw(&v, sizeof v); }

// Content numbers are mostly whole or have two decimals: those take a tag and a 16- or
// 32-bit integer, anything else a tag and its eight bytes. Each form reads back exactly.
enum class NumberForm : uint8_t { Whole16, Hundredths32, Raw };

NumberForm formOf(double v, int32_t& scaled) {
  if (std::signbit(v) && v == 0) return NumberForm::Raw;  // -0 stays -0
  if (v >= -32768 && v <= 32767 && v == std::trunc(v)) {
    scaled = static_cast<int32_t>(v);
    return NumberForm::Whole16;
  }
  if (std::abs(v) < 2e7) {
    scaled = static_cast<int32_t>(std::lround(v * 100));
    if (static_cast<double>(scaled) / 100 == v) return NumberForm::Hundredths32;
  }
  return NumberForm::Raw;
}

template <typename A>
void io(A& a, double& v) {
  int32_t scaled = 0;
  NumberForm form = A::reading ? NumberForm::Raw : formOf(v, scaled);
  a.raw(&form, 1);
  if (form == NumberForm::Whole16) {
    auto whole = static_cast<int16_t>(scaled);
    a.raw(&whole, sizeof whole, kWholes);
    v = whole;
  } else if (form == NumberForm::Hundredths32) {
    a.raw(&scaled, sizeof scaled, kHundredths);
    v = static_cast<double>(scaled) / 100;
  } else if (form == NumberForm::Raw) {
    a.raw(&v, sizeof v, kReals);
  } else if constexpr (A::reading) {
    a.fail("the content pack is damaged");
  }
}

template <typename A>
void io(A& a, bool& v) {
  uint8_t b = v ? 1 : 0;
  a.raw(&b, 1);
  if constexpr (A::reading) {
    if (b > 1) a.fail("the content pack is damaged");
    v = b == 1;
  }
}

// A count, checked against what is left (every element takes at least one byte).
template <typename A>
uint32_t count(A& a, size_t n) {
  auto c = static_cast<uint32_t>(n);
  a.raw(&c, sizeof c);
  if constexpr (A::reading) a.need(c);
  return c;
}

template <typename A>
void io(A& a, std::string& s) {
  s.resize(count(a, s.size()));
  a.raw(s.data(), s.size());
}

template <typename A, typename T>
void io(A& a, std::vector<T>& v) {
  v.resize(count(a, v.size()));
  for (T& e : v) io(a, e);
}

template <typename A, typename T>
void io(A& a, std::optional<T>& o) {
  bool has = o.has_value();
  io(a, has);
  if (has && !o) o.emplace();
  if (has) io(a, *o);
}

template <typename A, typename V>
void io(A& a, std::map<std::string, V, std::less<>>& m) {
  const uint32_t n = count(a, m.size());
  if constexpr (A::reading) {
    for (uint32_t i = 0; i < n; ++i) {
      std::string key;
      io(a, key);
      io(a, m[key]);
    }
  } else {
    for (auto& [key, value] : m) {
      std::string k = key;
      io(a, k);
      io(a, value);
    }
  }
}

template <typename A, typename... T>
void fields(A& a, T&... v) {
  (io(a, v), ...);
}

template <typename A>
void io(A& a, Point& v) {
  fields(a, v.x, v.y);
}
template <typename A>
void io(A& a, Rect& v) {
  fields(a, v.x, v.y, v.w, v.h);
}
template <typename A>
void io(A& a, Color& v) {
  fields(a, v.r, v.g, v.b, v.a);
}
template <typename A>
void io(A& a, GradientStop& v) {
  fields(a, v.offset, v.color);
}
template <typename A>
void io(A& a, Fill& v) {
  fields(a, v.kind, v.color, v.stops, v.from, v.to, v.center, v.radius);
}
template <typename A>
void io(A& a, Stroke& v) {
  fields(a, v.color, v.width);
}
template <typename A>
void io(A& a, PathSegment& v) {
  fields(a, v.op, v.p, v.c1, v.c2);
}
template <typename A>
void io(A& a, TextStyle& v) {
  fields(a, v.size, v.color, v.align, v.bold);
}
template <typename A>
void io(A& a, Shape& v) {
  fields(a, v.kind, v.path, v.bounds, v.fill, v.stroke, v.alpha, v.hitZone, v.text, v.textStyle);
}
template <typename A>
void io(A& a, Placement& v) {
  fields(a, v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha);
}
template <typename A>
void io(A& a, InstanceRef& v) {
  fields(a, v.symbol, v.name, v.placement, v.tween, v.mask);
}
template <typename A>
void io(A& a, TextFieldRef& v) {
  fields(a, v.name, v.box, v.style, v.text);
}
template <typename A>
void io(A& a, Keyframe& v) {
  fields(a, v.frame, v.lastFrame, v.spanStart, v.shapes, v.instance, v.textField);
}
template <typename A>
void io(A& a, Layer& v) {
  fields(a, v.name, v.keyframes);
}
template <typename A>
void io(A& a, FrameLabel& v) {
  fields(a, v.name, v.frame);
}
template <typename A>
void io(A& a, Symbol& v) {
  fields(a, v.name, v.frameCount, v.labels, v.layers, v.playsByItself);
}
template <typename A>
void io(A& a, StageInfo& v) {
  fields(a, v.width, v.height, v.fps, v.background);
}
template <typename A>
void io(A& a, Library& v) {
  fields(a, v.stage, v.mainSymbol, v.symbols, v.sounds, v.fontRegular, v.fontBold);
}

// FNV-1a over the body: a pack damaged on its way is refused before anything is built from it.
uint64_t checksum(std::string_view body) {
  uint64_t h = 1469598103934665603ull;
  for (const char c : body) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Asset paths: relative in the pack, under the content folder in the library.
template <typename Fn>
void forEachAssetPath(Library& library, Fn&& fn) {
  fn(library.fontRegular);
  fn(library.fontBold);
  for (auto& [linkage, file] : library.sounds) fn(file);
}

}  // namespace

std::string packLibrary(const Library& library, const fs::path& contentDir) {
  Library copy = library;
  forEachAssetPath(copy, [&](std::string& path) {
    if (!path.empty()) path = fs::path(path).lexically_relative(contentDir).generic_string();
  });
  Writer w;
  io(w, copy);
  std::string pack(kMagic);
  for (const std::string& stream : w.streams) {
    const auto size = static_cast<uint64_t>(stream.size());
    pack.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  for (const std::string& stream : w.streams) pack += stream;
  const uint64_t sum = checksum(std::string_view(pack).substr(kMagic.size()));
  pack.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  return pack;
}

Library unpackLibrary(std::string_view bytes, const fs::path& contentDir, const std::string& file) {
  Reader r{file, {}};
  uint64_t sum = 0, sizes[kStreams] = {};
  const size_t header = kMagic.size() + sizeof sizes;
  if (bytes.size() < header + sizeof sum || bytes.substr(0, kMagic.size()) != kMagic)
    r.fail("not a content pack of this version");
  std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
  const std::string_view body = bytes.substr(kMagic.size(), bytes.size() - kMagic.size() - 8);
  if (checksum(body) != sum) r.fail("the content pack is damaged");
  std::memcpy(sizes, body.data(), sizeof sizes);
  size_t at = sizeof sizes;
  for (int s = 0; s < kStreams; ++s) {
    if (sizes[s] > body.size() - at) r.fail("the content pack is cut short");
    r.streams[s] = body.substr(at, sizes[s]);
    at += sizes[s];
  }
  if (at != body.size()) r.fail("the content pack has bytes left over");
  Library library;
  io(r, library);
  if (!r.done()) r.fail("the content pack has bytes left over");
  forEachAssetPath(library, [&](std::string& path) {
    if (!path.empty()) path = (contentDir / path).string();
  });
  return library;
}

}  // namespace kestrove

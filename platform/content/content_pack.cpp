#include "platform/content/content_pack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "platform/content/loader.h"
#include "platform/content/path_data.h"
#include "platform/content/shape_reader.h"

namespace kestrove {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the model or this layout changes.
constexpr std::string_view kMagic = "KESTROVE-PACK-9\n";
constexpr std::string_view kLaterMagic = "KESTROVE-LATER9\n";

// The pack is four streams, each of one kind of bytes, which compress far better apart:
// the structure (counts, flags, kinds, texts, each number's form), the numbers that are
// small whole ones, those in hundredths, and those kept whole as eight bytes.
enum Stream { kStructure, kWholes, kHundredths, kReals, kStreams };

// Every field goes through one io() per type, used both ways, so the two directions can
// never disagree about the layout. Texts and shapes are written once: a repeat is written as
// how far back in the ones written so far it was first (repeats are mostly near), and a new
// one as 0 followed by its contents.
struct Writer {
  static constexpr bool reading = false;
  std::string streams[kStreams];
  // Null while a shape is written only to be compared with the ones already written.
  std::map<std::string, uint32_t, std::less<>>* texts = nullptr;
  std::map<std::string, uint32_t, std::less<>> shapes;
  std::vector<double> numbers;
  void raw(const void* p, size_t n, Stream s = kStructure) {
    streams[s].append(static_cast<const char*>(p), n);
  }
  std::string joined() const {
    std::string all;
    for (const std::string& stream : streams) all += std::to_string(stream.size()) + ':' + stream;
    return all;
  }
};

// One section of a pack: its four streams.
struct Section {
  std::string_view streams[kStreams];
};

struct Reader {
  static constexpr bool reading = true;
  Reader(std::string_view file, std::string_view part, const Section& section = {})
      : file(file), part(part) {
    std::copy(std::begin(section.streams), std::end(section.streams), streams);
  }
  std::string_view file, part;  // named in errors
  std::string_view streams[kStreams];
  size_t at[kStreams] = {};
  std::vector<std::string_view> texts;  // where each was first, in the pack's own bytes
  std::vector<const Shape*> shapes;     // each where it was read first
  std::vector<double> numbers;          // a shape's numbers as written
  [[noreturn]] void fail(const std::string& why) const {
    const std::string where = part.empty() ? "" : "the part " + std::string(part) + ": ";
    throw ContentError(std::string(file), "",
                       where + why + " (rebuild the page from the content's JSON)");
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

// Counts, indices and whole numbers in seven-bit groups, the last group's top bit clear.
template <typename A>
uint64_t varint(A& a, uint64_t v) {
  if constexpr (A::reading) {
    v = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      a.raw(&b, 1);
      if (shift > 63) a.fail("the content pack is damaged");
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
  } else {
    for (uint64_t left = v;; left >>= 7) {
      auto b = static_cast<uint8_t>((left & 0x7f) | (left > 0x7f ? 0x80 : 0));
      a.raw(&b, 1);
      if (left <= 0x7f) return v;
    }
  }
}

template <typename A, typename T>
requires std::is_integral_v<T>
void io(A& a, T& v) {
  using U = std::make_unsigned_t<T>;
  const auto u = static_cast<uint64_t>(static_cast<U>(v));
  // Signed numbers zigzagged, so that small negative ones stay short.
  const uint64_t written = std::is_signed_v<T> ? (u << 1) ^ (v < 0 ? ~uint64_t{0} : 0) : u;
  const uint64_t read = varint(a, written);
  if constexpr (A::reading) {
    const uint64_t back = std::is_signed_v<T> ? (read >> 1) ^ (~(read & 1) + 1) : read;
    v = static_cast<T>(static_cast<U>(back));
  }
}

template <typename A, typename T>
requires std::is_enum_v<T>
void io(A& a, T& v) {
  auto b = static_cast<uint8_t>(v);
  a.raw(&b, 1);
  v = static_cast<T>(b);
}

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
  const uint64_t c = varint(a, n);
  if constexpr (A::reading) a.need(c);
  return static_cast<uint32_t>(c);
}

void literal(Writer& w, const std::string& s) {
  count(w, s.size());
  w.raw(s.data(), s.size());
}

// How far back among the `known` ones so far a text or shape read was first; 0 if it is new
// (its contents follow).
uint64_t readBack(Reader& r, size_t known) {
  const uint64_t back = varint(r, 0);
  if (back > known) r.fail("the content pack is damaged");
  return back;
}

// Written as how far back it was first; true if it is new (write its contents then).
bool writeNew(Writer& w, std::map<std::string, uint32_t, std::less<>>& table, std::string key) {
  const auto [at, fresh] = table.try_emplace(std::move(key), static_cast<uint32_t>(table.size()));
  varint(w, fresh ? 0 : table.size() - at->second);
  return fresh;
}

template <typename A>
void io(A& a, std::string& s) {
  if constexpr (A::reading) {
    if (const uint64_t back = readBack(a, a.texts.size())) {
      s = a.texts[a.texts.size() - back];
    } else {
      const size_t n = count(a, 0);
      s.assign(a.streams[kStructure].substr(a.at[kStructure], n));
      a.texts.push_back(a.streams[kStructure].substr(a.at[kStructure], n));
      a.at[kStructure] += n;
    }
  } else if (!a.texts || writeNew(a, *a.texts, s)) {
    literal(a, s);
  }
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
// Colours as written are whole 255ths of each channel: a byte each, flagged; others in full.
bool isByte(double v) {
  return v >= 0 && v <= 1 && !std::signbit(v) && std::lround(v * 255) / 255.0 == v;
}

template <typename A>
void io(A& a, Color& v) {
  bool bytes = A::reading || (isByte(v.r) && isByte(v.g) && isByte(v.b) && isByte(v.a));
  io(a, bytes);
  if (!bytes) return fields(a, v.r, v.g, v.b, v.a);
  for (double* channel : {&v.r, &v.g, &v.b, &v.a}) {
    auto b = static_cast<uint8_t>(std::lround(*channel * 255));
    a.raw(&b, 1, kWholes);
    *channel = b / 255.0;
  }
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
// A number's bits: -0 and 0 differ (std::bit_cast is missing from the web build's libc++).
uint64_t bitsOf(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

bool isOrigin(Point p) { return bitsOf(p.x) == 0 && bitsOf(p.y) == 0; }

// The op and the points it uses; a segment whose unused points are not the origin (as the
// loader leaves them) is flagged and keeps them all.
constexpr uint8_t kAllPoints = 0x80;

template <typename A>
void io(A& a, PathSegment& v) {
  auto op = static_cast<uint8_t>(v.op);
  const bool cubic = v.op == PathSegment::Op::Cubic;
  if (!A::reading && !cubic && !(isOrigin(v.c1) && isOrigin(v.c2))) op |= kAllPoints;
  a.raw(&op, 1);
  if constexpr (A::reading) {
    if ((op & ~kAllPoints) > static_cast<uint8_t>(PathSegment::Op::Close))
      a.fail("the content pack is damaged");
    v.op = static_cast<PathSegment::Op>(op & ~kAllPoints);
  }
  io(a, v.p);
  if (v.op == PathSegment::Op::Cubic || (op & kAllPoints)) fields(a, v.c1, v.c2);
}

bool samePoint(Point a, Point b) {
  return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y);
}

bool samePath(const std::vector<PathSegment>& a, const std::vector<PathSegment>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].op != b[i].op || !samePoint(a[i].p, b[i].p) || !samePoint(a[i].c1, b[i].c1) ||
        !samePoint(a[i].c2, b[i].c2))
      return false;
  return true;
}

// `v`, recovered by arithmetic from the outline, as the shortest decimal near it: the number
// the author most likely wrote (a decimal's nearest double is a whole number over a power
// of ten, correctly rounded).
double shortestDecimal(double v) {
  double scale = 1;
  for (int digits = 0; digits <= 6; ++digits, scale *= 10) {
    const double candidate = std::round(v * scale) / scale;
    if (std::abs(candidate - v) <= 1e-9 * std::max(1.0, std::abs(v))) return candidate;
  }
  return v;
}

// A rect, ellipse, polygon or line as the numbers it was written with, if the loader's own
// outline of them gives back exactly its path and bounds.
std::optional<std::vector<double>> authoredNumbers(const Shape& s) {
  using Kind = Shape::Kind;
  const auto& p = s.path;
  std::vector<double> n;
  if (s.kind == Kind::Rect && !p.empty()) {
    n = {s.bounds.x, s.bounds.y, s.bounds.w, s.bounds.h, p.size() > 5 ? p[0].p.x - s.bounds.x : 0};
  } else if (s.kind == Kind::Ellipse && p.size() == 6) {
    n = {p[1].p.x, p[0].p.y, p[0].p.x - p[1].p.x, p[1].p.y - p[0].p.y};
  } else if (s.kind == Kind::Polygon || s.kind == Kind::Line) {
    for (const PathSegment& segment : p)
      if (segment.op != PathSegment::Op::Close) n.insert(n.end(), {segment.p.x, segment.p.y});
  } else {
    return std::nullopt;
  }
  auto rebuilds = [&](const std::vector<double>& numbers) {
    const auto outline = authoredOutline(s.kind, numbers);
    const Rect b = outlineBounds(outline);
    return samePath(outline, p) && samePoint({b.x, b.y}, {s.bounds.x, s.bounds.y}) &&
           samePoint({b.w, b.h}, {s.bounds.w, s.bounds.h});
  };
  std::vector<double> tidy = n;
  for (double& v : tidy) v = shortestDecimal(v);
  if (rebuilds(tidy)) return tidy;
  if (rebuilds(n)) return n;
  return std::nullopt;
}

template <typename A>
void io(A& a, TextStyle& v) {
  fields(a, v.size, v.color, v.align, v.bold);
}
template <typename A>
void shapeFields(A& a, Shape& v) {
  io(a, v.kind);
  // Read into one buffer kept for every shape: an allocation per shape costs the page.
  std::vector<double>& numbers = a.numbers;
  bool authored = false;
  if constexpr (!A::reading) {
    auto found = authoredNumbers(v);
    authored = found.has_value();
    if (found) numbers = std::move(*found);
  }
  io(a, authored);
  if (!authored) {
    fields(a, v.path, v.bounds);
  } else {
    io(a, numbers);
    if constexpr (A::reading) {
      const size_t n = numbers.size();
      const bool polyline = v.kind == Shape::Kind::Polygon || v.kind == Shape::Kind::Line;
      if (polyline ? n % 2 != 0
                   : !(v.kind == Shape::Kind::Rect && n == 5) &&
                         !(v.kind == Shape::Kind::Ellipse && n == 4))
        a.fail("the content pack is damaged");
      v.path = authoredOutline(v.kind, numbers);
      v.bounds = outlineBounds(v.path);
    }
  }
  fields(a, v.fill, v.stroke, v.alpha, v.hitZone, v.text, v.textStyle);
}

template <typename A>
void io(A& a, Shape& v) {
  if constexpr (A::reading) {
    // A shape stays where it was read (every vector is sized before its elements are read).
    if (const uint64_t back = readBack(a, a.shapes.size())) {
      v = *a.shapes[a.shapes.size() - back];
    } else {
      shapeFields(a, v);
      a.shapes.push_back(&v);
    }
  } else {
    Writer one;
    shapeFields(one, v);
    if (writeNew(a, a.shapes, one.joined())) shapeFields(a, v);
  }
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
  fields(a, v.name, v.frameCount, v.labels, v.layers, v.playsByItself, v.playsOnce);
}
template <typename A>
void io(A& a, StageInfo& v) {
  fields(a, v.width, v.height, v.fps, v.background);
}
template <typename A>
void io(A& a, Library& v) {
  fields(a, v.stage, v.mainSymbol, v.symbols, v.sounds, v.fontRegular, v.fontBold);
}

template <typename A>
void io(A& a, PackPart& v) {
  fields(a, v.name, v.symbols, v.later);
}

// What a pack says before its parts: the stage, the main symbol, the assets and the parts'
// names and symbols, and the checksum of its later file (so that a later file of another
// build is known for one).
struct Head {
  StageInfo stage;
  std::string mainSymbol;
  std::map<std::string, std::string, std::less<>> sounds;
  std::string fontRegular, fontBold;
  std::vector<PackPart> parts;
  uint64_t laterSum = 0;
};

template <typename A>
void io(A& a, Head& v) {
  fields(a, v.stage, v.mainSymbol, v.sounds, v.fontRegular, v.fontBold, v.parts, v.laterSum);
}

// A part's body: its symbols in the order the head names them, each read in place.
struct PartSymbols {
  const std::vector<std::string>& names;
  std::map<std::string, Symbol, std::less<>>& symbols;
};

template <typename A>
void io(A& a, PartSymbols& v) {
  for (const std::string& name : v.names) {
    io(a, A::reading ? v.symbols[name] : v.symbols.at(name));
  }
}

// FNV-1a taken eight bytes at a time: a pack damaged on its way is refused before anything
// is built from it (every part is checked at start, so the check must be quick). Each step
// maps the sum so far one to one, so any one word changed always changes the result.
uint64_t checksum(std::string_view bytes) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 1469598103934665603ull;
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    h = (h ^ word) * kPrime;
  }
  for (; at < bytes.size(); ++at) h = (h ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  return h;
}

// A section is its streams' sizes, the streams and a checksum of both. `known` are texts
// both sides know already (a part's symbol names, from the head).
template <typename T>
std::string section(T& value, const std::vector<std::string>& known = {}) {
  Writer w;
  std::map<std::string, uint32_t, std::less<>> texts;
  for (const std::string& text : known)
    texts.try_emplace(text, static_cast<uint32_t>(texts.size()));
  w.texts = &texts;
  io(w, value);
  std::string bytes;
  for (const std::string& stream : w.streams) {
    const auto size = static_cast<uint64_t>(stream.size());
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  for (const std::string& stream : w.streams) bytes += stream;
  const uint64_t sum = checksum(bytes);
  bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  return bytes;
}

// The section at `at` of `bytes`, checked; `at` moves past it.
Section readSection(const Reader& errors, std::string_view bytes, size_t& at) {
  uint64_t sizes[kStreams] = {}, sum = 0;
  if (bytes.size() - at < sizeof sizes + sizeof sum) errors.fail("the content pack is cut short");
  std::memcpy(sizes, bytes.data() + at, sizeof sizes);
  uint64_t length = sizeof sizes;
  for (const uint64_t size : sizes) {
    if (size > bytes.size()) errors.fail("the content pack is cut short");
    length += size;
  }
  if (length + sizeof sum > bytes.size() - at) errors.fail("the content pack is cut short");
  std::memcpy(&sum, bytes.data() + at + length, sizeof sum);
  if (checksum(bytes.substr(at, length)) != sum) errors.fail("the content pack is damaged");
  Section s;
  size_t from = at + sizeof sizes;
  for (int i = 0; i < kStreams; ++i) {
    s.streams[i] = bytes.substr(from, sizes[i]);
    from += sizes[i];
  }
  at += length + sizeof sum;
  return s;
}

template <typename T>
void readWhole(Reader& r, T& value) {
  io(r, value);
  if (!r.done()) r.fail("the content pack has bytes left over");
}

// The parts' sections of one file of a pack, after its magic, every one checked; `at` moves
// past them.
void readSections(std::string_view file, std::string_view bytes, size_t& at,
                  const std::vector<PackPart>& parts, bool later,
                  std::vector<std::optional<Section>>& into) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].later == later) into[i] = readSection(Reader(file, parts[i].name), bytes, at);
  if (at != bytes.size()) Reader(file, {}).fail("the content pack has bytes left over");
}

void checkMagic(std::string_view file, std::string_view bytes, std::string_view magic) {
  if (bytes.substr(0, magic.size()) != magic)
    Reader(file, {}).fail("not a content pack of this version");
}

// A pack's head and its parts' sections, every one checked; a later part's section is
// missing until its file is attached.
struct OpenPack {
  std::string file, laterFile;
  Head head;
  std::vector<std::optional<Section>> parts;

  OpenPack(std::string_view bytes, std::string name) : file(std::move(name)) {
    checkMagic(file, bytes, kMagic);
    size_t at = kMagic.size();
    Reader r(file, {}, readSection(Reader(file, {}), bytes, at));
    readWhole(r, head);
    parts.resize(head.parts.size());
    readSections(file, bytes, at, head.parts, false, parts);
  }

  // Takes no section unless every one of `bytes` (which must outlive the pack) reads.
  void attachLater(std::string_view bytes, std::string name) {
    checkMagic(name, bytes, kLaterMagic);
    size_t at = kLaterMagic.size();
    std::vector<std::optional<Section>> later(parts.size());
    readSections(name, bytes, at, head.parts, true, later);
    if (checksum(bytes) != head.laterSum)
      Reader(name, {}).fail("the later file of another build of the content pack");
    for (size_t i = 0; i < parts.size(); ++i)
      if (later[i]) parts[i] = later[i];
    laterFile = std::move(name);
  }

  void readPart(size_t i, std::map<std::string, Symbol, std::less<>>& into) const {
    const PackPart& part = head.parts[i];
    Reader r(part.later ? laterFile : file, part.name, *parts[i]);
    r.texts.assign(part.symbols.begin(), part.symbols.end());
    PartSymbols symbols{part.symbols, into};
    readWhole(r, symbols);
  }
};

// Asset paths: relative in the pack, under the content folder in the library.
template <typename Fn>
void forEachAssetPath(std::string& fontRegular, std::string& fontBold,
                      std::map<std::string, std::string, std::less<>>& sounds, Fn&& fn) {
  fn(fontRegular);
  fn(fontBold);
  for (auto& [linkage, file] : sounds) fn(file);
}

// The library a pack's head describes, without its symbols.
Library libraryOf(const Head& head, const fs::path& contentDir) {
  Library library;
  library.stage = head.stage;
  library.mainSymbol = head.mainSymbol;
  library.sounds = head.sounds;
  library.fontRegular = head.fontRegular;
  library.fontBold = head.fontBold;
  forEachAssetPath(library.fontRegular, library.fontBold, library.sounds, [&](std::string& path) {
    if (!path.empty()) path = (contentDir / path).string();
  });
  return library;
}

// The parts of an open pack, each read the first time one of its symbols is asked for.
class PackedSymbols final : public DeferredSymbols {
 public:
  PackedSymbols(std::string bytes, const std::string& file)
      : bytes_(std::move(bytes)), pack_(bytes_, file), read_(pack_.parts.size(), false) {
    for (size_t i = 0; i < pack_.head.parts.size(); ++i)
      for (const std::string& name : pack_.head.parts[i].symbols) partOf_.emplace(name, i);
  }

  const Symbol* find(std::string_view name) override {
    if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second;
    const auto part = partOf_.find(name);
    if (part == partOf_.end() || read_[part->second]) return nullptr;
    if (!pack_.parts[part->second])
      throw ContentError(pack_.file, "",
                         "the symbol \"" + std::string(name) + "\" of the part " +
                             pack_.head.parts[part->second].name +
                             " is needed before the pack's later file is in");
    read(part->second);
    const auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
  }

  bool readNext() override {
    for (size_t i = 0; i < read_.size(); ++i) {
      if (read_[i] || !pack_.parts[i]) continue;
      read(i);
      return true;
    }
    return false;
  }

  void attachLater(std::string bytes, const std::string& file) {
    if (!pack_.laterFile.empty())
      throw std::logic_error("the later file of " + pack_.file + " is attached already");
    later_ = std::move(bytes);
    pack_.attachLater(later_, file);
  }

  const Head& head() const { return pack_.head; }

 private:
  void read(size_t part) {
    read_[part] = true;  // a part that fails is not tried again

    pack_.readPart(part, symbols_);
  }

  std::string bytes_;  // what pack_'s sections view
  OpenPack pack_;
  std::string later_;  // what the later parts' sections view, once attached
  std::vector<bool> read_;
  std::map<std::string_view, size_t, std::less<>> partOf_;  // names in pack_.head
  std::map<std::string, Symbol, std::less<>> symbols_;
};

}  // namespace

PackFiles packLibraryFiles(const Library& library, const fs::path& contentDir,
                           const std::vector<PackPart>& parts) {
  Head head{library.stage,       library.mainSymbol, library.sounds,
            library.fontRegular, library.fontBold,   parts};
  forEachAssetPath(head.fontRegular, head.fontBold, head.sounds, [&](std::string& path) {
    if (!path.empty()) path = fs::path(path).lexically_relative(contentDir).generic_string();
  });
  if (head.parts.empty()) {
    head.parts.push_back({"library", {}});
    for (const auto& [name, symbol] : library.symbols) head.parts[0].symbols.push_back(name);
  }
  std::set<std::string_view> packed;
  for (const PackPart& part : head.parts)
    for (const std::string& name : part.symbols)
      if (!library.symbols.contains(name) || !packed.insert(name).second)
        throw std::invalid_argument("packLibrary: the part " + part.name +
                                    " names an unknown or repeated symbol \"" + name + "\"");
  if (packed.size() != library.symbols.size())
    throw std::invalid_argument("packLibrary: a symbol of the library is in no part");
  auto symbols = library.symbols;  // io() takes what it writes as it would what it reads
  PackFiles files{std::string(kMagic), std::string(kLaterMagic)};
  std::string parted;  // the head's parts
  for (const PackPart& part : head.parts) {
    PartSymbols body{part.symbols, symbols};
    (part.later ? files.later : parted) += section(body, part.symbols);
  }
  head.laterSum = checksum(files.later);
  files.head += section(head) + parted;
  return files;
}

std::string packLibrary(const Library& library, const fs::path& contentDir,
                        const std::vector<PackPart>& parts) {
  for (const PackPart& part : parts)
    if (part.later)
      throw std::invalid_argument("packLibrary: the part " + part.name +
                                  " is later (packLibraryFiles writes those)");
  return packLibraryFiles(library, contentDir, parts).head;
}

Library unpackLibrary(std::string_view bytes, const fs::path& contentDir, const std::string& file) {
  const OpenPack pack(bytes, file);
  Library library = libraryOf(pack.head, contentDir);
  for (size_t i = 0; i < pack.parts.size(); ++i) {
    if (!pack.parts[i])
      Reader(file, pack.head.parts[i].name).fail("it is in the pack's later file, not read here");
    pack.readPart(i, library.symbols);
  }
  return library;
}

Library openLibrary(std::string bytes, const fs::path& contentDir, const std::string& file) {
  auto packed = std::make_shared<PackedSymbols>(std::move(bytes), file);
  Library library = libraryOf(packed->head(), contentDir);
  library.deferred = std::move(packed);
  return library;
}

void attachLaterParts(const Library& library, std::string bytes, const std::string& file) {
  auto* packed = dynamic_cast<PackedSymbols*>(library.deferred.get());
  if (!packed) throw std::invalid_argument("attachLaterParts: the library is no opened pack");
  packed->attachLater(std::move(bytes), file);
}

}  // namespace kestrove

/*
 * Resolves clip paths against the symbol library and collects a message for each requirement that
 * fails. One walk from the main symbol down serves every path check; the require methods turn its
 * outcome into a bool and recorded problems. A failure does not stop the check, so callers can
 * state many requirements and read the problems at the end. The library is held by reference and
 * must outlive the checker.
 */
#include "platform/content/content_check.h"

#include <algorithm>
#include <charconv>

namespace kestrove {

namespace {

struct Step {
  std::string_view name;
  std::string_view frame;  // after '@': the frame (label or number) of this clip on which the
                           // next step's child is looked for; empty: any frame
};

// Empty parts are dropped, so "a//b" equals "a/b" and an empty path has no steps. The steps view
// the caller's text, which must outlive them.
std::vector<Step> splitPath(std::string_view path) {
  std::vector<Step> steps;
  size_t start = 0;
  while (start <= path.size()) {
    // Without a further '/', find gives npos and min cuts it to the path's end; start then passes
    // the size and the loop stops.
    const size_t end = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    Step s{part, {}};
    if (auto at = part.find('@'); at != std::string_view::npos)
      s = {part.substr(0, at), part.substr(at + 1)};
    steps.push_back(s);
  }
  return steps;
}

// The frame a step names in `sym`: a frame number or a label; 0 when it names none that exists.
int frameOf(const Symbol& sym, std::string_view spec) {
  int n = 0;
  auto [p, ec] = std::from_chars(spec.data(), spec.data() + spec.size(), n);
  // Only text that is a number to its last character counts as one: "2" is frame 2, while "2b" is
  // looked up as a label. A number outside the symbol's frames gives 0 and is not tried as a
  // label.
  if (ec == std::errc() && p == spec.data() + spec.size())
    return n >= 1 && n <= sym.frameCount ? n : 0;
  return sym.frameOfLabel(spec).value_or(0);
}

struct Found {
  bool exists = false;
  const Symbol* symbol = nullptr;  // null for a text field
  std::string problem;
};

// An empty path yields the main symbol itself. For "StartGameMc@2/MainGameMc2" the first step
// searches all frames of the main symbol, then sets frame to 2, so the second searches only
// keyframes that cover frame 2.
Found walkPath(const Library& lib, std::string_view path) {
  Found f;
  f.symbol = lib.find(lib.mainSymbol);
  if (!f.symbol) return {false, nullptr, "the main symbol \"" + lib.mainSymbol + "\" is missing"};
  f.exists = true;
  std::string walked;
  int frame = 0;  // the frame of the current symbol that the previous step named (0: any)
  for (const Step& step : splitPath(path)) {
    if (!f.symbol)
      return {false, nullptr, "\"" + walked + "\" is a text field and has no children"};
    const Symbol& parent = *f.symbol;
    bool found = false;
    const Symbol* next = nullptr;
    for (const Layer& layer : parent.layers) {
      for (const Keyframe& kf : layer.keyframes) {
        // Both ends belong to the span: a keyframe from 3 to 7 is searched for frame 7 and skipped
        // for 8.
        if (frame && (frame < kf.frame || frame > kf.lastFrame)) continue;
        if (kf.instance && kf.instance->name == step.name) {
          found = true;
          next = lib.find(kf.instance->symbol);
        } else if (kf.textField && kf.textField->name == step.name) {
          found = true;
          next = nullptr;
        }
        // The first match in layer order, then keyframe order, decides which symbol the walk
        // enters, even if the name occurs again later.
        if (found) break;
      }
      if (found) break;
    }
    walked += (walked.empty() ? "" : "/") + std::string(step.name);
    if (!found) {
      std::string where = "symbol \"" + parent.name + "\"";
      if (frame) where += " on frame " + std::to_string(frame);
      return {false, nullptr, "no child \"" + std::string(step.name) + "\" in " + where};
    }
    f.symbol = next;
    // A named frame limits only the step right after it.
    frame = 0;
    if (step.frame.empty()) continue;
    // Frame 0 means "any" in the search above, so a failed lookup must end the walk here. This
    // also checks a frame named on the path's last step.
    if (!next || (frame = frameOf(*next, step.frame)) == 0)
      return {false, nullptr,
              "\"" + walked + "\" has no frame or label \"" + std::string(step.frame) + "\""};
  }
  return f;
}

}  // namespace

ContentCheck::ContentCheck(const Library& library) : library_(library) {}

// A path that ends at a text field gives null too, so null alone does not mean that the path is
// missing.
const Symbol* ContentCheck::resolve(std::string_view path) const {
  return walkPath(library_, path).symbol;
}

bool ContentCheck::requireClip(std::string_view path) {
  const Found f = walkPath(library_, path);
  if (!f.exists) fail("\"" + std::string(path) + "\": " + f.problem);
  return f.exists;
}

bool ContentCheck::requireLabels(std::string_view path, const std::vector<std::string>& labels) {
  const Found f = walkPath(library_, path);
  if (!f.exists) {
    fail("\"" + std::string(path) + "\": " + f.problem);
    return false;
  }
  bool ok = true;
  for (const auto& label : labels) {
    // Each missing label gets its own problem. A text field has no labels, so it fails for every
    // one asked.
    if (f.symbol && f.symbol->frameOfLabel(label)) continue;
    fail("\"" + std::string(path) + "\": no label \"" + label + "\"" +
         (f.symbol ? " in symbol \"" + f.symbol->name + "\"" : ""));
    ok = false;
  }
  return ok;
}

bool ContentCheck::requireLabelAt(std::string_view path, std::string_view label, int frame) {
  if (!requireLabels(path, {std::string(label)})) return false;
  // The check above passed, so the symbol and its label both exist and can be dereferenced.
  const Symbol* sym = resolve(path);
  const int at = *sym->frameOfLabel(label);
  if (at == frame) return true;
  fail("\"" + std::string(path) + "\": label \"" + std::string(label) + "\" is on frame " +
       std::to_string(at) + ", expected on frame " + std::to_string(frame));
  return false;
}

bool ContentCheck::requireMinFrames(std::string_view path, int frames) {
  const Found f = walkPath(library_, path);
  if (!f.exists) {
    fail("\"" + std::string(path) + "\": " + f.problem);
    return false;
  }
  // A text field counts as a single frame: it meets a minimum of 1 but not of 2.
  const int have = f.symbol ? f.symbol->frameCount : 1;
  if (have >= frames) return true;
  fail("\"" + std::string(path) + "\": has " + std::to_string(have) + " frames, needs at least " +
       std::to_string(frames));
  return false;
}

bool ContentCheck::requireSymbol(std::string_view symbol) {
  if (library_.find(symbol)) return true;
  fail("no symbol \"" + std::string(symbol) + "\" in the library");
  return false;
}

bool ContentCheck::requireSound(std::string_view linkage) {
  // Only the linkage name is looked up; the sound's file is not opened.
  if (library_.sounds.count(std::string(linkage))) return true;
  fail("no sound \"" + std::string(linkage) + "\" in the library");
  return false;
}

// Repeats are kept, so a path that fails two checks is listed twice.
void ContentCheck::fail(std::string problem) { problems_.push_back(std::move(problem)); }

}  // namespace kestrove

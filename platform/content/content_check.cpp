/*
 * Checks that slash-separated clip paths, labels, frame counts, symbols and sounds exist in a
 * loaded library, and gathers a message for what is missing instead of stopping at the first
 * fault. A path is split into steps and walked down from the main symbol; the walk returns either
 * where it ended or which symbol lacks the next part. The require methods turn that result into a
 * bool and, on failure, a line that starts with the file and the place in it. Those lines collect
 * in one list in the order the checks run, and the answers about tappable area are kept per symbol
 * between calls.
 */
#include "platform/content/content_check.h"

#include <algorithm>
#include <charconv>

#include "platform/content/json_reader.h"

namespace kestrove {

namespace {

// Both views point into the path given to splitPath, so that text must outlive the steps.
struct Step {
  std::string_view name;
  std::string_view frame;  // after '@': the frame (label or number) of this clip on which the
                           // next step's child is looked for; empty: any frame
};

// "StartGameMc@a3/x" gives {StartGameMc, a3} and {x, empty}. Empty parts are dropped, so a
// leading, doubled or trailing slash changes nothing, and an empty path gives no steps and so
// names the main symbol itself.
std::vector<Step> splitPath(std::string_view path) {
  std::vector<Step> steps;
  size_t start = 0;
  while (start <= path.size()) {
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
  // Only a spec that is digits to its end counts as a number: "3a" parses as 3 but stops short, so
  // it is looked up as a label. A number out of range gives 0 and is not tried as a label.
  if (ec == std::errc() && p == spec.data() + spec.size())
    return n >= 1 && n <= sym.frameCount ? n : 0;
  return sym.frameOfLabel(spec).value_or(0);
}

// Three outcomes: a clip (exists, symbol set), a text field (exists, symbol null, `at` its
// parent), or a failure with `problem` and `member` filled in.
struct Found {
  bool exists = false;
  const Symbol* symbol = nullptr;  // null for a text field
  std::string problem;
  // Where the walk stopped: the symbol that lacks what the path names, or that holds the
  // text field it ends at (null: the main symbol is missing); the part of it at fault.
  const Symbol* at = nullptr;
  std::string member;
};

Found walkPath(const Library& lib, std::string_view path) {
  Found f;
  f.symbol = lib.find(lib.mainSymbol);
  if (!f.symbol) {
    return {false, nullptr, "the main symbol \"" + lib.mainSymbol + "\" is missing", nullptr, ""};
  }
  f.exists = true;
  f.at = f.symbol;
  std::string walked;
  int frame = 0;  // the frame of the current symbol that the previous step named (0: any)
  for (const Step& step : splitPath(path)) {
    // Tested on entering a step, so a path may end at a text field but not go through one.
    if (!f.symbol) {
      return {false, nullptr, "\"" + walked + "\" is a text field and has no children", f.at,
              "/layers"};
    }
    const Symbol& parent = *f.symbol;
    bool found = false;
    const Symbol* next = nullptr;
    for (const Layer& layer : parent.layers) {
      for (const Keyframe& kf : layer.keyframes) {
        // A keyframe covers frame to lastFrame inclusive: one spanning 3 to 7 is searched for
        // frame 5 and skipped for frame 8.
        if (frame && (frame < kf.frame || frame > kf.lastFrame)) continue;
        if (kf.instance && kf.instance->name == step.name) {
          found = true;
          next = lib.find(kf.instance->symbol);
        } else if (kf.textField && kf.textField->name == step.name) {
          found = true;
          next = nullptr;
        }
        // The first match in layer order, then keyframe order, wins; a later child of the same
        // name is not considered.
        if (found) break;
      }
      if (found) break;
    }
    walked += (walked.empty() ? "" : "/") + std::string(step.name);
    if (!found) {
      std::string where = "symbol \"" + parent.name + "\"";
      if (frame) where += " on frame " + std::to_string(frame);
      return {false, nullptr, "no child \"" + std::string(step.name) + "\" in " + where, &parent,
              "/layers"};
    }
    f.symbol = next;
    f.at = next ? next : &parent;
    // A frame limits only the step right after it, so it is cleared before this step's own frame,
    // if it has one, is read.
    frame = 0;
    if (step.frame.empty()) continue;
    // The assignment carries the frame into the next step. It also runs on the last step, so a
    // path ending in "@a3" fails when that label does not exist.
    if (!next || (frame = frameOf(*next, step.frame)) == 0) {
      return {false, nullptr,
              "\"" + walked + "\" has no frame or label \"" + std::string(step.frame) + "\"", f.at,
              next ? "/labels" : "/layers"};
    }
  }
  return f;
}

// A shape a pointer can land on: static text by its box, a filled shape or a hit zone by its
// area, a stroked one along its outline.
bool shapeHasArea(const Shape& shape) {
  if (shape.kind == Shape::Kind::Text) return !shape.text.empty();
  const bool across = shape.bounds.w > 0 && shape.bounds.h > 0;
  if (across && (shape.fill.kind != Fill::Kind::None || shape.hitZone)) return true;
  return shape.stroke.present() && (shape.bounds.w > 0 || shape.bounds.h > 0);
}

// A problem's path, as it leads the line's reason.
std::string quotedPath(std::string_view path) { return "\"" + std::string(path) + "\": "; }

}  // namespace

ContentCheck::ContentCheck(const Library& library) : library_(library) {}

const Symbol* ContentCheck::resolve(std::string_view path) const {
  // Null both for a path that fails and for one that ends at a text field; nothing is reported.
  return walkPath(library_, path).symbol;
}

// `member` is appended as it is, so it must bring its own leading slash, as "/layers" does. A
// symbol with no recorded file is reported against the manifest.
void ContentCheck::failAt(const Symbol& symbol, std::string_view member,
                          const std::string& problem) {
  const auto file = library_.symbolFiles.find(symbol.name);
  fail((file != library_.symbolFiles.end() ? file->second : library_.manifestFile) + ": /symbols/" +
       pointerToken(symbol.name) + std::string(member) + ": " + problem);
}

void ContentCheck::failInManifest(std::string_view pointer, const std::string& problem) {
  fail(library_.manifestFile + ": " + std::string(pointer) + ": " + problem);
}

bool ContentCheck::requireClip(std::string_view path) {
  const Found f = walkPath(library_, path);
  if (f.exists) return true;
  // `at` is null only when the main symbol is missing, so there is no symbol to blame and the
  // manifest's entry is named.
  if (f.at) {
    failAt(*f.at, f.member, quotedPath(path) + f.problem);
  } else {
    failInManifest("/main", quotedPath(path) + f.problem);
  }
  return false;
}

bool ContentCheck::requireTappable(std::string_view path) {
  if (!requireClip(path)) return false;
  const Found f = walkPath(library_, path);
  if (!f.symbol) {
    failAt(*f.at, "/layers", quotedPath(path) + "nothing to tap: a text field takes no input");
    return false;
  }
  if (hasArea(*f.symbol)) return true;
  failAt(*f.symbol, "/layers",
         quotedPath(path) + "nothing to tap: symbol \"" + f.symbol->name +
             "\" has no shape with area on any frame");
  return false;
}

// Looks through all frames and nested clips, and remembers the answer by the symbol's address, so
// a clip used in many places is examined once.
bool ContentCheck::hasArea(const Symbol& symbol) {
  if (const auto known = areas_.find(&symbol); known != areas_.end()) return known->second;
  bool area = false;
  for (const Layer& layer : symbol.layers) {
    for (const Keyframe& kf : layer.keyframes) {
      for (const Shape& shape : kf.shapes) area = area || shapeHasArea(shape);
      if (area || !kf.instance) continue;
      const Placement& at = kf.instance->placement;
      // A mask with no width or height hides the whole child, just as a zero scale flattens it, so
      // neither lets the child's shapes count.
      const bool masked =
          kf.instance->mask && (kf.instance->mask->w <= 0 || kf.instance->mask->h <= 0);
      const Symbol* child = library_.find(kf.instance->symbol);
      // The loader refuses a symbol that contains itself, so this ends.
      area = child && at.scaleX != 0 && at.scaleY != 0 && !masked && hasArea(*child);
    }
  }
  return areas_[&symbol] = area;
}

bool ContentCheck::requireLabels(std::string_view path, const std::vector<std::string>& labels) {
  if (!requireClip(path)) return false;
  const Found f = walkPath(library_, path);
  bool ok = true;
  // Goes on after a missing label so that one run names them all; on a text field every label
  // asked for is missing.
  for (const auto& label : labels) {
    if (f.symbol && f.symbol->frameOfLabel(label)) continue;
    failAt(*f.at, f.symbol ? "/labels" : "/layers",
           quotedPath(path) + "no label \"" + label + "\"" +
               (f.symbol ? " in symbol \"" + f.symbol->name + "\"" : ""));
    ok = false;
  }
  return ok;
}

bool ContentCheck::requireLabelAt(std::string_view path, std::string_view label, int frame) {
  if (!requireLabels(path, {std::string(label)})) return false;
  const Symbol* sym = resolve(path);
  // requireLabels has passed, so the path ends at a symbol that has this label, and neither
  // dereference can meet an empty value.
  const int at = *sym->frameOfLabel(label);
  if (at == frame) return true;
  failAt(*sym, "/labels/" + pointerToken(std::string(label)),
         quotedPath(path) + "label \"" + std::string(label) + "\" is on frame " +
             std::to_string(at) + ", expected on frame " + std::to_string(frame));
  return false;
}

bool ContentCheck::requireMinFrames(std::string_view path, int frames) {
  if (!requireClip(path)) return false;
  const Found f = walkPath(library_, path);
  // A text field counts as a single frame: it meets a minimum of 1 and fails a minimum of 2.
  const int have = f.symbol ? f.symbol->frameCount : 1;
  if (have >= frames) return true;
  failAt(*f.at, f.symbol ? "/frames" : "/layers",
         quotedPath(path) + "has " + std::to_string(have) + " frames, needs at least " +
             std::to_string(frames));
  return false;
}

bool ContentCheck::requireSymbol(std::string_view symbol) {
  if (library_.find(symbol)) return true;
  failInManifest("/files", "no symbol \"" + std::string(symbol) + "\" in the library");
  return false;
}

bool ContentCheck::requireSound(std::string_view linkage) {
  if (library_.sounds.count(std::string(linkage))) return true;
  failInManifest("/files", "no sound \"" + std::string(linkage) + "\" in the library");
  return false;
}

void ContentCheck::fail(std::string problem) { problems_.push_back(std::move(problem)); }

}  // namespace kestrove

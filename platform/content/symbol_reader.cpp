/*
 * Turns the JSON of one symbol into a Symbol, refusing input that breaks a rule which can be
 * checked inside that symbol alone. Control runs downward from readSymbol through the layers and
 * keyframes to the instance or text field each one holds. The same list of symbol references is
 * passed along that path and filled on the way, because whether a used symbol exists can't be
 * decided here. Once a layer's keyframes are all read, their last frames and spans are worked out,
 * and after the last layer the instance names are compared across layers.
 */
#include "platform/content/symbol_reader.h"

#include <algorithm>
#include <map>

#include "platform/content/loader.h"
#include "platform/content/shape_reader.h"

namespace kestrove {

namespace {

// Exactly four numbers in the order x, y, width, height. A zero width or height is accepted.
Rect readBox(const JsonNode& node) {
  const auto v = node.numbers({4});
  if (v[2] < 0 || v[3] < 0) node.fail("width and height must not be negative");
  return {v[0], v[1], v[2], v[3]};
}

InstanceRef readInstance(const JsonNode& node, size_t layer, std::vector<SymbolReference>& uses) {
  node.allowOnly(
      {"symbol", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "mask", "tween"});
  InstanceRef ref;
  const JsonNode symbol = node["symbol"];
  ref.symbol = symbol.string();
  if (ref.symbol.empty()) symbol.fail("the symbol name is empty");
  // Records the place of the symbol value itself, so a later complaint about the reference can
  // point at it rather than at the whole instance.
  uses.push_back({ref.symbol, layer, symbol.file(), symbol.pointer()});
  if (auto v = node.find("name")) ref.name = v->string();
  Placement& p = ref.placement;
  if (auto v = node.find("x")) p.x = v->number();
  if (auto v = node.find("y")) p.y = v->number();
  if (auto v = node.find("scaleX")) p.scaleX = v->number(-1000, 1000);
  if (auto v = node.find("scaleY")) p.scaleY = v->number(-1000, 1000);
  if (auto v = node.find("rotation")) p.rotation = v->number(-1e6, 1e6);
  if (auto v = node.find("alpha")) p.alpha = v->number(0, 1);
  if (auto v = node.find("mask")) ref.mask = readBox(*v);
  if (auto v = node.find("tween")) ref.tween = v->boolean();
  return ref;
}

TextFieldRef readTextField(const JsonNode& node) {
  node.allowOnly({"name", "box", "size", "color", "align", "bold", "text"});
  TextFieldRef field;
  field.name = node["name"].string();
  if (field.name.empty()) node["name"].fail("a text field needs a name");
  field.box = readBox(node["box"]);
  field.style = readTextStyle(node);
  if (auto v = node.find("text")) field.text = v->string();
  return field;
}

Keyframe readKeyframe(const JsonNode& node, int frames, size_t layer,
                      std::vector<SymbolReference>& uses) {
  node.allowOnly({"frame", "shapes", "instance", "textField"});
  Keyframe kf;
  const JsonNode frame = node["frame"];
  kf.frame = frame.integer(1, kMaxFrames);
  if (kf.frame > frames)
    frame.fail("frame " + std::to_string(kf.frame) + " is past the symbol's " +
               std::to_string(frames) + " frames");
  // Each test counts as 0 or 1, so the sum is the number of kinds present. A sum of 0 passes and
  // gives an empty keyframe, which blanks the layer from that frame on.
  if (node.has("shapes") + node.has("instance") + node.has("textField") > 1)
    node.fail("a keyframe holds shapes, an instance or a text field, not several");
  if (auto v = node.find("shapes")) {
    // Content stays loaded for the whole run: no room to spare in its vectors.
    kf.shapes.reserve(v->size());
    v->forEachElement([&](size_t, const JsonNode& s) { kf.shapes.push_back(readShape(s)); });
  }
  if (auto v = node.find("instance")) kf.instance = readInstance(*v, layer, uses);
  if (auto v = node.find("textField")) kf.textField = readTextField(*v);
  return kf;
}

// The instance name a keyframe introduces, or "" for shapes, anonymous instances and empty
// keyframes.
const std::string& nameOf(const Keyframe& kf) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (kf.instance) return kf.instance->name;
  if (kf.textField) return kf.textField->name;
  return none;
}

// Two anonymous instances of one symbol match, since their names are both empty. Shapes and empty
// keyframes never match, so each starts a span of its own.
bool sameSpan(const Keyframe& a, const Keyframe& b) {
  if (a.instance && b.instance)
    return a.instance->name == b.instance->name && a.instance->symbol == b.instance->symbol;
  if (a.textField && b.textField) return a.textField->name == b.textField->name;
  return false;
}

void readLayers(const JsonNode& layers, Symbol& sym, std::vector<SymbolReference>& uses) {
  struct Use {
    int first, last;
    size_t layer;
    std::string pointer;
  };
  // Uses of each non-empty name over all layers, for the overlap check after the last layer. Frame
  // ranges include both ends.
  std::map<std::string, std::vector<Use>> named;
  layers.forEachElement([&](size_t li, const JsonNode& ln) {
    ln.allowOnly({"name", "keyframes"});
    Layer layer;
    if (auto v = ln.find("name")) layer.name = v->string();
    std::vector<std::string> pointers;
    if (auto kfs = ln.find("keyframes")) {
      kfs->forEachElement([&](size_t, const JsonNode& kn) {
        Keyframe kf = readKeyframe(kn, sym.frameCount, li, uses);
        // Frames must strictly increase, a repeat being refused too; the last frames computed
        // below rely on it.
        if (!layer.keyframes.empty() && kf.frame <= layer.keyframes.back().frame)
          kn["frame"].fail("keyframe at frame " + std::to_string(kf.frame) +
                           " must come after frame " +
                           std::to_string(layer.keyframes.back().frame));
        layer.keyframes.push_back(std::move(kf));
        pointers.push_back(kn.pointer());
      });
    }
    // A layer that starts later is empty until its first keyframe.
    if (layer.keyframes.empty() || layer.keyframes.front().frame != 1) {
      layer.keyframes.insert(layer.keyframes.begin(), Keyframe{});
      // Keeps pointers index for index with the keyframes, as the errors below look places up by
      // keyframe index.
      pointers.insert(pointers.begin(), ln.pointer());
    }
    auto& kfs = layer.keyframes;
    for (size_t k = 0; k < kfs.size(); ++k) {
      // In a 20-frame symbol, keyframes at 1, 5 and 10 end at 4, 9 and 20.
      kfs[k].lastFrame = k + 1 < kfs.size() ? kfs[k + 1].frame - 1 : sym.frameCount;
      // Copying the previous keyframe's start carries the first index through a whole run, so this
      // must go in ascending order. If keyframes 1, 2 and 3 match, all three get 1.
      kfs[k].spanStart =
          k > 0 && sameSpan(kfs[k - 1], kfs[k]) ? kfs[k - 1].spanStart : static_cast<int>(k);
      if (kfs[k].instance && kfs[k].instance->tween &&
          (k + 1 == kfs.size() || !sameSpan(kfs[k], kfs[k + 1])))
        throw ContentError(
            layers.file(), pointers[k] + "/instance/tween",
            "a motion tween needs the layer's next keyframe to hold the same instance");
      const std::string& name = nameOf(kfs[k]);
      if (name.empty()) continue;
      auto& list = named[name];
      // A spanStart other than k means the previous keyframe held the same thing, so the last
      // entry is its use and is lengthened. Without this, one clip kept over several keyframes
      // would be listed as several uses.
      if (!list.empty() && list.back().layer == li && kfs[k].spanStart != static_cast<int>(k))
        list.back().last = kfs[k].lastFrame;  // the same span goes on
      else
        list.push_back({kfs[k].frame, kfs[k].lastFrame, li, pointers[k]});
    }
    sym.layers.push_back(std::move(layer));
  });
  for (auto& [name, list] : named) {
    // With uses ordered by first frame, a clash shows as a start that isn't past the furthest end
    // so far: 1-4 and 5-9 pass, 1-5 and 5-9 fail on frame 5.
    std::sort(list.begin(), list.end(),
              [](const Use& a, const Use& b) { return a.first < b.first; });
    size_t widest = 0;  // the use reaching furthest so far
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i].first <= list[widest].last)
        throw ContentError(layers.file(), list[i].pointer,
                           "instance name \"" + name + "\" is already used on frame " +
                               std::to_string(list[i].first) + " by layer " +
                               std::to_string(list[widest].layer));
      if (list[i].last > list[widest].last) widest = i;
    }
  }
}

}  // namespace

// The frame count is read before labels and layers because both are checked against it; without
// "frames" it stays 1.
Symbol readSymbol(const JsonNode& node, const std::string& name,
                  std::vector<SymbolReference>& uses) {
  node.allowOnly({"frames", "labels", "playsByItself", "playsOnce", "layers"});
  Symbol sym;
  sym.name = name;
  if (auto v = node.find("frames")) sym.frameCount = v->integer(1, kMaxFrames);
  if (auto v = node.find("playsByItself")) sym.playsByItself = v->boolean();
  if (auto v = node.find("playsOnce")) sym.playsOnce = v->boolean();
  if (sym.playsOnce && sym.playsByItself)
    node["playsOnce"].fail("a symbol plays once or by itself, not both");
  if (auto labels = node.find("labels")) {
    // Keyed by frame, so the labels come out sorted by frame whatever their order in the file.
    std::map<int, std::string> byFrame;
    labels->forEachMember([&](const std::string& label, const JsonNode& fn) {
      if (label.empty()) fn.fail("a label needs a name");
      const int frame = fn.integer(1, kMaxFrames);
      if (frame > sym.frameCount)
        fn.fail("label \"" + label + "\" is on frame " + std::to_string(frame) +
                ", past the symbol's " + std::to_string(sym.frameCount) + " frames");
      // emplace leaves an existing entry alone, so on a clash the message names the label that was
      // read first.
      auto [it, fresh] = byFrame.emplace(frame, label);
      if (!fresh)
        fn.fail("frame " + std::to_string(frame) + " already has the label \"" + it->second + "\"");
    });
    for (auto& [frame, label] : byFrame) sym.labels.push_back({label, frame});
  }
  if (auto layers = node.find("layers")) readLayers(*layers, sym, uses);
  return sym;
}

}  // namespace kestrove

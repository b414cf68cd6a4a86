#pragma once
// The clip contract check behind `kestrove --check-content`: the shell, the engine and the
// spot tables each state which clips, children and labels they name, and the check walks
// the symbol library (no clips are created) to report every one that is missing.
//
// A clip path is instance names joined by '/', from the main timeline's symbol down. A step
// may name the parent's frame on which the child is looked for: "StartGameMc@a1/MainGameMc1"
// or "StartGameMc@2/MainGameMc2"; without it, the child may be on any frame.
//
// Every problem is one line `FILE: /pointer: reason`: a path's problem is placed at the symbol
// where the walk stopped ("content/shell.json: /symbols/ShellExitDialog/layers: ...").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"

namespace kestrove {

class ContentCheck {
 public:
  explicit ContentCheck(const Library& library);

  // Each returns false (and records a problem naming the path and the reason) on failure.
  bool requireClip(std::string_view path);
  // A clip the game arms for taps (or a zone an item is dropped on): it exists and has
  // something to tap, a shape with area on some frame, its own or inside an instance it holds.
  bool requireTappable(std::string_view path);
  bool requireLabels(std::string_view path, const std::vector<std::string>& labels);
  bool requireLabelAt(std::string_view path, std::string_view label, int frame);
  bool requireMinFrames(std::string_view path, int frames);
  bool requireSymbol(std::string_view symbol);
  bool requireSound(std::string_view linkage);
  // A problem found by the caller's own rule, already placed (`FILE: /pointer: reason`).
  void fail(std::string problem);
  // One placed at `symbol`'s definition, or at `member` of it ("/labels").
  void failAt(const Symbol& symbol, std::string_view member, const std::string& problem);
  // One placed in the manifest (`pointer`: "/font/regular").
  void failInManifest(std::string_view pointer, const std::string& problem);

  // The symbol a path resolves to, or null (without recording a problem).
  const Symbol* resolve(std::string_view path) const;
  const Library& library() const { return library_; }
  const std::vector<std::string>& problems() const { return problems_; }
  bool ok() const { return problems_.empty(); }

 private:
  bool hasArea(const Symbol& symbol);

  const Library& library_;
  std::vector<std::string> problems_;
  std::map<const Symbol*, bool> areas_;  // hasArea's answers so far
};

}  // namespace kestrove

#include "platform/content/library_check.h"

#include <map>
#include <string>

#include "platform/content/loader.h"

namespace kestrove {

namespace {

class GraphWalk {
 public:
  GraphWalk(const Library& library, const std::vector<SymbolUses>& all) : library_(library) {
    for (const auto& s : all) uses_[s.symbol->name] = &s.uses;
  }

  // The depth of the deepest instance chain below `name` (1: no instances). The recursion is
  // bounded: it stops with an error once the chain passes kMaxInstanceDepth.
  int height(const std::string& name, const SymbolReference* via) {
    if (auto done = heights_.find(name); done != heights_.end()) return done->second;
    for (size_t i = 0; i < stack_.size(); ++i) {
      if (stack_[i] != name) continue;
      std::string chain;
      for (size_t j = i; j < stack_.size(); ++j) chain += stack_[j] + " > ";
      throw ContentError(via->file, via->pointer, "symbol \"" + name + "\" contains itself (" + chain + name + ")");
    }
    if (static_cast<int>(stack_.size()) >= kMaxInstanceDepth) tooDeep(*via);
    stack_.push_back(name);
    int h = 1;
    if (auto it = uses_.find(name); it != uses_.end()) {
      for (const auto& use : *it->second) {
        if (!library_.find(use.symbol))
          throw ContentError(use.file, use.pointer, "unknown symbol \"" + use.symbol + "\"");
        const int below = height(use.symbol, &use);
        // A chain found earlier may be fine alone and too deep under this one.
        if (static_cast<int>(stack_.size()) + below > kMaxInstanceDepth) tooDeep(use);
        h = std::max(h, 1 + below);
      }
    }
    stack_.pop_back();
    heights_[name] = h;
    return h;
  }

 private:
  [[noreturn]] static void tooDeep(const SymbolReference& at) {
    throw ContentError(at.file, at.pointer, "instances nest deeper than " + std::to_string(kMaxInstanceDepth) + " symbols");
  }

  const Library& library_;
  std::map<std::string, const std::vector<SymbolReference>*> uses_;
  std::map<std::string, int> heights_;
  std::vector<std::string> stack_;
};

}  // namespace

void checkSymbolGraph(const Library& library, const std::vector<SymbolUses>& all) {
  GraphWalk walk(library, all);
  for (const auto& s : all) walk.height(s.symbol->name, nullptr);
}

}  // namespace kestrove

#include "platform/content/library_check.h"

#include <map>
#include <string>

#include "platform/content/loader.h"

namespace kestrove {

namespace {

class GraphWalk {
 public:
  GraphWalk(const std::function<bool(std::string_view)>& known, const std::vector<SymbolUses>& all,
            bool allRead)
      : known_(known), allRead_(allRead) {
    for (const auto& s : all) uses_[s.symbol] = &s.uses;
  }

  struct Measure {
    int height = 1;  // the deepest instance chain below (1: no instances)
    long clips = 1;  // the most clips one live instance can hold at once, capped
  };

  // The recursion is bounded: it stops with an error once the chain passes kMaxInstanceDepth.
  Measure measure(const std::string& name, const SymbolReference* via) {
    if (auto done = measures_.find(name); done != measures_.end()) return done->second;
    for (size_t i = 0; i < stack_.size(); ++i) {
      if (stack_[i] != name) continue;
      std::string chain;
      for (size_t j = i; j < stack_.size(); ++j) chain += stack_[j] + " > ";
      throw ContentError(via->file, via->pointer,
                         "symbol \"" + name + "\" contains itself (" + chain + name + ")");
    }
    if (static_cast<int>(stack_.size()) >= kMaxInstanceDepth) tooDeep(*via);
    stack_.push_back(name);
    Measure m;
    if (auto it = uses_.find(name); it != uses_.end()) {
      // Each layer holds at most one instance at a time: count its largest.
      std::map<size_t, long> largestPerLayer;
      for (const auto& use : *it->second) {
        if (!known_(use.symbol)) {
          if (!allRead_) continue;
          throw ContentError(use.file, use.pointer, "unknown symbol \"" + use.symbol + "\"");
        }
        const Measure below = measure(use.symbol, &use);
        // A chain found earlier may be fine alone and too deep under this one.
        if (static_cast<int>(stack_.size()) + below.height > kMaxInstanceDepth) tooDeep(use);
        m.height = std::max(m.height, 1 + below.height);
        long& largest = largestPerLayer[use.layer];
        largest = std::max(largest, below.clips);
      }
      for (const auto& [layer, clips] : largestPerLayer)
        m.clips = std::min(m.clips + clips, kMaxClips + 1);
      if (m.clips > kMaxClips)
        throw ContentError(
            it->second->front().file, it->second->front().pointer,
            "symbol \"" + name + "\" would hold more than " + std::to_string(kMaxClips) + " clips");
    }
    stack_.pop_back();
    measures_[name] = m;
    return m;
  }

 private:
  [[noreturn]] static void tooDeep(const SymbolReference& at) {
    throw ContentError(
        at.file, at.pointer,
        "instances nest deeper than " + std::to_string(kMaxInstanceDepth) + " symbols");
  }

  const std::function<bool(std::string_view)>& known_;
  bool allRead_;
  std::map<std::string, const std::vector<SymbolReference>*> uses_;
  std::map<std::string, Measure> measures_;
  std::vector<std::string> stack_;
};

}  // namespace

void checkSymbolGraph(const std::function<bool(std::string_view)>& known,
                      const std::vector<SymbolUses>& all, bool allRead) {
  GraphWalk walk(known, all, allRead);
  for (const auto& s : all) walk.measure(s.symbol, nullptr);
}

}  // namespace kestrove

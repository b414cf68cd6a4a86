#pragma once
// Sound for tests and the replay runner: nothing is heard, every play is counted by name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sound.h"

namespace kestrove {

class CountingSound : public Sound {
 public:
  void play(std::string_view linkage) override {
    ++counts_[std::string(linkage)];
    played_.emplace_back(linkage);
  }
  void stopAll() override { ++stopAlls_; }

  int count(std::string_view linkage) const {
    auto it = counts_.find(std::string(linkage));
    return it == counts_.end() ? 0 : it->second;
  }
  int total() const { return static_cast<int>(played_.size()); }
  int stopAlls() const { return stopAlls_; }
  const std::vector<std::string>& played() const { return played_; }  // in order
  void reset() { *this = CountingSound(); }

 private:
  std::map<std::string, int, std::less<>> counts_;
  std::vector<std::string> played_;
  int stopAlls_ = 0;
};

}  // namespace kestrove

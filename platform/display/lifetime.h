#pragma once
// A token that an owner (a level controller, a dialog) holds while it lives. Delays,
// timers and listeners that capture `weak()` check it before running, so nothing calls
// into an owner that has been released, even from a delay that outlives it.
#include <memory>

namespace kestrove {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<void> weak() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace kestrove

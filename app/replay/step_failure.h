#pragma once
#include <stdexcept>

namespace kestrove::replay {

// A command that could not do what it says; the runner prints "FILE:LINE: " and the reason.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrove::replay

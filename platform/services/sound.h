#pragma once
#include <string_view>

namespace kestrove {

class Sound {
 public:
  virtual ~Sound() = default;
  // A new instance of the asset each time; plays may overlap. Unknown names are ignored.
  virtual void play(std::string_view linkage) = 0;
  virtual void stopAll() = 0;
};

}  // namespace kestrove

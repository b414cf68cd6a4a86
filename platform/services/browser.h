#pragma once
#include <string_view>

namespace kestrove {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an http or https URL, or a page of the content folder named by its relative path
  // ("walkthrough/level-1/index.html"), in a new browser window; anything else is refused
  // with a log line. Returns whether a browser was started.
  virtual bool open(std::string_view url) = 0;
};

}  // namespace kestrove

#pragma once
// Small inline content for the platform tests: a manifest around one file of symbols.
#include <memory>
#include <string>

#include "platform/content/loader.h"
#include "platform/display/headless_driver.h"

namespace kestrove::test {

inline std::string manifestJson(double fps = 30) {
  return R"({"stage": {"width": 800, "height": 480, "fps": )" + std::to_string(fps) +
         R"(}, "main": "Main"})";
}

// `symbols` is the JSON object of symbols; the main symbol is "Main".
inline std::shared_ptr<const Library> library(const std::string& symbols, double fps = 30) {
  return HeadlessDriver::loadText(manifestJson(fps), {R"({"symbols": )" + symbols + "}"});
}

inline std::unique_ptr<HeadlessDriver> scene(const std::string& symbols, double fps = 30) {
  return std::make_unique<HeadlessDriver>(library(symbols, fps));
}

}  // namespace kestrove::test

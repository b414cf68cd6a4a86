// libFuzzer target: any text is parsed into commands or line errors, never a crash, and
// every error names a line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/replay/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kestrove::replay::Script script = kestrove::replay::parseScript(text, "fuzz.txt");
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  for (const auto& e : script.errors) {
    if (e.line < 1 || e.line > lines || e.message.empty()) std::abort();
  }
  for (const auto& c : script.commands) {
    if (c.line < 1 || c.line > lines) std::abort();
  }
  return 0;
}

#pragma once
// Text from outside repeated in a message (a script's words, a command-line argument, a path,
// a name read from a file): every byte that is not printable ASCII, and the backslash, is
// written as \xNN, so that no escape sequence reaches the terminal; shortened to `limit`
// bytes, then "...".
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrove {

inline constexpr std::size_t kShownBytes = 60;
inline constexpr std::size_t kWholeText = std::string_view::npos;

inline std::string printable(std::string_view text, std::size_t limit = kShownBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

// A message of one or more lines (a content error names every fault of a level on a line of
// its own): each line printable, whole.
inline std::string printableLines(std::string_view text) {
  std::string out;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (start > 0) out += '\n';
    out += printable(text.substr(start, end - start), kWholeText);
    start = end + 1;
  }
  return out;
}

}  // namespace kestrove

/*
 * Copies text byte by byte into a form fit for a message, so a multi-byte UTF-8 character comes
 * out as several \xNN groups.
 */
#include "app/replay/message_text.h"

namespace kestrove::replay {

std::string printable(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The backslash is escaped too, as \x5c, so a literal \x41 in the input cannot pass for an
    // escaped byte.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace kestrove::replay

#pragma once
// Text from a script or the game repeated in a message: shortened, and with every byte that
// is not printable ASCII written as \xNN, so that neither a huge word nor an escape sequence
// reaches the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrove::replay {

inline constexpr std::size_t kShownBytes = 60;

// At most `limit` bytes of `text`, then "..." if there was more.
std::string printable(std::string_view text, std::size_t limit = kShownBytes);

}  // namespace kestrove::replay

#pragma once
// What the game may hand to the system browser: an absolute http or https URL with a host,
// made only of the characters a URL may hold (RFC 3986), at most kMaxWebUrlLength long.
// Everything else (file:, javascript:, custom schemes, spaces, quotes, control characters,
// a leading '-') is refused, so nothing but a web page can ever be opened.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrove {

inline constexpr std::size_t kMaxWebUrlLength = 8192;

// Why `url` may not be opened, or nullopt when it may.
std::optional<std::string> webUrlProblem(std::string_view url);

}  // namespace kestrove

/*
 * Decides whether a URL may be opened and, if not, says why. The length and the characters are
 * checked first, then the scheme, then the host, so the later steps cut up a string already known
 * to hold allowed characters. The first problem found is the one returned.
 */
#include "platform/services/web_url.h"

#include <cctype>

namespace kestrove {
namespace {

bool isUrlChar(unsigned char c) {
  if (std::isalnum(c)) return true;
  static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// `b` has to be in lower case already, since just `a` is folded.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> webUrlProblem(std::string_view url) {
  if (url.empty()) return "the URL is empty";
  if (url.size() > kMaxWebUrlLength) {
    return "the URL is " + std::to_string(url.size()) + " characters long (at most " +
           std::to_string(kMaxWebUrlLength) + ")";
  }
  for (std::size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!isUrlChar(c)) {
      return "character " + std::to_string(i + 1) + " may not appear in a URL";
    }
    // The bounds test comes first, so a URL ending in %4 is refused without reading past its end.
    if (c == '%' &&
        (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
         !std::isxdigit(static_cast<unsigned char>(url[i + 2])))) {
      return "a '%' at character " + std::to_string(i + 1) + " is not followed by two hex digits";
    }
  }
  const auto colon = url.find(':');
  const std::string_view scheme = url.substr(0, colon);
  if (colon == std::string_view::npos ||
      !(equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https"))) {
    return "only http and https URLs are opened";
  }
  const std::string_view rest = url.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return "the URL has no host";
  // Without a path, find_first_of gives npos, and npos - 2 is still long enough for substr to take
  // the rest. From //a.b:80/x the authority is a.b:80.
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // With no '@', rfind gives npos and npos + 1 wraps to 0, which keeps the whole authority.
  const std::string_view host = authority.substr(authority.rfind('@') + 1);
  if (host.empty() || host.front() == ':') return "the URL has no host";
  return std::nullopt;
}

}  // namespace kestrove

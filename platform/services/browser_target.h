#pragma once
// What the browser service hands to the system browser for an address the game asks for:
// an http(s) URL as it stands (web_url.h), or a page inside the content folder as the file
// URL of its real path (content_page.h). The real browser and its test double both decide
// here, so they accept and refuse exactly the same addresses.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrove {

struct BrowserTarget {
  std::string url;      // what to open, when `problem` is empty
  std::string problem;  // why nothing may be opened
};

// `contentDir` is the folder whose pages may be opened; without one only web URLs open.
BrowserTarget browserTarget(std::string_view address,
                            const std::optional<std::filesystem::path>& contentDir);

}  // namespace kestrove

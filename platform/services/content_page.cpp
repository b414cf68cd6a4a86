/*
 * Decides whether an address names a page inside the content folder, and writes a file path as a
 * URL. The text is checked first, without touching the disk; then folder and page are resolved to
 * their real paths and compared, and the result must be a regular file. The first step that fails
 * ends the work with a reason and an empty path.
 */
#include "platform/services/content_page.h"

#include <cctype>
#include <system_error>

namespace kestrove {
namespace {

bool isPageChar(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/';
}

// Why the address itself (before the folder is looked at) is not a content page.
std::optional<std::string> addressProblem(std::string_view page) {
  if (page.empty()) return "the page name is empty";
  if (page.size() > kMaxContentPageLength) return "the page name is too long";
  if (page.front() == '/') return "a content page is named relative to the content folder";
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (!isPageChar(static_cast<unsigned char>(page[i]))) {
      return "character " + std::to_string(i + 1) + " may not appear in a content page name";
    }
  }
  std::size_t start = 0;
  // The <= gives a trailing slash its empty last step: for "a/" start reaches 2, the size, and the
  // name is refused.
  while (start <= page.size()) {
    const std::size_t end = std::min(page.find('/', start), page.size());
    const std::string_view step = page.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") {
      return "a content page name may not hold an empty, '.' or '..' step";
    }
    start = end + 1;
  }
  return std::nullopt;
}

// Whether `path` is `folder` or lies below it; both are canonical.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  // Compares whole path steps, not characters, so "/data/content2" does not count as inside
  // "/data/content".
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

bool hasUrlScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  return colon != std::string_view::npos && colon < address.find('/');
}

ContentPage resolveContentPage(const std::filesystem::path& contentDir, std::string_view page) {
  // This must come before the paths are joined, since joining an absolute page would replace the
  // folder.
  if (auto problem = addressProblem(page)) return {{}, *problem};
  std::error_code error;
  const auto folder = std::filesystem::canonical(contentDir, error);
  if (error) return {{}, "the content folder " + contentDir.string() + " cannot be found"};
  // canonical() follows every symlink, so a link that leads out of the folder is caught below.
  const auto file = std::filesystem::canonical(folder / std::string(page), error);
  if (error) return {{}, "there is no page " + std::string(page) + " in the content folder"};
  if (!isInside(file, folder))
    return {{}, "the page " + std::string(page) + " leads out of the content folder"};
  // canonical() also succeeds for a directory, which is refused here.
  if (!std::filesystem::is_regular_file(file, error)) {
    return {{}, "the page " + std::string(page) + " is not a file"};
  }
  return {file, {}};
}

std::string fileUrlFor(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : file.string()) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += ch;
    } else {
      url += '%';
      // The high and low four bits each pick a hex digit: a space, 32, gives 2 and 0, so "%20".
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace kestrove

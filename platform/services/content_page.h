#pragma once
// Pages that ship inside the content folder (the walkthroughs), named by their path relative
// to it: "walkthrough/level-1/index.html". Such an address opens only a regular file that
// really lies inside the folder: no absolute path, no "." or ".." step, no character outside
// letters, digits, '.', '_', '-' and '/', and no symlink that leads out of the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrove {

inline constexpr std::size_t kMaxContentPageLength = 1024;

// An address with a scheme ("https:", "file:", "javascript:") is a web address and goes to
// webUrlProblem; one without is a content page.
bool hasUrlScheme(std::string_view address);

struct ContentPage {
  std::filesystem::path file;  // the page's real path, when `problem` is empty
  std::string problem;         // why the page may not be opened
};
ContentPage resolveContentPage(const std::filesystem::path& contentDir, std::string_view page);

// "file:///..." for an absolute path, every byte outside the unreserved characters and '/'
// percent-encoded.
std::string fileUrlFor(const std::filesystem::path& file);

}  // namespace kestrove

#include "platform/web/web_browser.h"

#include <cstdio>
#include <string>

#include "platform/services/web_url.h"

extern "C" int kst_open_tab(const char* url);

namespace kestrove {

bool TabBrowser::open(std::string_view url) {
  if (const auto problem = webUrlProblem(url)) {
    std::fprintf(stderr, "browser: not opening %s\n", problem->c_str());
    return false;
  }
  const std::string text(url);
  if (kst_open_tab(text.c_str())) return true;
  std::fprintf(stderr, "browser: the page may not open a tab for %s\n", text.c_str());
  return false;
}

}  // namespace kestrove

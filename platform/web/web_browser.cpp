#include "platform/web/web_browser.h"

#include <cstdio>
#include <string>

#include "platform/services/content_page.h"
#include "platform/services/web_url.h"

extern "C" int kst_open_tab(const char* url);

namespace kestrove {

bool TabBrowser::open(std::string_view url) {
  std::string problem, text(url);
  if (hasUrlScheme(url)) {
    if (auto refused = webUrlProblem(url)) problem = *refused;
  } else {
    // The same checks as the desktop's (the page names a file that is really there); its
    // address then is the page's own, under content/.
    problem = resolveContentPage(contentDir_, url).problem;
    text = "content/" + text;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "browser: not opening %s\n", problem.c_str());
    return false;
  }
  if (kst_open_tab(text.c_str())) return true;
  std::fprintf(stderr, "browser: the page may not open a tab for %s\n", text.c_str());
  return false;
}

}  // namespace kestrove

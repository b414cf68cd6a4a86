/*
 * Checks an address with a scheme, or any address when there is no content folder, as a web URL
 * and resolves the rest as content pages; a refusal carries its reason and no URL.
 */
#include "platform/services/browser_target.h"

#include "platform/services/content_page.h"
#include "platform/services/web_url.h"

namespace kestrove {

BrowserTarget browserTarget(std::string_view address,
                            const std::optional<std::filesystem::path>& contentDir) {
  if (hasUrlScheme(address) || !contentDir) {
    if (auto problem = webUrlProblem(address)) return {{}, *problem};
    return {std::string(address), {}};
  }
  const ContentPage page = resolveContentPage(*contentDir, address);
  if (!page.problem.empty()) return {{}, page.problem};
  return {fileUrlFor(page.file), {}};
}

}  // namespace kestrove

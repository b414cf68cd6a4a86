#pragma once
// A fixture level's content: the shared chrome (content/chrome.json) and one level file of
// the source tree, on the 800x480 stage with `mainSymbol` as the main timeline.
#include <memory>
#include <string>

#include "platform/content/model.h"

namespace kestrove {

// `manifestName` names the manifest in load errors; `levelFile` is relative to the source tree.
std::shared_ptr<const Library> loadFixtureLevel(const std::string& manifestName,
                                                const std::string& mainSymbol,
                                                const std::string& levelFile);

}  // namespace kestrove

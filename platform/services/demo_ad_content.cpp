/*
 * Walks a table of the symbols the demo adverts need, each with its required child names, and
 * reports gaps to the given check, carrying on after a failure so one run covers every symbol.
 */
#include "platform/services/demo_ad_content.h"

#include <string>
#include <vector>

namespace kestrove {
namespace {

// Whether `symbol` holds a child instance or text field of that name on some frame.
bool symbolHasChild(const Symbol& symbol, std::string_view name) {
  // Only the symbol's own keyframes are searched, not the symbols its instances place; one match
  // on one keyframe is enough.
  for (const Layer& layer : symbol.layers) {
    for (const Keyframe& key : layer.keyframes) {
      if ((key.instance && key.instance->name == name) ||
          (key.textField && key.textField->name == name)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void checkDemoAdContent(ContentCheck& check) {
  struct Need {
    const char* symbol;
    std::vector<const char*> children;
  };
  // An empty list, as for the banner, requires the symbol alone.
  const Need needs[] = {
      {kDemoAdBannerSymbol, {}},
      {kDemoAdInterstitialSymbol, {kDemoAdCloseButton, kDemoAdUnitText}},
      {kDemoAdRewardedSymbol,
       {kDemoAdCloseButton, kDemoAdUnitText, kDemoAdCountText, kDemoAdProgress, kDemoAdCaption}},
  };
  for (const Need& need : needs) {
    // The dereference of find's result below relies on this check; a missing symbol gets no
    // complaints about its children.
    if (!check.requireSymbol(need.symbol)) continue;
    const Symbol& symbol = *check.library().find(need.symbol);
    for (const char* child : need.children) {
      if (!symbolHasChild(symbol, child)) {
        check.failAt(symbol, "/layers", std::string(need.symbol) + ": no child \"" + child + "\"");
      }
    }
  }
}

}  // namespace kestrove

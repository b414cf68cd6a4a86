/*
 * Climbs from the hit clip through its parents; a null hit gives false.
 */
#include "app/frontend/hover.h"

namespace kestrove {

bool wantsHandCursor(const Clip* hit) {
  for (const Clip* clip = hit; clip; clip = clip->parent()) {
    if (clip->buttonMode()) return true;
  }
  return false;
}

}  // namespace kestrove

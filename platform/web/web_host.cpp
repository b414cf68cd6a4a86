/*
 * Passes the host's requests on to the page's C functions and remembers a quit.
 */
#include "platform/web/web_host.h"

extern "C" {
void kst_keep_awake();
void kst_show_closing_page();
}

namespace kestrove {

void PageHost::keepScreenAwake() { kst_keep_awake(); }

void PageHost::quit() {
  // A repeated quit must not show the closing page again.
  if (quit_) return;
  quit_ = true;
  kst_show_closing_page();
}

}  // namespace kestrove

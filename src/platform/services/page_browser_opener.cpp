/*
 * Checks an address and hands it to the page's siegelineOpen function, if there is one, to be
 * opened.
 */
#ifdef __EMSCRIPTEN__
#include "platform/services/page_browser_opener.h"

#include <emscripten.h>

namespace eng {

bool PageBrowserOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  // clang-format off
  EM_ASM({ if (Module.siegelineOpen) Module.siegelineOpen(UTF8ToString($0)); }, url.c_str());
  // clang-format on
  return true;
}

}  // namespace eng
#endif

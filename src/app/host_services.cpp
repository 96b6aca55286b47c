/*
 * Supplies the desktop's HTTP client and browser opener as factories, so neither is constructed
 * until called, and leaves the store fields at their defaults.
 */
#include "app/host_services.h"

#ifndef __EMSCRIPTEN__
#include "platform/services/curl_http_client.h"
#endif

namespace sl {

HostServices DesktopServices() {
  HostServices s;
#ifndef __EMSCRIPTEN__
  s.http = [] { return std::make_unique<eng::CurlHttpClient>(); };
  s.browser = [] { return std::make_unique<eng::SystemBrowserOpener>(); };
#endif
  s.quit = [](eng::World&) { return true; };
  return s;
}

}  // namespace sl

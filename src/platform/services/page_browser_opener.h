#pragma once
#include "platform/services/browser_opener.h"

namespace eng {

// The page's opener: a new tab (noopener) for http and https addresses, opened by
// the page while the tap that asked for it still counts as a gesture.
class PageBrowserOpener : public BrowserOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace eng

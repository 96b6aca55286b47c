/*
 * Accepts an address by its lower-case scheme prefix alone.
 */
#include "platform/services/http_client.h"

namespace eng {

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace eng

/*
 * Parses with from_chars, which takes no leading space or plus sign, and sets out only on success.
 */
#include "app/whole_number.h"

#include <charconv>

namespace sl {

bool ParseWholeNumber(std::string_view text, long long& out) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace sl

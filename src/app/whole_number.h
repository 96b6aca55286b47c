#pragma once
#include <string_view>

namespace sl {

// A whole number written in full ("12", "-3"); false on an empty text, a sign alone,
// trailing characters or a value out of range.
bool ParseWholeNumber(std::string_view text, long long& out);

}  // namespace sl

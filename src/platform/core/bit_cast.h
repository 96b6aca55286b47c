#pragma once
// std::bit_cast where the standard library has it; the same copy of the bits where
// it does not yet (the browser's libc++).
#include <bit>
#include <cstring>
#include <type_traits>

namespace eng {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}
#endif

}  // namespace eng

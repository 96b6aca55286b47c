#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// A generational reference to an object of a world: once the object is removed
// its slot's generation moves on and the handle reads as none.
struct ObjectHandle {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  constexpr bool is_null() const { return index == UINT32_MAX; }
  constexpr explicit operator bool() const { return !is_null(); }
  constexpr bool operator==(const ObjectHandle&) const = default;
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectHandle> {
  size_t operator()(const eng::ObjectHandle& h) const noexcept { return (size_t(h.generation) << 32) ^ h.index; }
};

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
  // Both halves in one 64-bit key, hashed as the platform hashes 64-bit numbers (as it
  // stands on a 64-bit desktop; mixed down where size_t has 32 bits).
  size_t operator()(const eng::ObjectHandle& h) const noexcept {
    return std::hash<uint64_t>{}((uint64_t(h.generation) << 32) ^ h.index);
  }
};

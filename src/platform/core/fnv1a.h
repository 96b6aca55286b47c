#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// FNV-1a over bytes: a cheap, stable key for cached files and their contents.
inline uint64_t Fnv1a(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace eng

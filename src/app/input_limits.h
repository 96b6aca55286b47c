#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sl {

// The longest run a command line or a script may ask for: a day of game time.
// Longer asks are mistakes (1e308 would overflow the frame count), so they are
// refused with a message instead of running nothing or forever.
inline constexpr double kMaxRunSeconds = 24 * 60 * 60;
inline constexpr long kMaxRunFrames = long(kMaxRunSeconds) * 60;

// A seed is any whole number from 0 to 2^64 - 1, in decimal.
inline std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace sl

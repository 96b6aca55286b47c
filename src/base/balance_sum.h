#pragma once
#include <cstdint>
#include <limits>

namespace sl {

// Sums of stored balances and counts, worked out wide so that they never wrap.

// Whether `added` goes into the balance whole, within a stored int's range.
constexpr bool FitsWhole(std::int32_t held, std::int32_t added) {
  const std::int64_t sum = std::int64_t(held) + added;
  return sum >= std::numeric_limits<std::int32_t>::min() && sum <= std::numeric_limits<std::int32_t>::max();
}

// The sum, stopped at the range's ends: a grant to a full balance leaves it at the maximum.
constexpr std::int32_t CappedSum(std::int32_t held, std::int32_t added) {
  const std::int64_t sum = std::int64_t(held) + added;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(sum);
}

}  // namespace sl

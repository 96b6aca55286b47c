#include "battle/star_rounding.h"

#include <cmath>
#include <limits>

namespace sl {

std::int16_t RoundStars(float star) {
  if (std::isnan(star)) return 0;
  double below = std::floor(double(star));
  double rest = double(star) - below;
  double whole = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
  // Out of range never wraps: it stays at the nearest end.
  constexpr double lo = std::numeric_limits<std::int16_t>::min();
  constexpr double hi = std::numeric_limits<std::int16_t>::max();
  if (whole < lo) whole = lo;
  if (whole > hi) whole = hi;
  return std::int16_t(whole);
}

}  // namespace sl

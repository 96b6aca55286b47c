#pragma once
#include <cstdint>

namespace sl {

// The shown whole number of a battle resource: nearest whole number, halves to the
// even neighbour (1.5 -> 2, 2.5 -> 2, -0.5 -> 0), held in 16 bits.
std::int16_t RoundStars(float star);

}  // namespace sl

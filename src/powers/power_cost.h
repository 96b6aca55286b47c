#pragma once
#include <cstdint>
#include <limits>

#include "platform/core/math.h"

namespace sl {

// The next price of a power that doubles after each paid use; it stops at the
// largest price instead of wrapping negative (a negative price would pay the player).
constexpr int32_t DoubledCost(int32_t cost) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  if (cost > kMax / 2) return kMax;
  return cost * 2;
}

// Moves `from` straight toward `to` in the x-y plane by at most `step`, landing
// exactly on `to` when it is within reach; z becomes 0.
inline eng::Vec3 MoveTowards(eng::Vec3 from, eng::Vec3 to, float step) {
  eng::Vec2 d = to.xy() - from.xy();
  float length = d.length();
  if (length <= step || length == 0) return {to.x, to.y, 0};
  eng::Vec2 moved = from.xy() + d * (step / length);
  return {moved.x, moved.y, 0};
}

// The rotation about z that turns the local x axis from `from` toward `to`.
inline eng::Quat LookAlong(eng::Vec2 from, eng::Vec2 to) {
  eng::Vec2 d = to - from;
  if (d.x == 0 && d.y == 0) return {};
  return eng::Quat::from_euler_z(std::atan2(d.y, d.x) * 57.29578f);
}

}  // namespace sl

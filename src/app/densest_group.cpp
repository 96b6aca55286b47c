#include "app/densest_group.h"

#include <cmath>

namespace sl {

std::optional<eng::Vec2> DensestGroup(const std::vector<eng::Vec2>& units, float reach) {
  std::optional<eng::Vec2> best;
  size_t most = 0;
  for (const eng::Vec2& u : units) {
    size_t near = 0;
    eng::Vec2 sum;
    for (const eng::Vec2& v : units)
      if (std::fabs(v.x - u.x) <= reach) {
        ++near;
        sum = sum + v;
      }
    if (near > most) {
      most = near;
      best = sum * (1.0f / float(near));
    }
  }
  return best;
}

bool AimCrosses(eng::Vec2 from, eng::Vec2 through, eng::Vec2 group, float tolerance) {
  eng::Vec2 d = through - from;
  if (d.y >= 0) return false;  // the ball must come down to them
  // The unit's body stands a little above its feet.
  float aim_y = group.y + 0.35f;
  float x = from.x + d.x * (aim_y - from.y) / d.y;
  return std::fabs(x - group.x) <= tolerance;
}

}  // namespace sl

/*
 * Sets a rotation about z from a direction.
 */
#include "units/turn_right_to.h"

#include <cmath>

#include "platform/core/object.h"

namespace sl {

void TurnRightTo(eng::Transform& t, eng::Vec2 dir) {
  if (dir.x == 0 && dir.y == 0) return;
  // 57.29578 turns radians into degrees: (0, 1) gives 90.
  t.set_rotation(eng::Quat::from_euler_z(std::atan2(dir.y, dir.x) * 57.29578f));
}

}  // namespace sl

/*
 * Picks a shot point's turn from the sign of its unit root's x scale.
 */
#include "units/aim_shot_point.h"

#include <cmath>

#include "platform/core/object.h"
#include "units/centralespeed.h"

namespace sl {

bool AimShotPoint(eng::Transform& shotpoint, float& parentX, float& rotation) {
  auto* root = shotpoint.object().get_in_parent<Centralespeed>();
  if (!root) return false;
  parentX = root->transform().local_scale.x;
  rotation = parentX < 0 ? 19.0f : 0.05f;
  // Dividing by the length gives a unit quaternion: for 19 the length is about 19.03, so z is
  // 0.9986 and w 0.0526.
  float n = std::sqrt(rotation * rotation + 1.0f);
  shotpoint.set_rotation({0, 0, rotation / n, 1.0f / n});
  return true;
}

}  // namespace sl

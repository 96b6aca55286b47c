#pragma once
#include "platform/core/component.h"

namespace eng {
class Transform;
}

namespace sl {

// Turns a bowman's shot point ahead of its facing: the turn of the quaternion
// (0, 0, r, 1), r = 19 for a unit facing -x (173.97°) and 0.05 otherwise (5.72°).
// `parentX` receives the unit root's x scale; false, and nothing turned, without a root.
bool AimShotPoint(eng::Transform& shotpoint, float& parentX, float& rotation);

// Both sides' bowmen's shot points: every frame they turn ahead of the unit's facing.
class AimedShotPoint : public eng::Behaviour {
 public:
  float parentX = 0;
  float rotation = 0;

  void Update() override { AimShotPoint(transform(), parentX, rotation); }
};

}  // namespace sl

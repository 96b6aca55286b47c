/*
 * Distance, movement, facing and flag helpers that the unit behaviours share; they keep no state.
 */
#include "units/unit_steps.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/object.h"

namespace sl {

float Distance3(eng::Vec3 a, eng::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void StepTowards(eng::Transform& unit, eng::Vec3 to, float maxStep) {
  unit.set_position(StepPoint(unit.position(), to, maxStep));
}

void FaceTowards(eng::Transform& unit, eng::Vec3 target, float xScale, float yScale) {
  eng::Vec3 p = unit.position();
  float f = DepthFactor(p.y);
  // At y = -2.9 f is 0.5, so an xScale of 2 gives -1 for a target to the right, and 1 for one to
  // the left or level.
  float x = p.x < target.x ? -xScale * f : xScale * f;
  unit.local_scale = {x, yScale * f, 0};
}

void SetFlag(eng::Animator* animator, std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

}  // namespace sl

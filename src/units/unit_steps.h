#pragma once
#include <string_view>

#include "platform/core/math.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

namespace sl {

// Depth factor of a fighter at height y: the ground lies below 0, so lower units
// are nearer and drawn larger (1 at y = -5.8).
inline float DepthFactor(float y) { return y / -5.8f; }

float Distance3(eng::Vec3 a, eng::Vec3 b);  // straight line, all three coordinates
float Distance2(eng::Vec3 a, eng::Vec3 b);  // in the plane

// Moves in the plane towards `to` by at most `maxStep`, landing on it when nearer;
// z becomes 0.
void StepTowards(eng::Transform& unit, eng::Vec3 to, float maxStep);

// Faces a target through the drawn scale: (-xScale·f, yScale·f, 0) while the unit
// stands left of it, else (xScale·f, yScale·f, 0).
void FaceTowards(eng::Transform& unit, eng::Vec3 target, float xScale, float yScale);

// Sets an animation flag when there is an animator.
void SetFlag(eng::Animator* animator, std::string_view name, bool value);

}  // namespace sl

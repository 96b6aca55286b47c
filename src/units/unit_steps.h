#pragma once
#include <cmath>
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
inline float Distance2(eng::Vec3 a, eng::Vec3 b) {  // in the plane
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Where a step from `p` towards `to` of at most `maxStep` in the plane lands.
inline eng::Vec3 StepPoint(eng::Vec3 p, eng::Vec3 to, float maxStep) {
  float dx = to.x - p.x, dy = to.y - p.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= maxStep || len == 0) return {to.x, to.y, 0};
  float k = maxStep / len;
  return {p.x + dx * k, p.y + dy * k, 0};
}

// Moves in the plane towards `to` by at most `maxStep`, landing on it when nearer;
// z becomes 0.
void StepTowards(eng::Transform& unit, eng::Vec3 to, float maxStep);

// Faces a target through the drawn scale: (-xScale·f, yScale·f, 0) while the unit
// stands left of it, else (xScale·f, yScale·f, 0).
void FaceTowards(eng::Transform& unit, eng::Vec3 target, float xScale, float yScale);

// Sets an animation flag when there is an animator.
void SetFlag(eng::Animator* animator, std::string_view name, bool value);

}  // namespace sl

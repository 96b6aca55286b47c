/*
 * Flies the object through its waypoints lap after lap, then destroys it. Update samples the
 * rotation, moves and then turns, so the animation state chosen on reaching a waypoint rests on
 * the rotation from before that frame's turn.
 */
#include "powers/dragon.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "powers/firing.h"
#include "powers/power_cost.h"

namespace sl {

void Dragon::Start() { animator = object().get<eng::Animator>(); }

void Dragon::Update() {
  // The quaternion's z scaled to degrees, not an angle: it never exceeds 57.29578.
  rotation = transform().rotation().z * 57.29578f;
  Move();
  // Move may have just destroyed this object or stepped waypointIndex past the end of the list, so
  // both are checked before Rotate uses the index.
  if (object().destroyed()) return;
  if (waypointIndex >= 0 && waypointIndex < int(waypoints.size())) Rotate();
}

void Dragon::Move() {
  int last = int(waypoints.size()) - 1;
  // With 4 waypoints and loopsAllowed 2, indexes 0 to 3 are flown; index 4 starts the second lap,
  // and after that lap currentLoops is 2, so the next frame destroys the dragon.
  if (waypointIndex <= last && currentLoops <= loopsAllowed - 1) {
    eng::GameObject* target = world().get(waypoints[size_t(waypointIndex)]);
    if (!target) {
      // A waypoint that is gone is passed over.
      ++waypointIndex;
      return;
    }
    eng::Vec3 goal = target->transform().position();
    eng::Vec3 at = MoveTowards(transform().position(), goal, moveSpeed * world().time().delta_time);
    transform().set_position(at);
    if (at.x == goal.x && at.y == goal.y) {
      ChangeAnimationState();
      ++waypointIndex;
    }
  } else if (waypointIndex >= last && currentLoops <= loopsAllowed - 1) {
    ++currentLoops;
    waypointIndex = 0;
  } else {
    world().destroy(object());
  }
}

void Dragon::Rotate() {
  eng::GameObject* target = world().get(waypoints[size_t(waypointIndex)]);
  if (!target) return;
  eng::Quat facing = LookAlong(transform().position().xy(), target->transform().position().xy());
  float from = facing.euler_z();
  float to = target->transform().rotation().euler_z();
  // The remainder picks the shorter way round: from 350 to 10 degrees gives 20, not -340, and the
  // clamp then allows 3, for 353. The start is the direction of the waypoint, not the current
  // rotation, so the turns do not add up over frames.
  float delta = std::remainder(to - from, 360.0f);
  float turned = from + std::clamp(delta, -kTurnDegrees, kTurnDegrees);
  transform().set_rotation(eng::Quat::from_euler_z(turned));
}

void Dragon::ChangeAnimationState() {
  float a = std::fabs(rotation);
  float dt = world().time().delta_time;
  if (a > maxV) {
    Horizentale();
    moveSpeed += 5 * dt;
  } else if (a > minV && a < maxV) {
    Vertical();
    moveSpeed -= 5 * dt;
  } else {
    Fly();
    moveSpeed = 3;
  }
  ClampSpeed();
}

void Dragon::ClampSpeed() { moveSpeed = std::max(moveSpeed, kMinSpeed); }

void Dragon::SetFlags(bool horizental, bool vertical) {
  if (!animator) animator = object().get<eng::Animator>();
  if (!animator) return;
  animator->SetBool("horizental", horizental);
  animator->SetBool("vertical", vertical);
}

void Dragon::Vertical() { SetFlags(false, true); }
void Dragon::Horizentale() { SetFlags(true, false); }
void Dragon::Fly() { SetFlags(false, false); }

void Dragon::ActivateFireSound() {
  if (auto* flame = object().get_in_children<Firing>()) flame->FireSound();
}

}  // namespace sl

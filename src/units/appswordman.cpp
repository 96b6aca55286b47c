/*
 * Adds landing and stopping steps to the shared sword reach, acting on the unit's body, animator
 * flags and walk.
 */
#include "units/appswordman.h"

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "units/appoattacksword.h"
#include "units/unit_steps.h"

namespace sl {

void appswordman::Start() {
  rb = object().get<eng::RigidBody>();
  // The override hides the base Start, so it has to be called here.
  SwordReach::Start();
}

void appswordman::Stopfall() {
  if (rb) rb->set_velocity({0, 0});
  SetFlag(animator, "fall", false);
  // Landing switches the walk component back on.
  if (auto* sword = object().get<Appoattacksword>()) sword->enabled = true;
}

void appswordman::StopSliding() {
  if (rb) rb->set_velocity({0, 0});
}

void appswordman::StopMove() { SetFlag(animator, "isMoving", false); }

}  // namespace sl

/*
 * Each frame turns this object's x axis toward the object found once in Start; while that handle
 * finds nothing, the rotation stays as it was.
 */
#include "powers/aimingbow.h"

#include "base/tags.h"
#include "base/unit_lists.h"
#include "platform/core/world.h"
#include "powers/power_cost.h"

namespace sl {

void Aimingbow::Start() { aimer = FindTagged(world(), tags::kAimer); }

void Aimingbow::Update() { ChangeAimingRotation(); }

void Aimingbow::ChangeAimingRotation() {
  eng::GameObject* target = world().get(aimer);
  if (!target) return;
  transform().set_rotation(LookAlong(transform().position().xy(), target->transform().position().xy()));
}

}  // namespace sl

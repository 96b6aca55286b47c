/*
 * Each frame the closest body from the Gradard on the same object switches the attack flag by
 * distance, while the arrow itself waits for "ShootArrow" to arrive through Invoke.
 */
#include "units/gdefensivebow.h"

#include "platform/animation/animator.h"
#include "units/gradard.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

void Gdefensivebow::Start() { distance = 6; }

void Gdefensivebow::Update() {
  animator = object().get<eng::Animator>();
  auto* radar = object().get<Gradard>();
  eng::GameObject* w = radar ? radar->ClosestThisFrame() : nullptr;
  if (!w) return;
  if (Distance3(w->transform().position(), transform().position()) < distance) {
    // Inside the range, a body with another tag leaves the flag as it was; only a target at 6 or
    // farther clears it.
    if (w->compare_tag("enemy")) SetFlag(animator, "isAttacking", true);
  } else {
    SetFlag(animator, "isAttacking", false);
  }
}

bool Gdefensivebow::Invoke(std::string_view op) {
  if (op != "ShootArrow") return false;
  ShootArrow();
  return true;
}

void Gdefensivebow::ShootArrow() { LaunchArrow(world(), arrow, shotpoint); }

}  // namespace sl

/*
 * Turns its object towards the closest enemy every frame, and offers the same search to other
 * components through ClosestThisFrame.
 */
#include "units/gradard.h"

#include "platform/core/world.h"
#include "units/turn_right_to.h"

namespace sl {

void Gradard::Update() {
  eng::GameObject* w = GetClosestEnemy();
  if (!w) return;  // nothing to aim at: the direction stays
  eng::Vec3 a = transform().position(), b = w->transform().position();
  // From (1, 0) to a target at (4, -2) the direction is (3, -2), passed on without normalising.
  TurnRightTo(transform(), {b.x - a.x, b.y - a.y});
}

eng::GameObject* Gradard::GetClosestEnemy() { return search_.Find(world(), transform().position(), goods); }

eng::GameObject* Gradard::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), goods);
}

}  // namespace sl

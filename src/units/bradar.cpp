/*
 * Searches afresh every frame and turns the radar by the difference between the two positions.
 */
#include "units/bradar.h"

#include "platform/core/world.h"
#include "units/turn_right_to.h"

namespace sl {

void Bradar::Update() {
  eng::GameObject* w = GetClosestEnemy();
  if (!w) return;  // nothing to aim at: the direction stays
  eng::Vec3 a = transform().position(), b = w->transform().position();
  // A radar at (5, 2) and a body at (3, 1) give the direction (2, 1).
  TurnRightTo(transform(), {a.x - b.x, a.y - b.y});
}

eng::GameObject* Bradar::GetClosestEnemy() { return search_.Find(world(), transform().position(), goods); }

eng::GameObject* Bradar::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), goods);
}

}  // namespace sl

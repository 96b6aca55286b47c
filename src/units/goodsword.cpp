/*
 * Copies the unit's health first and handles death, then measures the distance to the closest
 * enemy AttackSword reports and hands that enemy back to it as a target when within reach.
 */
#include "units/goodsword.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/attack_sword.h"
#include "units/unit_steps.h"

namespace sl {

void Goodsword::Start() { animator = anim_.get(object()); }

void Goodsword::Update() {
  auto* sword = object().get<AttackSword>();
  if (auto* own = own_.get(object())) {
    health = own->health;
    if (health <= 0) {
      if (sword) sword->enabled = false;
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
  // Set again every frame, so a reach assigned elsewhere doesn't last past this line.
  distance = 0.2f;
  if (!sword) return;
  eng::GameObject* w = sword->ClosestThisFrame();
  if (!w) return;
  Distance = Distance3(w->transform().position(), transform().position());
  // The child lookup runs only for a target already within reach.
  if (Distance < distance && w->get_in_children<defender>()) sword->Attack(*w);
}

}  // namespace sl

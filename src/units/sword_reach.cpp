/*
 * Each frame copies the unit's own health, switches the sword off and sets the death flags once it
 * is zero or less, then lets the sword attack its search winner if that stands close enough.
 */
#include "units/sword_reach.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/appoattacksword.h"
#include "units/attack_sword.h"
#include "units/unit_steps.h"

namespace sl {

template <class Sword, class OwnHealth, class PreyHealth>
void SwordReach<Sword, OwnHealth, PreyHealth>::Start() {
  animator = anim_.get(object());
}

template <class Sword, class OwnHealth, class PreyHealth>
void SwordReach<Sword, OwnHealth, PreyHealth>::Update() {
  auto* sword = object().template get<Sword>();
  if (auto* own = own_.get(object())) {
    health = own->health;
    if (health <= 0) {
      if (sword) sword->enabled = false;
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
  // Rewritten before every comparison, so a reach set elsewhere has no effect on this test.
  distance = 0.2f;
  if (!sword) return;
  eng::GameObject* w = sword->ClosestThisFrame();
  if (!w) return;
  Distance = Distance3(w->transform().position(), transform().position());
  // Strictly nearer, z included: 0.19 strikes, 0.2 does not.
  if (Distance < distance && w->get_in_children<PreyHealth>()) sword->Attack(*w);
}

template class SwordReach<AttackSword, gdefender, defender>;
template class SwordReach<Appoattacksword, defender, gdefender>;

}  // namespace sl

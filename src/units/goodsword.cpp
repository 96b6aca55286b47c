#include "units/goodsword.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/attack_sword.h"
#include "units/unit_steps.h"

namespace sl {

void Goodsword::Start() { animator = object().get<eng::Animator>(); }

void Goodsword::Update() {
  auto* sword = object().get<AttackSword>();
  if (auto* own = object().get_in_children<gdefender>()) {
    health = own->health;
    if (health <= 0) {
      if (sword) sword->enabled = false;
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
  distance = 0.2f;
  if (!sword) return;
  eng::GameObject* w = sword->GetClosestEnemy();
  if (!w) return;
  Distance = Distance3(w->transform().position(), transform().position());
  if (Distance < distance && w->get_in_children<defender>()) sword->Attack(*w);
}

}  // namespace sl

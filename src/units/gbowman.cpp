/*
 * Each frame it passes a close enough enemy from Attacker back to that same component as its
 * target, then copies the unit's health and sets the death flags at zero or below. Arrows leave
 * separately, when "ShootArrow" comes in through Invoke.
 */
#include "units/gbowman.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/attacker.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

void gbowman::Start() { distance = 5; }

void gbowman::Update() {
  if (auto* mover = object().get<Attacker>()) {
    eng::GameObject* w = mover->ClosestThisFrame();
    if (w && Distance3(w->transform().position(), transform().position()) < distance && w->get_in_children<defender>())
      mover->Attack(*w);
  }
  animator = anim_.get(object());
  if (auto* own = own_.get(object())) {
    health = own->health;
    if (health <= 0) {
      // This comes after the attack call, so the death flags are the last ones written in this
      // update.
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
}

bool gbowman::Invoke(std::string_view op) {
  if (op != "ShootArrow") return false;
  ShootArrow();
  return true;
}

void gbowman::ShootArrow() { LaunchArrow(world(), arrow, shotpoint); }

}  // namespace sl

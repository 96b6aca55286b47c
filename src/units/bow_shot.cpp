/*
 * Connects a bowman's shooting to its walk and its health. Each Update offers the walk a target in
 * range, then reads the unit's own health and sets the death flags. Arrows leave only through
 * `ShootArrow`, which a clip calls.
 */
#include "units/bow_shot.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/appattacker.h"
#include "units/attacker.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

template <class Role, class Mover, class OwnHealth, class PreyHealth>
void BowShot<Role, Mover, OwnHealth, PreyHealth>::Start() {
  distance = 5;
}

template <class Role, class Mover, class OwnHealth, class PreyHealth>
void BowShot<Role, Mover, OwnHealth, PreyHealth>::Update() {
  if (auto* mover = this->object().template get<Mover>()) {
    eng::GameObject* w = mover->ClosestThisFrame();
    if (w && Distance3(w->transform().position(), this->transform().position()) < distance &&
        w->template get_in_children<PreyHealth>())
      mover->Attack(*w);
  }
  animator = anim_.get(this->object());
  if (auto* own = own_.get(this->object())) {
    health = own->health;
    // Comes after the `Attack` call above, so a unit without health ends the frame with both flags
    // off even if lining up had just raised one.
    if (health <= 0) {
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
}

template <class Role, class Mover, class OwnHealth, class PreyHealth>
void BowShot<Role, Mover, OwnHealth, PreyHealth>::ShootArrow() {
  LaunchArrow(this->world(), arrow, shotpoint);
}

// The template bodies live in this source file, so a new pairing needs its own line here to link.
template class BowShot<PlayerBowShot, Attacker, gdefender, defender>;
template class BowShot<EnemyBowShot, appattacker, defender, gdefender>;

}  // namespace sl

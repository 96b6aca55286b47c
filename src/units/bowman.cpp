#include "units/bowman.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/appattacker.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

void bowman::Start() {
  distance = 5;
  xScale = -0.3f;
  yScale = 0.24f;
  transform().local_scale = {-0.3f, 0.24f, 0};
}

void bowman::Update() {
  if (auto* mover = object().get<appattacker>()) {
    eng::GameObject* w = mover->ClosestThisFrame();
    if (w && Distance3(w->transform().position(), transform().position()) < distance && w->get_in_children<gdefender>())
      mover->Attack(*w);
  }
  animator = anim_.get(object());
  if (auto* own = own_.get(object())) {
    health = own->health;
    if (health <= 0) {
      SetFlag(animator, "dead", true);
      SetFlag(animator, "isMoving", false);
      SetFlag(animator, "isAttacking", false);
    }
  }
}

bool bowman::Invoke(std::string_view op) {
  if (op != "ShootArrow") return false;
  ShootArrow();
  return true;
}

void bowman::ShootArrow() { LaunchArrow(world(), arrow, shotpoint); }

}  // namespace sl

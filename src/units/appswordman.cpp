#include "units/appswordman.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "units/appoattacksword.h"
#include "units/unit_steps.h"

namespace sl {

void appswordman::Start() {
  rb = object().get<eng::RigidBody>();
  animator = anim_.get(object());
}

void appswordman::Update() {
  auto* sword = object().get<Appoattacksword>();
  if (auto* own = own_.get(object())) {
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
  eng::GameObject* w = sword->ClosestThisFrame();
  if (!w) return;
  Distance = Distance3(w->transform().position(), transform().position());
  if (Distance < distance && w->get_in_children<gdefender>()) sword->Attack(*w);
}

bool appswordman::Invoke(std::string_view op) {
  if (op == "Stopfall") Stopfall();
  else if (op == "StopMove") StopMove();
  else if (op == "StopSliding") StopSliding();
  else return false;
  return true;
}

void appswordman::Stopfall() {
  if (rb) rb->set_velocity({0, 0});
  SetFlag(animator, "fall", false);
  if (auto* sword = object().get<Appoattacksword>()) sword->enabled = true;
}

void appswordman::StopSliding() {
  if (rb) rb->set_velocity({0, 0});
}

void appswordman::StopMove() { SetFlag(animator, "isMoving", false); }

}  // namespace sl

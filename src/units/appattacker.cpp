#include "units/appattacker.h"

#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/bow_stance.h"
#include "units/centralespeed.h"
#include "units/unit_steps.h"

namespace sl {

void appattacker::Awake() {
  xScale = -0.3f;
  yScale = 0.24f;
  dammageOffset = float(world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(object());
}

void appattacker::Update() {
  SetMovementSpedd();
  animator = anim_.get(object());
  SetCurrentTarget();
  MoveToEnemy();
}

bool appattacker::Invoke(std::string_view op) {
  if (op == "StirkeCurrentAttacker") StirkeCurrentAttacker();
  else if (op == "StopAttacking") StopAttacking();
  else if (op == "StopMoving") StopMoving();
  else if (op == "Destroy") Destroy();
  else return false;
  return true;
}

void appattacker::SetMovementSpedd() {
  if (!speed_) speed_ = object().get<Centralespeed>();
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * world().time().delta_time;
}

void appattacker::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

void appattacker::MoveToEnemy() {
  if (!animator || !world().get(currentTarget) || world().get(attackTarget)) return;
  SetFlag(animator, "isMoving", true);
  SetFlag(animator, "isAttacking", false);
  Direction();
  if (eng::GameObject* w = ClosestThisFrame()) StepTowards(transform(), w->transform().position(), MovementSpedd);
}

void appattacker::Attack(eng::GameObject& target) {
  if (!animator) return;
  LineUp(*this, target);
}

void appattacker::Direction() {
  eng::GameObject* t = world().get(currentTarget);
  if (t) {
    FaceTowards(transform(), t->transform().position(), xScale, yScale);
    return;
  }
  float f = DepthFactor(transform().position().y);
  transform().local_scale = {xScale * f, yScale * f, 0};
}

void appattacker::StopAttacking() {
  if (!animator || KeepsStance(*this)) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", world().get(currentTarget) != nullptr);
}

void appattacker::StirkeCurrentAttacker() {
  eng::GameObject* t = world().get(attackTarget);
  if (!t || !world().get(currentTarget)) return;
  if (auto* h = t->get_in_children<gdefender>()) h->DealDamage(dammage + dammageOffset);
}

eng::GameObject* appattacker::GetClosestEnemy() { return search_.Find(world(), transform().position(), enemies); }

eng::GameObject* appattacker::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), enemies);
}

float appattacker::ChangeScaleOnPos() { return DepthFactor(transform().position().y); }

void appattacker::Destroy() { world().destroy(object()); }

eng::GameObject* appattacker::target() const { return world().get(currentTarget); }

void appattacker::SetAttaccckTarget(eng::GameObject* t) { attackTarget = t ? t->handle() : eng::ObjectHandle{}; }

void appattacker::StopMoving() {
  attackTarget = {};
  eng::GameObject* t = world().get(currentTarget);
  if (!t || Distance3(t->transform().position(), transform().position()) >= 6.0f) SetFlag(animator, "isMoving", false);
}

}  // namespace sl

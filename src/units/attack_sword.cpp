#include "units/attack_sword.h"

#include <cmath>

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "units/centralespeed.h"
#include "units/melee_walk.h"
#include "units/unit_steps.h"

namespace sl {

void AttackSword::Awake() {
  xScale = -0.3f;
  yScale = 0.24f;
  dammageOffset = float(world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(object());
  if (auto* rb = object().get<eng::RigidBody>()) rb->set_velocity({0, 0});
}

void AttackSword::Update() {
  animator = anim_.get(object());
  SetMovementSpedd();
  MoveToEnemy();
  SetCurrentTarget();
}

bool AttackSword::Invoke(std::string_view op) {
  if (op == "StirkeCurrentAttacker") StirkeCurrentAttacker();
  else if (op == "StopAttacking") StopAttacking();
  else if (op == "StopMoving") StopMoving();
  else if (op == "Destroy") Destroy();
  else return false;
  return true;
}

void AttackSword::SetMovementSpedd() {
  if (!speed_) speed_ = object().get<Centralespeed>();
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * world().time().delta_time;
}

void AttackSword::MoveToEnemy() {
  if (auto* own = own_.get(object()); own && own->health <= 0) return;
  if (world().get(attackTarget)) return;
  cleseM = ThresholdWalk(*this, search_);
}

void AttackSword::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

eng::GameObject* AttackSword::GetClosestEnemy() { return Record(search_.Find(world(), transform().position(), enemies)); }

eng::GameObject* AttackSword::ClosestThisFrame() {
  return Record(search_.FindThisFrame(world(), transform().position(), enemies));
}

eng::GameObject* AttackSword::Record(eng::GameObject* w) {
  eng::Vec3 at = transform().position();
  trav = w ? w->handle() : eng::ObjectHandle{};
  if (w) {
    gibbier = w->transform().position();
    GethatMF = Distance3(at, gibbier);
    yOff = at.y - gibbier.y;
    currentD = closestD = SearchScore(LaneWeight::Squared, GethatMF, yOff);
  }
  return w;
}

void AttackSword::Attack(eng::GameObject& target) {
  SetFlag(animator, "isMoving", false);
  Direction();
  attackTarget = target.handle();
  SetFlag(animator, "isAttacking", true);
}

void AttackSword::Direction() {
  eng::GameObject* t = world().get(currentTarget);
  if (!t) return;
  ChangeScaleOnPos();
  FaceTowards(transform(), t->transform().position(), xScale, yScale);
}

float AttackSword::ChangeScaleOnPos() {
  y = transform().position().y;
  fac = DepthFactor(y);
  return fac;
}

void AttackSword::StopAttacking() {
  eng::GameObject* t = world().get(attackTarget);
  if (t && Distance2(t->transform().position(), transform().position()) <= 0.5f) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", world().get(currentTarget) != nullptr);
}

void AttackSword::StirkeCurrentAttacker() {
  eng::GameObject* t = world().get(attackTarget);
  if (!t || !world().get(currentTarget)) return;
  auto* h = t->get_in_children<defender>();
  if (!h) return;
  health = h->object().handle();
  h->DealDamage(dammage + dammageOffset);
}

void AttackSword::StopMoving() {
  attackTarget = {};
  eng::GameObject* t = world().get(currentTarget);
  if (!t || Distance3(t->transform().position(), transform().position()) <= 0.1f) SetFlag(animator, "isMoving", false);
}

void AttackSword::Destroy() { world().destroy(object()); }

eng::GameObject* AttackSword::AttackTarget() const { return world().get(attackTarget); }

void AttackSword::SetAttaccckTarget(eng::GameObject* target) {
  attackTarget = target ? target->handle() : eng::ObjectHandle{};
}

}  // namespace sl

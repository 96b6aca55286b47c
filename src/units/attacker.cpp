/*
 * Walks a bowman towards the closest enemy, lines it up with a target handed to `Attack`, and
 * deals damage when a clip asks. Update refreshes the speed, the animator and `currentTarget`
 * before moving, because the move reads all three. `currentTarget` is this frame's search result,
 * while `attackTarget` is the body being shot at and halts the walk for as long as its handle
 * resolves.
 */
#include "units/attacker.h"

#include "battle/defender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/bow_stance.h"
#include "units/centralespeed.h"
#include "units/unit_steps.h"

namespace sl {

void Attacker::Awake() {
  xScale = -0.3f;
  yScale = 0.24f;
  // Drawn once here and added to `dammage` on each strike, so the bonus does not vary from blow to
  // blow.
  dammageOffset = float(world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(object());
}

void Attacker::Update() {
  SetMovementSpedd();
  animator = anim_.get(object());
  SetCurrentTarget();
  MoveToEnemy();
}

bool Attacker::Invoke(std::string_view op) {
  if (op == "StirkeCurrentAttacker") StirkeCurrentAttacker();
  else if (op == "StopAttacking") StopAttacking();
  else if (op == "StopMoving") StopMoving();
  else if (op == "Destroy") Destroy();
  else return false;
  return true;
}

void Attacker::SetMovementSpedd() {
  if (!speed_) speed_ = object().get<Centralespeed>();
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * world().time().delta_time;
}

void Attacker::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

void Attacker::MoveToEnemy() {
  if (!world().get(currentTarget) || world().get(attackTarget)) return;
  SetFlag(animator, "isMoving", true);
  SetFlag(animator, "isAttacking", false);
  Direction();
  // Direction has not changed the position, so this second search returns the winner already
  // cached for the frame.
  if (eng::GameObject* w = ClosestThisFrame()) StepTowards(transform(), w->transform().position(), MovementSpedd);
}

eng::GameObject* Attacker::GetClosestEnemy() { return search_.Find(world(), transform().position(), enemies); }

eng::GameObject* Attacker::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), enemies);
}

void Attacker::Attack(eng::GameObject& target) { LineUp(*this, target); }

void Attacker::Direction() {
  eng::GameObject* t = world().get(currentTarget);
  if (!t) return;
  FaceTowards(transform(), t->transform().position(), xScale, yScale);
}

float Attacker::ChangeScaleOnPos() { return DepthFactor(transform().position().y); }

void Attacker::StopAttacking() {
  // A request to stop is ignored while the target is still within 5 and level to within 0.2.
  if (KeepsStance(*this)) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", world().get(currentTarget) != nullptr);
}

void Attacker::StirkeCurrentAttacker() {
  eng::GameObject* t = world().get(attackTarget);
  // Both handles must resolve: a strike does nothing once the target, or the last search result,
  // is gone.
  if (!t || !world().get(currentTarget)) return;
  if (auto* h = t->get_in_children<defender>()) h->DealDamage(dammage + dammageOffset);
}

void Attacker::StopMoving() {
  attackTarget = {};
  eng::GameObject* t = world().get(currentTarget);
  // A live target at 5.0 or nearer ends the walk clip; at 5.1 the flag keeps its value.
  if (!t || Distance3(t->transform().position(), transform().position()) <= 5.0f) SetFlag(animator, "isMoving", false);
}

void Attacker::Destroy() { world().destroy(object()); }

void Attacker::SetAttaccckTarget(eng::GameObject* target) {
  attackTarget = target ? target->handle() : eng::ObjectHandle{};
}

}  // namespace sl

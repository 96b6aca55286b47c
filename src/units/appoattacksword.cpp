/*
 * Runs an enemy sword unit: each frame it refreshes its step length and animator, then walks
 * unless it is dead or already has a live attack target. Attack sets that target and the animator
 * flags, which halts the walk. Strikes and stops arrive by name through Invoke, and clearing the
 * attack target lets the walk resume.
 */
#include "units/appoattacksword.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/centralespeed.h"
#include "units/melee_walk.h"
#include "units/unit_steps.h"

namespace sl {

void Appoattacksword::Awake() {
  xScale = -0.3f;
  yScale = 0.24f;
  // Rolled once per unit and added to each of its strikes.
  dammageOffset = float(world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(object());
}

// No separate target step: the current target changes only inside the walk.
void Appoattacksword::Update() {
  SetMovementSpedd();
  animator = anim_.get(object());
  MoveToEnemy();
}

// Maps an operation's name to its method; false tells the caller that the name is not handled
// here.
bool Appoattacksword::Invoke(std::string_view op) {
  if (op == "StirkeCurrentAttacker") StirkeCurrentAttacker();
  else if (op == "StopAttacking") StopAttacking();
  else if (op == "StopMoving") StopMoving();
  else if (op == "Destroy") Destroy();
  else return false;
  return true;
}

void Appoattacksword::SetMovementSpedd() {
  if (!speed_) speed_ = object().get<Centralespeed>();
  // The distance for this frame, not a speed: 2 units per second over 0.02 s gives 0.04. Without a
  // speed source the unit stays in place.
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * world().time().delta_time;
}

void Appoattacksword::MoveToEnemy() {
  if (auto* own = own_.get(object()); own && own->health <= 0) return;
  // A handle whose object has gone resolves to null, so the unit walks on by itself once its
  // victim is removed.
  if (world().get(attackTarget)) return;
  ThresholdWalk(*this, search_);
}

void Appoattacksword::Attack(eng::GameObject& target) {
  Direction();
  attackTarget = target.handle();
  SetFlag(animator, "isAttacking", true);
  SetFlag(animator, "isMoving", false);
}

// Turns towards the current target, not the attack target, and keeps its facing when there is
// none.
void Appoattacksword::Direction() {
  eng::GameObject* t = world().get(currentTarget);
  if (!t) return;
  FaceTowards(transform(), t->transform().position(), xScale, yScale);
}

float Appoattacksword::ChangeScaleOnPos() { return DepthFactor(transform().position().y); }

void Appoattacksword::StopAttacking() {
  eng::GameObject* t = world().get(attackTarget);
  // A target still within reach keeps the fight going; one that has gone or moved away ends it.
  if (t && Distance2(t->transform().position(), transform().position()) <= 0.5f) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", world().get(currentTarget) != nullptr);
}

void Appoattacksword::StirkeCurrentAttacker() {
  eng::GameObject* t = world().get(attackTarget);
  // The strike needs both targets live, as either may have gone since the swing began.
  if (!t || !world().get(currentTarget)) return;
  if (auto* h = t->get_in_children<gdefender>()) h->DealDamage(dammage + dammageOffset);
}

eng::GameObject* Appoattacksword::GetClosestEnemy() { return search_.Find(world(), transform().position(), enemies); }

eng::GameObject* Appoattacksword::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), enemies);
}

void Appoattacksword::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  // With nobody found the handle is emptied, so an old target does not linger.
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

void Appoattacksword::Destroy() { world().destroy(object()); }

// Unlike StopAttacking, this drops the attack target whatever its distance.
void Appoattacksword::StopMoving() {
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", world().get(currentTarget) != nullptr);
}

eng::GameObject* Appoattacksword::AttackTarget() const { return world().get(attackTarget); }

void Appoattacksword::SetAttaccckTarget(eng::GameObject* target) {
  attackTarget = target ? target->handle() : eng::ObjectHandle{};
}

}  // namespace sl

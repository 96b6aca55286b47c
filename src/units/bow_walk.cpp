/*
 * Drives the walk and stance of both sides' bowmen, with `Side` choosing the prey, the stopping
 * distance and what happens without an animator or target. Each Update works out the step length,
 * re-reads the animator, picks `currentTarget` and then walks, in that order because the walk uses
 * all three. `Attack` sets `attackTarget`, which suspends the walk while it resolves;
 * `StopAttacking` and `StopMoving` can clear it so that walking resumes.
 */
#include "units/bow_walk.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/bow_stance.h"
#include "units/centralespeed.h"
#include "units/unit_steps.h"

namespace sl {

template <class Role, class Side>
void BowWalk<Role, Side>::Awake() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
  dammageOffset = float(this->world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(this->object());
}

template <class Role, class Side>
void BowWalk<Role, Side>::Update() {
  SetMovementSpedd();
  animator = anim_.get(this->object());
  SetCurrentTarget();
  MoveToEnemy();
}

template <class Role, class Side>
void BowWalk<Role, Side>::SetMovementSpedd() {
  // Looked up until found, then kept. Without a speed part the step is 0 and the unit stands
  // still; a speed of 2 over a 0.02 second frame gives a step of 0.04.
  if (!speed_) speed_ = this->object().template get<Centralespeed>();
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * this->world().time().delta_time;
}

template <class Role, class Side>
void BowWalk<Role, Side>::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

template <class Role, class Side>
void BowWalk<Role, Side>::MoveToEnemy() {
  if (Side::kWaitsForAnimator && !animator) return;
  // While an attack target lives, `LineUp` does the moving, so walking here as well would pull the
  // unit off its target's height.
  if (!this->world().get(currentTarget) || this->world().get(attackTarget)) return;
  SetFlag(animator, "isMoving", true);
  SetFlag(animator, "isAttacking", false);
  Direction();
  if (eng::GameObject* w = ClosestThisFrame())
    StepTowards(this->transform(), w->transform().position(), MovementSpedd);
}

template <class Role, class Side>
eng::GameObject* BowWalk<Role, Side>::GetClosestEnemy() {
  return search_.Find(this->world(), this->transform().position(), enemies);
}

template <class Role, class Side>
eng::GameObject* BowWalk<Role, Side>::ClosestThisFrame() {
  return search_.FindThisFrame(this->world(), this->transform().position(), enemies);
}

template <class Role, class Side>
void BowWalk<Role, Side>::Attack(eng::GameObject& target) {
  // Returning before `LineUp` leaves `attackTarget` unset, so the unit is not held in a stance it
  // cannot show.
  if (Side::kWaitsForAnimator && !animator) return;
  LineUp(*this, target);
}

template <class Role, class Side>
void BowWalk<Role, Side>::Direction() {
  eng::Transform& t = this->transform();
  if (eng::GameObject* target = this->world().get(currentTarget)) {
    FaceTowards(t, target->transform().position(), xScale, yScale);
  } else if (Side::kScalesWithoutTarget) {
    // One factor for both axes keeps the unit's proportions as its depth changes.
    float f = DepthFactor(t.position().y);
    t.local_scale = {xScale * f, yScale * f, 0};
  }
}

template <class Role, class Side>
float BowWalk<Role, Side>::ChangeScaleOnPos() {
  return DepthFactor(this->transform().position().y);
}

template <class Role, class Side>
void BowWalk<Role, Side>::StopAttacking() {
  if (Side::kWaitsForAnimator && !animator) return;
  if (KeepsStance(*this)) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  // Falls back to the walk clip only if the last search still has a living result; otherwise the
  // unit idles.
  SetFlag(animator, "isMoving", this->world().get(currentTarget) != nullptr);
}

template <class Role, class Side>
void BowWalk<Role, Side>::StirkeCurrentAttacker() {
  eng::GameObject* t = this->world().get(attackTarget);
  if (!t || !this->world().get(currentTarget)) return;
  if (auto* h = t->template get_in_children<typename Side::PreyHealth>()) h->DealDamage(dammage + dammageOffset);
}

template <class Role, class Side>
void BowWalk<Role, Side>::StopMoving() {
  attackTarget = {};
  eng::GameObject* t = this->world().get(currentTarget);
  // At distance 4 the player's side stops and the enemy's does not; at 7 it is the reverse; at 5.5
  // neither stops while the target lives.
  if (!t || Side::StopsAt(Distance3(t->transform().position(), this->transform().position())))
    SetFlag(animator, "isMoving", false);
}

template <class Role, class Side>
void BowWalk<Role, Side>::Destroy() {
  this->world().destroy(this->object());
}

template <class Role, class Side>
void BowWalk<Role, Side>::SetAttaccckTarget(eng::GameObject* target) {
  attackTarget = target ? target->handle() : eng::ObjectHandle{};
}

// These two lines generate the code for both sides; another `Side` needs one of its own here.
template class BowWalk<PlayerBowAttack, PlayerBowWalkSide>;
template class BowWalk<EnemyBowAttack, EnemyBowWalkSide>;

}  // namespace sl

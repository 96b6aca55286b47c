/*
 * Runs a sword unit's fight: each frame it works out how far the unit may travel and walks it
 * towards an enemy, unless it is dead or already has a living attack target. `currentTarget` is
 * whom it walks to and faces, `attackTarget` whom it strikes. `Attack` sets the second and thereby
 * stops the walk; the operations called by the clips deal the blow and clear the target, after
 * which the walk resumes.
 */
#include "units/sword_walk.h"

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "units/appoattacksword.h"
#include "units/attack_sword.h"
#include "units/centralespeed.h"
#include "units/melee_walk.h"
#include "units/unit_steps.h"

namespace sl {

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::Awake() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
  // Drawn once per unit and added to each of its blows, so units differ in strength but one unit's
  // blows do not.
  dammageOffset = float(this->world().random().range_int(0, 15));
  currentTarget = {};
  animator = anim_.get(this->object());
  if constexpr (Side::kStillsBodyOnWake) {
    if (auto* rb = this->object().template get<eng::RigidBody>()) rb->set_velocity({0, 0});
  }
}

// The speed comes first because the walk divides `MovementSpedd` into its part steps. The animator
// is fetched again so that it reads as null once its object is gone.
template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::Update() {
  animator = anim_.get(this->object());
  SetMovementSpedd();
  MoveToEnemy();
  if constexpr (Side::kRetargetsAfterWalk) SetCurrentTarget();
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::SetMovementSpedd() {
  // Looked up again each frame until found, then kept.
  if (!speed_) speed_ = this->object().template get<Centralespeed>();
  // This is a distance for one frame, not a rate: speed 2 over 0.02 s gives 0.04. Without a
  // `Centralespeed` it is 0 and the unit stays in place.
  MovementSpedd = (speed_ ? speed_->GetSpeed() : 0) * this->world().time().delta_time;
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::MoveToEnemy() {
  // A unit without a health part of its own is not held back here.
  if (auto* own = own_.get(this->object()); own && own->health <= 0) return;
  // A target whose object is gone resolves to null, so the unit walks again without anyone
  // clearing the handle.
  if (this->world().get(attackTarget)) return;
  // The walk also refills `enems` and `enemies`, and with at least one enemy sets `currentTarget`
  // and turns the unit.
  self().NoteWalk(ThresholdWalk(*this, search_));
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::SetCurrentTarget() {
  eng::GameObject* w = ClosestThisFrame();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

template <class Self, class Role, class Side>
eng::GameObject* SwordWalk<Self, Role, Side>::GetClosestEnemy() {
  return self().NoteSearch(search_.Find(this->world(), this->transform().position(), enemies));
}

template <class Self, class Role, class Side>
eng::GameObject* SwordWalk<Self, Role, Side>::ClosestThisFrame() {
  return self().NoteSearch(search_.FindThisFrame(this->world(), this->transform().position(), enemies));
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::Attack(eng::GameObject& target) {
  // A unit held in defence from its first frame never walked to a target of its own:
  // it fights back at what it meets.
  if (!this->world().get(currentTarget)) currentTarget = target.handle();
  SetFlag(animator, "isMoving", false);
  Direction();
  attackTarget = target.handle();
  SetFlag(animator, "isAttacking", true);
}

// Without a living target the last facing and scale stay.
template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::Direction() {
  eng::GameObject* t = this->world().get(currentTarget);
  if (!t) return;
  ChangeScaleOnPos();
  FaceTowards(this->transform(), t->transform().position(), xScale, yScale);
}

// Leaves the transform alone: the factor only goes to the `NoteScale` hook and the caller.
template <class Self, class Role, class Side>
float SwordWalk<Self, Role, Side>::ChangeScaleOnPos() {
  float y = this->transform().position().y;
  float f = DepthFactor(y);
  self().NoteScale(y, f);
  return f;
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::StopAttacking() {
  eng::GameObject* t = this->world().get(attackTarget);
  // A living target still within 0.5 keeps the attack going; one farther off or gone ends it.
  if (t && Distance2(t->transform().position(), this->transform().position()) <= 0.5f) return;
  attackTarget = {};
  SetFlag(animator, "isAttacking", false);
  SetFlag(animator, "isMoving", this->world().get(currentTarget) != nullptr);
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::StirkeCurrentAttacker() {
  // Both handles must resolve, yet the blow lands on `attackTarget`, which may differ from the
  // unit walked to.
  eng::GameObject* t = this->world().get(attackTarget);
  if (!t || !this->world().get(currentTarget)) return;
  auto* h = t->template get_in_children<typename Side::PreyHealth>();
  if (!h) return;
  self().NoteBlow(*h);
  // With the default 50 and an offset of 7 the blow deals 57.
  h->DealDamage(dammage + dammageOffset);
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::StopMoving() {
  // Cleared for both sides, so the next `MoveToEnemy` is free to walk.
  attackTarget = {};
  eng::GameObject* t = this->world().get(currentTarget);
  if constexpr (Side::kHaltsOnArrival) {
    // Beyond 0.1 from a living target the flag is left as it was.
    if (!t || Distance3(t->transform().position(), this->transform().position()) <= 0.1f)
      SetFlag(animator, "isMoving", false);
  } else {
    SetFlag(animator, "isAttacking", false);
    SetFlag(animator, "isMoving", t != nullptr);
  }
}

template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::Destroy() {
  this->world().destroy(this->object());
}

template <class Self, class Role, class Side>
eng::GameObject* SwordWalk<Self, Role, Side>::AttackTarget() const {
  return this->world().get(attackTarget);
}

// Null clears the target and so lets the unit walk again.
template <class Self, class Role, class Side>
void SwordWalk<Self, Role, Side>::SetAttaccckTarget(eng::GameObject* target) {
  attackTarget = target ? target->handle() : eng::ObjectHandle{};
}

// Both sides are instantiated here because the member bodies are visible only in this unit of
// translation.
template class SwordWalk<AttackSword, PlayerMeleeAttack, PlayerSwordWalkSide>;
template class SwordWalk<Appoattacksword, EnemyMeleeAttack, EnemySwordWalkSide>;

}  // namespace sl

/*
 * Drives a lone fighter: every frame it picks the closest enemy as currentTarget and steps towards
 * it, unless a live attackTarget holds it in place. Attack sets that second handle, and walking
 * resumes once it no longer resolves. Facing is handled apart from movement, by a delayed
 * sequence.
 */
#include "units/demo_attacker.h"

#include "battle/defender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "units/unit_steps.h"

namespace sl {

namespace {
constexpr float kDemoScale = 0.2065713f;
}

void DemoAttacker::Awake() {
  dammageOffset = float(world().random().range_int(0, 15));
  OffsetSpeed = world().random().range_float(0.0f, 0.15f);
  currentTarget = {};
  animator = object().get<eng::Animator>();
}

void DemoAttacker::Update() {
  animator = object().get<eng::Animator>();
  SetCurrentTarget();
  MoveToEnemy();
}

// Zero stays exactly zero, so a halted unit doesn't creep by its offset; otherwise 0.5 with an
// offset of 0.1 gives 0.6.
void DemoAttacker::SetMovementSpedd(float speed) { MovementSpedd = speed == 0 ? 0 : speed + OffsetSpeed; }

void DemoAttacker::SetCurrentTarget() {
  eng::GameObject* w = GetClosestEnemy();
  currentTarget = w ? w->handle() : eng::ObjectHandle{};
}

void DemoAttacker::MoveToEnemy() {
  if (world().get(attackTarget) || !world().get(currentTarget)) return;
  SetFlag(animator, "isMoving", true);
  StartSequence(WaitUTurn());
  eng::GameObject* w = GetClosestEnemy();
  if (!w) return;
  eng::Vec3 p = w->transform().position();
  // Stops 0.1 short of the body, on its own side.
  eng::Vec3 aim{p.x > transform().position().x ? p.x - 0.1f : p.x + 0.1f, p.y, 0};
  // At speed 0.5 a frame of 0.02 s moves the unit 0.01.
  StepTowards(transform(), aim, MovementSpedd * world().time().delta_time);
}

void DemoAttacker::Attack(eng::GameObject& target) {
  SetFlag(animator, "isAttacking", true);
  SetFlag(animator, "isMoving", false);
  attackTarget = target.handle();
}

void DemoAttacker::StopAttacking() {
  // The stance ends only once the target is gone; a call while it still exists changes nothing.
  if (!world().get(attackTarget)) SetFlag(animator, "isAttacking", false);
}

void DemoAttacker::StirkeCurrentAttacker() {
  eng::GameObject* t = world().get(attackTarget);
  // The blow lands on attackTarget, but it is dropped as well when currentTarget no longer
  // resolves.
  if (!t || !world().get(currentTarget)) return;
  if (auto* h = t->get_in_children<defender>()) h->DealDamage(dammage + dammageOffset);
}

eng::GameObject* DemoAttacker::GetClosestEnemy() { return search_.Find(world(), transform().position(), enemies); }

void DemoAttacker::Direction() { StartSequence(WaitUTurn()); }

void DemoAttacker::Destroy() { world().destroy(object()); }

void DemoAttacker::StopMoving() {
  if (!world().get(currentTarget) && !world().get(attackTarget)) SetFlag(animator, "isMoving", false);
}

eng::Sequence DemoAttacker::WaitUTurn() {
  co_await eng::WaitForSeconds(0.6f);
  // The target is read after the wait, because it may have changed or vanished in those 0.6 s.
  eng::GameObject* t = world().get(currentTarget);
  if (!t) co_return;
  bool right = transform().position().x < t->transform().position().x;
  // The sign of x mirrors the sprite; at equal x the unit faces left.
  transform().local_scale = {right ? kDemoScale : -kDemoScale, kDemoScale, 0};
}

}  // namespace sl

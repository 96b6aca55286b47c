#pragma once
// The lining up both sides' bowmen share: a bowman with a target steps up or down
// towards the target's height and shoots only from within 0.2 of it.
#include "platform/core/object.h"
#include "units/unit_steps.h"

namespace sl {

inline bool WithinHeight(float y, float targetY) { return targetY - 0.2f <= y && y <= targetY + 0.2f; }

template <class Mover>
void LineUp(Mover& m, eng::GameObject& target) {
  m.Direction();
  m.attackTarget = target.handle();
  eng::Transform& t = m.transform();
  float ty = target.transform().position().y;
  StepTowards(t, {t.position().x, ty, 0}, m.MovementSpedd);
  if (WithinHeight(t.position().y, ty)) {
    SetFlag(m.animator, "isAttacking", true);
    SetFlag(m.animator, "isMoving", false);
  } else {
    StepTowards(t, {t.position().x, ty, 0}, m.MovementSpedd);
    SetFlag(m.animator, "isAttacking", false);
    SetFlag(m.animator, "isMoving", true);
  }
}

// Keeps the stance while the target stands within 5 and within 0.2 of the height.
template <class Mover>
bool KeepsStance(const Mover& m) {
  eng::GameObject* t = m.world().get(m.attackTarget);
  if (!t) return false;
  eng::Vec3 a = m.transform().position(), b = t->transform().position();
  return Distance2(a, b) <= 5.0f && WithinHeight(a.y, b.y);
}

}  // namespace sl

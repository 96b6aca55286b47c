/*
 * Moves formation units towards their slots. HoldRanks pairs each unit with a slot by list index,
 * mirrors the point for the enemy and hands it to StepToSlot, which sets the animation flags,
 * walks one step and then turns and scales the unit. The results flow back through the references
 * in HeldUnit into the calling controller's own fields.
 */
#include "units/formation_steps.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "units/centralespeed.h"
#include "units/unit_steps.h"

namespace sl {

namespace {
// Near enough to count as standing on a slot on the player's side.
constexpr float kArrived = 0.00001f;
}  // namespace

eng::GameObject* SlotAt(const eng::World& world, const SlotList& positions, long index) {
  if (index < 0 || index >= long(positions.size())) return nullptr;
  return world.get(positions[size_t(index)]);
}

float UnitSpeed(const eng::GameObject& unit) {
  const auto* source = unit.get<Centralespeed>();
  return source ? source->GetSpeed() : 0.0f;
}

SlotStep StepToSlot(eng::World& world, eng::GameObject& unit, eng::Vec3 slot, bool enemySide, float xScale,
                    float yScale) {
  SlotStep step;
  step.anim = unit.get<eng::Animator>();
  eng::Transform& t = unit.transform();
  SetFlag(step.anim, "isAttacking", false);
  eng::Vec3 p = t.position();
  bool arrived = enemySide ? (p.x == slot.x && p.y == slot.y) : Distance3(p, slot) < kArrived;
  if (arrived) {
    SetFlag(step.anim, "isMoving", false);
  } else {
    SetFlag(step.anim, "isMoving", true);
    step.speed = UnitSpeed(unit) * world.time().delta_time;
    StepTowards(t, {slot.x, slot.y, 0}, step.speed);
  }
  // Standing on its slot a unit faces the opponent's end.
  eng::Vec3 now = t.position();
  // Depth is taken after the step, so the size matches where the unit now stands.
  float f = DepthFactor(now.y);
  // The two comparisons differ only at equality: at now.x == slot.x the player's unit faces right
  // and the enemy's left.
  bool faceRight = enemySide ? now.x < slot.x : now.x <= slot.x;
  // Controllers store xScale negative, so its sign is dropped and the facing alone decides: -0.3
  // at factor 0.5 gives 0.15 or -0.15.
  float sx = std::fabs(xScale);
  t.local_scale = {faceRight ? sx * f : -sx * f, yScale * f, 0};
  return step;
}

}  // namespace sl

namespace sl {

void HoldRanks(eng::World& world, const UnitList& units, const SlotList& positions, long first, bool enemySide,
               HeldUnit last, float xScale, float yScale) {
  for (size_t i = 0; i < units.size(); ++i) {
    eng::GameObject* unit = world.get(units[i]);
    // With first = 6, unit 2 takes slot 8. A dead handle still uses up its index, so the units
    // behind it don't shift.
    eng::GameObject* slot = SlotAt(world, positions, first + long(i));
    if (!unit || !slot) continue;
    eng::Vec3 p = slot->transform().position();
    if (enemySide) p.x = -p.x;
    last.slot = slot->handle();
    SlotStep step = StepToSlot(world, *unit, p, enemySide, xScale, yScale);
    last.anim = unit->handle();
    // A unit already on its slot returns 0, which leaves the last walking step in the field.
    if (step.speed > 0) last.speed = step.speed;
  }
}

}  // namespace sl

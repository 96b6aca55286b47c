#pragma once
#include <type_traits>
#include <vector>

#include "base/unit_lists.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include "base/unit_roles.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace eng {
class Animator;
}  // namespace eng

namespace sl {

// The slot objects of a formation controller, in slot order.
using SlotList = std::vector<eng::ObjectHandle>;

// Slot `index` of the list, or none when the index lies outside the list or the
// slot object is gone: a unit without a slot keeps its place.
eng::GameObject* SlotAt(const eng::World& world, const SlotList& positions, long index);

// The unit's speed this frame (its speed source's GetSpeed), 0 without one.
float UnitSpeed(const eng::GameObject& unit);

// One defence step of a unit towards its slot point `slot` (the point on the
// controller's own side: enemy controllers pass the slot already mirrored). Out of
// the attack stance, walking until it stands on the slot, turned towards the
// opponent at |xScale| by yScale times its depth factor; returns the step length. The player's units count as arrived within
// 0.00001 of the slot, the enemy's only exactly on it.
struct SlotStep {
  eng::Animator* anim = nullptr;
  float speed = 0;
};
SlotStep StepToSlot(eng::World& world, eng::GameObject& unit, eng::Vec3 slot, bool enemySide, float xScale,
                    float yScale);

// Walks unit i of the list to slot `first` + i, unit by unit in list order; units
// past the end of the slot table stay where they are. The enemy's controllers read
// their slots mirrored across x = 0. Leaves the last handled unit's slot, animator
// and step length in the controller's fields.
// `xScale` and `yScale` are the controller's own (xScale stored negative).
struct HeldUnit {
  eng::ObjectHandle& slot;
  eng::ObjectHandle& anim;
  float& speed;
};
void HoldRanks(eng::World& world, const UnitList& units, const SlotList& positions, long first, bool enemySide,
               HeldUnit last, float xScale, float yScale);

// Clears the attack target of a role's behaviour on every unit of the list.
template <class Role>
void ClearTargets(const eng::World& world, const UnitList& units) {
  for (eng::ObjectHandle h : units)
    if (eng::GameObject* unit = world.get(h))
      if (auto* role = unit->get<Role>()) role->ClearAttackTarget();
}

// A unit held by a formation has one mover, the formation: the role's own fight is
// switched off and its target cleared, as the order would (a newcomer comes with it on
// from its template).
template <class Role>
void HoldOwnFight(const eng::World& world, const UnitList& units) {
  for (eng::ObjectHandle h : units)
    if (eng::GameObject* unit = world.get(h))
      if (auto* role = unit->get<Role>(); role && role->enabled) {
        if constexpr (std::is_base_of_v<SwitchableAttack, Role>) role->ClearAttackTarget();
        role->enabled = false;
      }
}

// The first slot of a kind that fills blocks of six after the kinds before it.
inline int BlockStart(int others, int cases) { return 6 * (cases + (others - cases) / 6); }

}  // namespace sl

#pragma once
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

// A list of units re-found by tag each frame; kept as handles so a list that is not
// refreshed (its behaviour disabled) never points at a removed unit.
using UnitList = std::vector<eng::ObjectHandle>;

// Refills `out` with the live objects tagged `tag`, in creation order (no allocation
// once the list has grown to the army's size).
void RefindTagged(const eng::World& world, std::string_view tag, UnitList& out);

// Both armies' lists by kind, each re-found by its kind's tag.
struct ArmyLists {
  UnitList& bowmans;
  UnitList& swordmans;
  UnitList& shieldmans;
  UnitList& badbowmans;
  UnitList& badswordmans;
  UnitList& badshieldmans;
};
void RefindArmies(const eng::World& world, ArmyLists lists);

// The first live object with the tag, or none.
eng::ObjectHandle FindTagged(const eng::World& world, std::string_view tag);

// Sets the animation flag "dead" on every unit of the list that has an animator.
void MarkDead(const eng::World& world, const UnitList& units);

}  // namespace sl

/*
 * Rebuilds lists of unit handles from the world's tags and acts on the units behind them. The
 * lists hold only handles, so each use looks the unit up again and skips one that has gone.
 */
#include "base/unit_lists.h"

#include "base/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

void RefindTagged(const eng::World& world, std::string_view tag, UnitList& out) {
  out.clear();
  world.for_each_with_tag(tag, [&](eng::GameObject& o) { out.push_back(o.handle()); });
}

// ArmyLists is passed by value but holds references, so the caller's own vectors are refilled. The
// six must be distinct: a vector given twice would keep only the units of the later tag.
void RefindArmies(const eng::World& world, ArmyLists lists) {
  RefindTagged(world, tags::kBowman, lists.bowmans);
  RefindTagged(world, tags::kSwordman, lists.swordmans);
  RefindTagged(world, tags::kGShieldman, lists.shieldmans);
  RefindTagged(world, tags::kAppoBowman, lists.badbowmans);
  RefindTagged(world, tags::kAppoSwordman, lists.badswordmans);
  RefindTagged(world, tags::kBShieldman, lists.badshieldmans);
}

void MarkDead(const eng::World& world, const UnitList& units) {
  for (eng::ObjectHandle h : units)
    if (auto* unit = world.get(h))
      if (auto* animator = unit->get<eng::Animator>()) animator->SetBool("dead", true);
}

eng::ObjectHandle FindTagged(const eng::World& world, std::string_view tag) {
  eng::GameObject* o = world.find_with_tag(tag);
  return o ? o->handle() : eng::ObjectHandle{};
}

}  // namespace sl

/*
 * Each frame gathers the bowmen and steps them into columns that run left from `smallestX`; a
 * block whose farthest unit walked switches on the `Isanyonemoving` beside this component.
 */
#include "units/organisedattackbow.h"

#include "base/tags.h"
#include "units/isanyonemoving.h"
#include "units/organised_block.h"

namespace sl {

namespace {
// From -2, units 0 to 7 stand at -2.3 and units 8 to 15 at -2.6.
float BowColumn(float smallestX, int k) { return smallestX - 0.3f * float(k + 1); }
}  // namespace

void Organisedattackbow::Start() { smallestX = -2; }

void Organisedattackbow::Update() { MoveShields(); }

void Organisedattackbow::MoveShields() {
  RefindTagged(world(), tags::kBowman, bowmans);
  if (bowmans.empty()) return;
  bool walked = PlaceBlock(world(), bowmans, positions, smallestX, BowColumn,
                           {targy, anim, targ, speed, IsAnyoneMoving, farestOne});
  if (walked)
    if (auto* watch = object().get<Isanyonemoving>()) watch->enabled = true;
}

}  // namespace sl

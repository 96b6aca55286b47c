/*
 * Each frame gathers the shield-men and steps them into columns that run right from `smallestX`; a
 * block whose farthest unit walked switches on the `Isanyonemoving` beside this component.
 */
#include "units/organisedattackshield.h"

#include "base/tags.h"
#include "units/isanyonemoving.h"
#include "units/organised_block.h"

namespace sl {

namespace {
// From -2, column 0 stands at -2 itself and column 2 at -1.6.
float WallColumn(float smallestX, int k) { return smallestX + 0.2f * float(k); }
}  // namespace

void Organisedattackshield::Start() { smallestX = -2; }

void Organisedattackshield::Update() { MoveShields(); }

void Organisedattackshield::MoveShields() {
  RefindTagged(world(), tags::kGShieldman, shieldmans);
  if (shieldmans.empty()) return;
  bool walked = PlaceBlock(world(), shieldmans, positions, smallestX, WallColumn,
                           {targy, anim, targ, speed, IsAnyoneMoving, farestOne});
  if (walked)
    if (auto* watch = object().get<Isanyonemoving>()) watch->enabled = true;
}

}  // namespace sl

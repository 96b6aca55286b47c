#include "battle/fight_optimisation.h"

#include "base/hud_text.h"
#include "base/tags.h"
#include "platform/core/world.h"

namespace sl {

void FightOptimisation::Update() {
  // The label shows the count of the previous frame, then the count is taken again.
  WriteLabelNumber(world(), txt, numberOfFighters);
  RefindTagged(world(), tags::kBowman, bowmans);
  RefindTagged(world(), tags::kSwordman, swordmans);
  RefindTagged(world(), tags::kGShieldman, Gshieldmans);
  numberOfFighters = int(bowmans.size() + swordmans.size() + Gshieldmans.size());
}

}  // namespace sl

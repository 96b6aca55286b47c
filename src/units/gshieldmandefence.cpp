/*
 * Each frame it looks up the units by tag, works out the first slot behind the bowmen's blocks,
 * walks the shield-men towards their slots from there and finally clears their attack targets.
 */
#include "units/gshieldmandefence.h"

#include "base/tags.h"
#include "units/unit_steps.h"

namespace sl {

void Gshieldmandefence::Start() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void Gshieldmandefence::Update() {
  ChangeCase();
  RefindTagged(world(), tags::kGShieldman, shieldmans);
  RefindTagged(world(), tags::kBowman, bowmans);
  RefindTagged(world(), tags::kSwordman, swordmans);
  MoveSword();
  ClearTargets<PlayerMeleeAttack>(world(), shieldmans);
}

void Gshieldmandefence::ChangeCase() { _case = int(!bowmans.empty()); }

// With _case 1, 6 bowmen give slot 6 and 8 bowmen give 6 * (1 + 7 / 6) = 12, since a started block
// counts as full.
int Gshieldmandefence::FindSmartPosition() const { return BlockStart(int(bowmans.size()), _case); }

float Gshieldmandefence::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

void Gshieldmandefence::MoveSword() {
  HoldRanks(world(), shieldmans, positions, FindSmartPosition(), false, {targ, anim, speed}, xScale, yScale);
}

}  // namespace sl

/*
 * Refills the three unit lists by tag each frame, then has the swordsmen hold a run of slots whose
 * start depends on how many bowmen and shield-men there are.
 */
#include "units/sworddefence.h"

#include "base/tags.h"
#include "units/unit_steps.h"

namespace sl {

void sworddefence::Start() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void sworddefence::Update() {
  // The kinds counted last frame: a kind arriving now moves the swordsmen next frame.
  ChangeCase();
  RefindTagged(world(), tags::kSwordman, swordmans);
  RefindTagged(world(), tags::kGShieldman, shieldmans);
  RefindTagged(world(), tags::kBowman, bowmans);
  // FindSmartPosition pairs the list sizes just refilled with the _case counted before the refill.
  MoveSword();
  ClearTargets<PlayerMeleeAttack>(world(), swordmans);
}

// Gives 0, 1 or 2: three bowmen and no shield-men make 1.
void sworddefence::ChangeCase() { _case = int(!bowmans.empty()) + int(!shieldmans.empty()); }

int sworddefence::FindSmartPosition() const { return BlockStart(int(bowmans.size() + shieldmans.size()), _case); }

float sworddefence::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

void sworddefence::MoveSword() { HoldRanks(world(), swordmans, positions, FindSmartPosition(), false, {targ, anim, speed}, xScale, yScale); }

}  // namespace sl

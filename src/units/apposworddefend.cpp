/*
 * Holds the enemy's swordsmen in formation, with their starting place depending on how many bowmen
 * and shield-men there are. Those two lists are gathered just for that count; the swordsmen alone
 * are moved.
 */
#include "units/apposworddefend.h"

#include "base/tags.h"
#include "base/unit_roles.h"
#include "units/unit_steps.h"

namespace sl {

void Apposworddefend::Start() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void Apposworddefend::Update() {
  ChangeCase();
  RefindTagged(world(), tags::kAppoSwordman, swordmans);
  RefindTagged(world(), tags::kBShieldman, shieldmans);
  RefindTagged(world(), tags::kAppoBowman, bowmans);
  HoldOwnFight<EnemyMeleeAttack>(world(), swordmans);
  MoveSword();
}

// Counts which of the two other groups are present, giving 0, 1 or 2. Three bowmen and two
// shield-men give case 2 with a head count of 5.
void Apposworddefend::ChangeCase() { _case = int(!bowmans.empty()) + int(!shieldmans.empty()); }

int Apposworddefend::FindSmartPosition() const { return BlockStart(int(bowmans.size() + shieldmans.size()), _case); }

float Apposworddefend::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

void Apposworddefend::MoveSword() { HoldRanks(world(), swordmans, positions, FindSmartPosition(), true, {targ, anim, speed}, xScale, yScale); }

}  // namespace sl

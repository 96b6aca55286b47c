/*
 * Each frame gathers the enemy side's units, lets shield-men already in a fight be handled first,
 * then holds the ranks from a slot offset that depends on the number of bowmen.
 */
#include "units/shieldman_defnece.h"

#include "base/tags.h"
#include "base/unit_roles.h"
#include "units/unit_steps.h"

namespace sl {

void shieldmanDefnece::Start() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void shieldmanDefnece::Update() {
  // Must run before the bowmen are gathered again, since `_case` describes the previous frame.
  ChangeCase();
  RefindTagged(world(), tags::kBShieldman, shieldmans);
  RefindTagged(world(), tags::kAppoBowman, bowmans);
  RefindTagged(world(), tags::kAppoSwordman, swordmans);
  HoldOwnFight<EnemyMeleeAttack>(world(), shieldmans);
  MoveSword();
}

void shieldmanDefnece::ChangeCase() { _case = int(!bowmans.empty()); }

// With `_case` 1, 6 bowmen give 6 and 7 give 12. None left gives -1 / 6 = 0, so still 6.
int shieldmanDefnece::FindSmartPosition() const { return 6 * ((int(bowmans.size()) - _case) / 6) + 6; }

float shieldmanDefnece::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

void shieldmanDefnece::MoveSword() {
  HoldRanks(world(), shieldmans, positions, FindSmartPosition(), true, {targ, anim, speed}, xScale, yScale);
}

}  // namespace sl

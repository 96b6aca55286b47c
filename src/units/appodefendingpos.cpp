/*
 * Holds the enemy's bowmen in formation: each frame the list is refreshed by tag first, because
 * both the fight check and the move work on it.
 */
#include "units/appodefendingpos.h"

#include "base/tags.h"
#include "base/unit_roles.h"
#include "units/unit_steps.h"

namespace sl {

void Appodefendingpos::Start() {
  // The negative x scale mirrors the units.
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void Appodefendingpos::Update() {
  RefindTagged(world(), tags::kAppoBowman, bowmans);
  HoldOwnFight<EnemyBowAttack>(world(), bowmans);
  MoveBows();
}

// Passes 0 where the swordsmen's version passes a computed start position.
void Appodefendingpos::MoveBows() { HoldRanks(world(), bowmans, positions, 0, true, {target, myAnim, speed}, xScale, yScale); }

float Appodefendingpos::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

}  // namespace sl

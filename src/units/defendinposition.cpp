/*
 * Each frame the bowmen are looked up by tag before HoldRanks moves them, so newcomers get slots
 * too; their attack targets are cleared last.
 */
#include "units/defendinposition.h"

#include "base/tags.h"
#include "units/unit_steps.h"

namespace sl {

void Defendinposition::Start() {
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
}

void Defendinposition::Update() {
  RefindTagged(world(), tags::kBowman, bowmans);
  MoveBows();
  ClearTargets<PlayerBowAttack>(world(), bowmans);
}

// The false selects the player's side: slots are read unmirrored.
void Defendinposition::MoveBows() { HoldRanks(world(), bowmans, positions, 0, false, {target, myAnim, speed}, xScale, yScale); }

float Defendinposition::ChangeScaleOnPos(const eng::GameObject& unit) const {
  return DepthFactor(unit.transform().position().y);
}

}  // namespace sl

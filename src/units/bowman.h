#pragma once
#include "battle/defender.h"
#include "units/bow_shot.h"
#include "units/depth_scale.h"

namespace sl {

class appattacker;
class gdefender;

// An enemy bowman's shooting: hands `appattacker` a target in range, looses
// arrows when the attack clip says so, and marks the unit dead.
class bowman : public BowShot<EnemyBowShot, appattacker, defender, gdefender> {
 public:
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;

  // Also faces the player's end from the start.
  void Start() override;
};

}  // namespace sl

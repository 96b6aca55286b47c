#pragma once
#include "units/bow_walk.h"

namespace sl {

// The player's bowmen: walk towards the enemy chosen by the linear lane weight,
// then, once `gbowman` gives them a target in range, climb or descend to its
// height before taking the shooting stance.
class Attacker : public BowWalk<PlayerBowAttack, PlayerBowWalkSide> {};

}  // namespace sl

#pragma once
#include "units/bow_walk.h"

namespace sl {

// The enemy's bowmen: the player's `Attacker` with the sides swapped; with no
// target it faces the player's end.
class appattacker : public BowWalk<EnemyBowAttack, EnemyBowWalkSide> {
 public:
  eng::GameObject* target() const;
};

}  // namespace sl

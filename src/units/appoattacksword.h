#pragma once
#include "battle/defender.h"
#include "units/sword_walk.h"

namespace sl {

// The enemy's swordsmen and shield-men: walk to the player body chosen by the
// squared lane weight and strike it when the attack clip says so.
class Appoattacksword : public SwordWalk<Appoattacksword, EnemyMeleeAttack, EnemySwordWalkSide> {};

}  // namespace sl

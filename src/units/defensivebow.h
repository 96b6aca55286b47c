#pragma once
#include "units/tower_bow.h"

namespace sl {

// A enemy defensive archer on its tower: never moves; it draws while its radar's
// target stands within range and looses an arrow when the attack clip says so.
class Defensivebow : public TowerBow<EnemyTowerBowSide> {};

}  // namespace sl

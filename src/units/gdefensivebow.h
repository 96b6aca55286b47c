#pragma once
#include "units/tower_bow.h"

namespace sl {

// A player defensive archer on its tower: never moves; it draws while its radar's
// target stands within range and looses an arrow when the attack clip says so.
class Gdefensivebow : public TowerBow<PlayerTowerBowSide> {};

}  // namespace sl

#pragma once
#include "battle/gdefender.h"
#include "units/sword_reach.h"

namespace sl {

class AttackSword;
class defender;

// Decides when a player sword unit is close enough to strike, and when it dies.
class Goodsword : public SwordReach<AttackSword, gdefender, defender> {};

}  // namespace sl

#pragma once
#include "battle/gdefender.h"
#include "units/bow_shot.h"

namespace sl {

class Attacker;
class defender;

// A player bowman's shooting: hands `Attacker` a target in range, looses arrows
// when the attack clip says so, and marks the unit dead.
class gbowman : public BowShot<PlayerBowShot, Attacker, gdefender, defender> {};

}  // namespace sl

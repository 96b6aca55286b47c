#pragma once
#include "platform/core/world.h"
#include "scenes/unit_rig.h"

namespace sl {

// A defensive archer of a side on its tower's balcony, its feet at height `feetY`
// (the height the template is placed at): a holder tagged "Defensive Bow" with the
// balcony and the figure, and the aiming part carrying the radar and the bow
// (`Gradard` and `Gdefensivebow` for the player, `Bradar` and `Defensivebow` for
// the enemy). The enemy's holder is mirrored to face the player's end.
eng::Template DefensiveArcherTemplate(Side side, float feetY);

}  // namespace sl

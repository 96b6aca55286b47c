#pragma once

namespace eng {
class World;
}

namespace sl {

// Whether the battle's outcome is fixed: a tower is at 0, or gone after its fall.
// From then on no power or boost is sold or spent.
bool BattleDecided(const eng::World& world);

}  // namespace sl

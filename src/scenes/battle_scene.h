#pragma once

namespace eng {
class World;
}

namespace sl {

struct LevelRow;

// Builds a whole battle from one row of the level table: scenery and camera,
// both towers, the match manager, the enemy's systems, the deployment column,
// the HUD and the panels.
void BuildBattleScene(eng::World& world, const LevelRow& row);

}  // namespace sl

#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace sl {

struct LevelRow;

// The formation controllers of both sides on the match manager object, with their
// slots, and the enemy commander that holds or releases the enemy's ranks.
void AddFormations(eng::World& world, eng::GameObject& manager, eng::GameObject& playerTower, const LevelRow& row);

}  // namespace sl

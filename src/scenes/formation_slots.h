#pragma once
#include "platform/core/math.h"
#include "scenes/unit_rig.h"
#include "units/formation_steps.h"

namespace eng {
class World;
}

namespace sl {

struct LevelRow;

// How many defence slots each kind's controller needs so that any army of up to
// `army` units finds a slot for every unit. The enemy's shield-men always leave the
// first block free, so its tables differ from the player's.
struct DefenceSlotCounts {
  int bow = 0, shield = 0, sword = 0;
};
DefenceSlotCounts DefenceSlotsFor(int army, bool enemy);

// Defence slot `index` of a kind, on the player's half: blocks of six, one column a
// block, the bowmen's columns nearest the tower, the shield-men's in front, the
// swordsmen's between. The enemy's controllers read the same points mirrored.
eng::Vec3 DefenceSlotPoint(UnitKind kind, int index);
// Slot `index` of the organised block: only its height counts (row index mod 8).
eng::Vec3 BlockSlotPoint(UnitKind kind, int index);

// The largest army the enemy holds in its ranks: the commander attacks from twice
// `maxAggregation` units on, the spawner adds at most one unit every two seconds
// until the next decision, and the reinforcements come all at once.
int EnemyArmyCap(const LevelRow& row);

struct FormationSlots {
  SlotList bow, shield, sword;                 // player's defence
  SlotList blockBow, blockShield;              // player's organised attack
  SlotList enemyBow, enemyShield, enemySword;  // enemy's defence, on the player's half
};
// Creates the slot objects (in the plane z = 0) under one holder object.
FormationSlots BuildFormationSlots(eng::World& world, int playerArmy, int enemyArmy);

}  // namespace sl

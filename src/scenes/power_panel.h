#pragma once
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

struct LevelRow;

// What the powers are wired to in a battle.
struct PowerObjects {
  eng::ObjectHandle hud;      // the battle's HUD canvas
  eng::ObjectHandle manager;  // the match manager's object: the power manager joins it
  eng::ObjectHandle camera;   // Camerashake: the arrow rain
  eng::ObjectHandle spawner;  // DefenderSpawner: the legions
};

// The special powers of a battle: the power manager with its dragons, the fireball
// launcher, the hero and the aim, the rain, the legions' points; on the screen the
// energy readout, the power buttons with their prices and charges, and the fireball's
// shooting panel.
void AddPowers(eng::World& world, const LevelRow& row, const PowerObjects& objects);

// The backup announcement's banner, inactive until the enemy's backup comes.
eng::ObjectHandle BuildBackUpAnnouncement(eng::World& world);

}  // namespace sl

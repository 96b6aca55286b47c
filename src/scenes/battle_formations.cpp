/*
 * Sets up the formations of a battle on two objects. The slots are built first and handed to
 * disabled controllers on the match manager; a separate commander object then gets the level's
 * tuning values and handles to the manager and the player's tower.
 */
#include "scenes/battle_formations.h"

#include "battle/ai.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "scenes/battlefield.h"
#include "scenes/formation_slots.h"
#include "scenes/level_table.h"
#include "units/appodefendingpos.h"
#include "units/apposworddefend.h"
#include "units/defendinposition.h"
#include "units/gshieldmandefence.h"
#include "units/isanyonemoving.h"
#include "units/organisedattackbow.h"
#include "units/organisedattackshield.h"
#include "units/shieldman_defnece.h"
#include "units/sworddefence.h"

namespace sl {

namespace {

// Controllers start switched off: the match manager and the commander switch them
// by their first orders.
template <class T>
T& Off(eng::GameObject& manager) {
  // Hands back the new component, so the caller can fill in its fields in the same statement while
  // it is still disabled.
  T& c = manager.add<T>();
  c.enabled = false;
  return c;
}

}  // namespace

void AddFormations(eng::World& w, eng::GameObject& manager, eng::GameObject& playerTower, const LevelRow& row) {
  // Sized by the level's fighter limit for one side and by the enemy's army cap for the other.
  FormationSlots slots = BuildFormationSlots(w, row.maxFighter, EnemyArmyCap(row));

  Off<Defendinposition>(manager).positions = slots.bow;
  Off<sworddefence>(manager).positions = slots.sword;
  Off<Gshieldmandefence>(manager).positions = slots.shield;
  Off<Organisedattackbow>(manager).positions = slots.blockBow;
  Off<Organisedattackshield>(manager).positions = slots.blockShield;
  Off<Isanyonemoving>(manager).what = false;
  Off<Appodefendingpos>(manager).positions = slots.enemyBow;
  Off<Apposworddefend>(manager).positions = slots.enemySword;
  Off<shieldmanDefnece>(manager).positions = slots.enemyShield;

  // The commander stands at the enemy tower: a player fighter within 6 of it is met at once.
  eng::GameObject& commander = w.create("Enemy Commander");
  commander.transform().set_local_position({kEnemyTowerX, kTowerBaseY, 0});
  auto& ai = commander.add<Ai>();
  ai.howFast = row.howFast;
  ai.finihshHealth = row.finihshHealth;
  // Enemy as the commander sees it: this is the player's tower, while the commander stands at the
  // other one.
  ai.enemyTower = playerTower.handle();
  ai.maxAggregation = row.maxAggregation;
  ai.b = row.b;
  ai.s = row.s;
  ai.sh = row.sh;
  ai.howWise = row.howWise;
  // The object that carries the controllers added above.
  ai.scriptManager = manager.handle();
}

}  // namespace sl

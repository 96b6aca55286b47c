/*
 * Watches the enemy tower's health and, once it is above zero but at or below the threshold,
 * places the reinforcements, shows the warning and switches its own object off. The check runs on
 * each update and also on a direct call to SpawnOnhealthDown.
 */
#include "battle/spice_up.h"

#include "battle/destroytower.h"
#include "battle/tower_health.h"

namespace sl {

void SpiceUp::Awake() { healthToSpawnOn /= float(TowerHealthDivisor(StoredTowerMode(world()))); }

bool SpiceUp::ReadTower() {
  auto* tower = world().get(bosstower);
  auto* t = tower ? tower->get<Destroytower>() : nullptr;
  if (!t) return false;
  health = t->GetHealth();
  return true;
}

void SpiceUp::Update() {
  if (ReadTower() && ShouldSpawn()) Spawner();
}

void SpiceUp::SpawnOnhealthDown() {
  if (object().alive() && ReadTower() && ShouldSpawn()) Spawner();
}

void SpiceUp::Spawner() {
  if (ObjectToSpawn) {
    for (eng::Vec3 place : placesToSpawn) {
      // Placed at the spot but turned as the template builds it.
      eng::Quat own;
      // The template's rotation is caught while it is being built, then put back once the object
      // has been placed.
      eng::GameObject& o = world().instantiate(
          [&](eng::World& w) -> eng::GameObject& {
            eng::GameObject& made = ObjectToSpawn(w);
            own = made.transform().rotation();
            return made;
          },
          place);
      o.transform().set_rotation(own);
    }
  }
  if (auto* sign = world().get(warning)) sign->SetActive(true);
  object().SetActive(false);
}

}  // namespace sl

/*
 * Nudges the health of both towers during the opening part of a battle. Awake scales the two
 * thresholds once; each Update then copies the battle clock, reads both towers and lets the two
 * Add methods compare those readings with the thresholds.
 */
#include "battle/add_health.h"

#include "battle/destroytower.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/gtower.h"
#include "battle/tower_health.h"
#include "platform/core/world.h"

namespace sl {

namespace {
Gtower* PlayerTower(const eng::World& w, eng::ObjectHandle h) {
  auto* o = w.get(h);
  return o ? o->get<Gtower>() : nullptr;
}
Destroytower* EnemyTower(const eng::World& w, eng::ObjectHandle h) {
  auto* o = w.get(h);
  return o ? o->get<Destroytower>() : nullptr;
}
}  // namespace

void AddHealth::Awake() {
  // The thresholds are parts of the towers' starting health: a halved tower is not
  // already below its repair threshold.
  float divisor = float(TowerHealthDivisor(StoredTowerMode(world())));
  health /= divisor;
  badHealth /= divisor;
}

void AddHealth::Update() {
  // With no clock in the world, timer keeps its last value.
  if (auto* clock = world().find_first<EnemyResourceSysteme>()) timer = clock->timer;
  Gtower* good = PlayerTower(world(), bossTower);
  Destroytower* bad = EnemyTower(world(), badTower);
  // Both towers must exist, so losing either one stops the change for the other too. The window
  // excludes its end: at timer == objectifTime nothing more is applied.
  if (!good || !bad || !(timer < objectifTime)) return;
  goodHealth = good->GetHealth();
  badTowerHealth = bad->GetHealth();
  AddHealthToGoodTower();
  AddHealthToBadTower();
}

void AddHealth::AddHealthToGoodTower() {
  Gtower* good = PlayerTower(world(), bossTower);
  // The argument is this frame's share of a per-second rate, not a new total: a rate of -10 over a
  // 0.02 s frame passes -0.2.
  if (good && goodHealth <= health) good->SetHealth(HowMuchToAddG * world().time().delta_time);
}

void AddHealth::AddHealthToBadTower() {
  Destroytower* bad = EnemyTower(world(), badTower);
  if (bad && badTowerHealth <= badHealth) bad->SetHealth(HowMuchToAddB * world().time().delta_time);
}

}  // namespace sl

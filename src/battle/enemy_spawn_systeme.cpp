#include "battle/enemy_spawn_systeme.h"

#include "battle/enemy_resource_systeme.h"
#include "platform/core/object.h"

namespace sl {

namespace {
constexpr float kSpawnX = 12.0f;
constexpr float kGroundLow = -5.3f;
constexpr float kGroundHigh = -3.4f;
}  // namespace

void EnemySpawnSysteme::Start() {
  StartSequence(SwitchNextSpawn());
  // The first check must see the drawn kind's price, not an unset one, or it
  // would order a unit the enemy cannot pay for.
  ChangeElementToSpawn();
  StartSequence(check());
}

void EnemySpawnSysteme::Update() {
  spawnPos = {kSpawnX, world().random().range_float(kGroundLow, kGroundHigh)};
  if (auto* resources = Resources()) resource = resources->GetStar();
  ChangeElementToSpawn();
}

EnemyResourceSysteme* EnemySpawnSysteme::Resources() const {
  if (auto* own = object().get<EnemyResourceSysteme>()) return own;
  return world().find_first<EnemyResourceSysteme>();
}

void EnemySpawnSysteme::ChangeElementToSpawn() {
  switch (nextSpwan) {
    case 1:
    case 3:
      elementToSpawn = sword;
      currentPrice = 2;
      break;
    case 2:
    case 4:
      elementToSpawn = bow;
      currentPrice = 4;
      break;
    case 5:
      elementToSpawn = shield;
      currentPrice = 6;
      break;
    default:
      break;
  }
}

eng::Sequence EnemySpawnSysteme::SwitchNextSpawn() {
  for (;;) {
    nextSpwan = world().random().range_int(1, 6);
    co_await eng::WaitForSecondsRealtime(10);
  }
}

eng::Sequence EnemySpawnSysteme::check() {
  for (;;) {
    if (resource < currentPrice) {
      ready = false;
    } else {
      ready = true;
      StartSequence(Spawn());
    }
    co_await eng::WaitForSecondsRealtime(2);
  }
}

eng::Sequence EnemySpawnSysteme::Spawn() {
  if (resource < currentPrice) co_return;
  co_await eng::WaitForSecondsRealtime(efficiency);
  // What is current at the moment of creation; the resource is not tested again.
  if (!elementToSpawn) co_return;
  world().instantiate(elementToSpawn, {spawnPos.x, spawnPos.y, 0});
  if (auto* resources = Resources()) resources->SpendStars(float(currentPrice));
}

}  // namespace sl

#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

class EnemyResourceSysteme;

// The enemy's deployment: a unit kind drawn every 10 s, a resource check every 2 s,
// and a spawn at the right edge `efficiency` seconds after a check that could pay.
class EnemySpawnSysteme : public eng::Behaviour {
 public:
  bool ready = false;
  int efficiency{};  // set in the scene
  eng::Vec2 spawnPos;
  int currentPrice = 0;
  int resource = 0;
  int nextSpwan = 0;
  eng::Template bow, shield, sword;  // set in the scene
  eng::Template elementToSpawn;

  void Start() override;
  void Update() override;

  void ChangeElementToSpawn();
  eng::Sequence SwitchNextSpawn();
  eng::Sequence check();
  eng::Sequence Spawn();

 private:
  // The enemy's income: on this object, or the scene's when spawning has its own object.
  EnemyResourceSysteme* Resources() const;
};

}  // namespace sl

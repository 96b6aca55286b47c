#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

// Enemy reinforcements, once, when the enemy tower has been weakened to
// `healthToSpawnOn` while it still stands.
class SpiceUp : public eng::Behaviour {
 public:
  eng::ObjectHandle warning;  // set in the scene
  eng::ObjectHandle bosstower;  // set in the scene: the enemy tower
  // Set in the scene for a tower at full health; divided by the stored "mode" at
  // creation, as the tower's own health is.
  float healthToSpawnOn{};
  float health = 0;
  eng::Template ObjectToSpawn;  // set in the scene
  std::vector<eng::Vec3> placesToSpawn;  // set in the scene

  void Awake() override;
  void Update() override;
  void Spawner();
  void SpawnOnhealthDown();

 private:
  bool ReadTower();
  bool ShouldSpawn() const { return health > 0 && health <= healthToSpawnOn; }
};

}  // namespace sl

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
  float healthToSpawnOn{};  // set in the scene
  float health = 0;
  eng::Template ObjectToSpawn;  // set in the scene
  std::vector<eng::Vec3> placesToSpawn;  // set in the scene

  void Update() override;
  void Spawner();
  void SpawnOnhealthDown();

 private:
  bool ReadTower();
  bool ShouldSpawn() const { return health > 0 && health <= healthToSpawnOn; }
};

}  // namespace sl

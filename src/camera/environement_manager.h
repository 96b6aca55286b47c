#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace sl {

// Sends flocks of birds across the sky at random moments, forever.
class EnvironementManager : public eng::Behaviour {
 public:
  int numberOfBirds = 0;
  float secondsToSpawn = 0;
  float ySpawn = 0;
  float secondsToReapeat = 0;
  eng::Template birds;  // set in the scene: carries `Birds`
  // The scenery's own dice, so the battle's draws stay as they were.
  eng::Random dice{0xF10C4u};

  void Start() override;
  void Update() override;
  eng::Sequence SpawnBird();
  void Bird();

 private:
  void Draw();
};

}  // namespace sl

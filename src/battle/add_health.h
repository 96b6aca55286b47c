#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// A timed change of both towers' health over the first `objectifTime` seconds of
// battle time, while a tower's health is at or below its threshold. A negative amount
// per second heals, a positive one wears the tower down.
class AddHealth : public eng::Behaviour {
 public:
  float objectifTime{};  // set in the scene
  float timer = 0;
  float HowMuchToAddG{}, HowMuchToAddB{};  // set in the scene
  float goodHealth = 0, badTowerHealth = 0;
  eng::ObjectHandle bossTower;  // set in the scene: the player's tower
  eng::ObjectHandle badTower;  // set in the scene: the enemy's tower
  // Set in the scene for a tower at full health; divided by the stored "mode" at
  // creation, as the towers' own health is.
  float health{}, badHealth{};

  void Awake() override;
  void Update() override;
  void AddHealthToGoodTower();
  void AddHealthToBadTower();
};

}  // namespace sl

#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The two tower health bars: full at each tower's starting health.
class HealthBar : public eng::Behaviour {
 public:
  eng::ObjectHandle scrll;  // set in the scene: the player tower's slider
  float health = 0;
  eng::ObjectHandle tower;  // set in the scene
  eng::ObjectHandle bscrll;  // set in the scene: the enemy tower's slider
  float bhealth = 0;
  eng::ObjectHandle btower;  // set in the scene

  void Start() override;
  void Update() override;
  void ChangeHealth();

 private:
  float scrllMax_ = 1, bscrllMax_ = 1;  // the sliders' maxima
};

}  // namespace sl

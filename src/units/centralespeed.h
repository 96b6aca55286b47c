#pragma once
#include "platform/core/component.h"

namespace sl {

// The speed of one fighter: a base from its template plus a small part redrawn every frame.
class Centralespeed : public eng::Behaviour {
 public:
  float randomSpeed = 0.1f;
  float speed = 0;  // from the unit template

  void Awake() override;
  void Update() override;
  float GetSpeed() const { return speed + randomSpeed; }
  void SetSpeed(float value) { speed = value; }
};

}  // namespace sl

#pragma once
#include "base/unit_roles.h"

namespace sl {

// The speed of one fighter: a base from its template plus a small part redrawn every frame.
class Centralespeed final : public UnitSpeedSource {
 public:
  float randomSpeed = 0.1f;
  float speed = 0;  // from the unit template

  void Awake() override;
  void Update() override;
  float GetSpeed() const override { return speed + randomSpeed; }
  void SetSpeed(float value) { speed = value; }
};

}  // namespace sl

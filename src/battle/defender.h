#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Health of an enemy body or of a damageable part of the enemy tower.
class defender : public eng::Behaviour {
 public:
  eng::ObjectHandle bossTower;  // the enemy tower that takes every hit too; none on units
  float health = 100;
  eng::ObjectHandle fire;  // the unit's burning effect, set in the template

  void Start() override;
  void OnTriggerEnter(eng::GameObject& other) override;

  void DealDamage(float damage);
  float GetHealth() const { return health; }

 private:
  double lastHitSound_ = -1;  // real time of this part's last hit sound
};

}  // namespace sl

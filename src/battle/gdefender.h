#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Health of a player body or of a damageable part of the player tower.
class gdefender : public eng::Behaviour {
 public:
  eng::ObjectHandle bossTower;  // the player tower that takes every hit too; none on units
  float health = 100;

  void DealDamage(float damage);
  float GetHealth() const { return health; }

 private:
  double lastHitSound_ = -1;  // real time of this part's last hit sound
};

}  // namespace sl

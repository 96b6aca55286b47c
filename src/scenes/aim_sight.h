#pragma once
#include "platform/core/component.h"

namespace sl {

// The aim target's picture shows only while a fireball waits to be thrown.
class AimSight : public eng::Behaviour {
 public:
  void Update() override;
};

}  // namespace sl

#pragma once
#include "platform/core/component.h"

namespace sl {

// On a unit button: dims it while the shown stars do not cover its cost or the army is
// full. A dimmed button still takes the tap, so a kind can be chosen ahead of its stars.
class UnitButtonReadiness : public eng::Behaviour {
 public:
  int cost = 0;  // set in the scene

  void Update() override;
};

}  // namespace sl

#pragma once
#include "base/unit_lists.h"
#include "platform/core/component.h"

namespace sl {

// The unit roster: every frame it marks the units at 0 health or less as dead, so a
// unit dies under every order, also with its fighting behaviour switched off.
class DyeOrWalk : public eng::Behaviour {
 public:
  UnitList bowmans, swordmans, shieldmans;
  UnitList badbowmans, badswordmans, badshieldmans;

  void Update() override;
  void Check();
  const UnitList& GetBows() const { return bowmans; }

 private:
  void Refind();
};

}  // namespace sl

#pragma once
#include "economy/upgrade_levels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The upgrade window's price label: the next level's coin price, or "Max".
class Switchprices : public eng::Behaviour, public UpgradeLevels {
 public:
  eng::ObjectHandle txt;  // set in the scene
  int actifElement = 0;
  int factor = 0;
  int multipliyer = 0;

  void Update() override;
};

}  // namespace sl

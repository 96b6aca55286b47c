#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The upgrade window's price label: the next level's coin price, or "Max".
class Switchprices : public eng::Behaviour {
 public:
  eng::ObjectHandle txt;  // set in the scene
  int currentActifSword = 0, currentActifBow = 0, currentActifShield = 0, currentActifAvatar = 0,
      currentActifDragon = 0;
  int actifElement = 0;
  int factor = 0;
  int multipliyer = 0;

  void Update() override;
};

}  // namespace sl

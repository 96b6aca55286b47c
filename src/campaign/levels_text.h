#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The map's labels of the current level of each unit kind (shown from 1).
class LevelsText : public eng::Behaviour {
 public:
  eng::ObjectHandle sword, bow, shield, hero, dragon;  // set in the scene
  int swordL = 0, bowL = 0, shieldL = 0, heroL = 0, dragonL = 0;

  void Update() override;
};

}  // namespace sl

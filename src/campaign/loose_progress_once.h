#pragma once
#include "platform/core/component.h"

namespace sl {

// The full reset of both modes, run when its object is created. The menu
// creates it only until the reset has run once (the first start of the game).
class LooseProgressOnce : public eng::Behaviour {
 public:
  void Awake() override;
};

}  // namespace sl

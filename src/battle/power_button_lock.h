#pragma once
#include "platform/core/component.h"

namespace sl {

// On a power or boost button of a battle: disabled once the battle is decided, so it
// shows dimmed and a press does nothing.
class PowerButtonLock : public eng::Behaviour {
 public:
  void Update() override;
};

}  // namespace sl

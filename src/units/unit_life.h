#pragma once
#include "platform/core/component.h"

namespace sl {

// Ends a fighter's life when its death clip calls "Destroy", whatever its
// fighting behaviours are doing (a dying unit has them switched off).
class UnitLife : public eng::Behaviour {
 public:
  void Destroy();
  bool Invoke(std::string_view operation) override;
};

}  // namespace sl

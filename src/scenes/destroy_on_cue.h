#pragma once
#include "platform/core/component.h"

namespace sl {

// Removes its object when a clip calls "Destroy": the end of a fighter's death
// (whatever its switched-off fighting behaviours are doing), or of an effect.
class DestroyOnCue : public eng::Behaviour {
 public:
  void Destroy();
  bool Invoke(std::string_view operation) override;
};

}  // namespace sl

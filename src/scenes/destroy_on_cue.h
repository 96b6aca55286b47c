#pragma once
#include <span>

#include "platform/core/component.h"

namespace sl {

// Removes its object when a clip calls "Destroy": the end of a fighter's death
// (whatever its switched-off fighting behaviours are doing), or of an effect.
class DestroyOnCue : public eng::Behaviour {
 public:
  void Destroy();
  // The operations its clips call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&DestroyOnCue::Destroy>("Destroy"),
    };
    return table;
  }
};

}  // namespace sl

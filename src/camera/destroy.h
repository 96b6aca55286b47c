#pragma once
#include <span>

#include "platform/core/component.h"

namespace sl {

// Ends a one-shot effect: its clip's last event calls Dest.
class Destroy : public eng::Behaviour {
 public:
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&Destroy::Dest>("Dest")};
    return table;
  }
  void Dest();
};

}  // namespace sl

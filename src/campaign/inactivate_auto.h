#pragma once
#include <span>

#include "platform/core/component.h"

namespace sl {

// A notice that closes itself: its animation calls SetSoonInActive.
class InactivateAuto : public eng::Behaviour {
 public:
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&InactivateAuto::SetSoonInActive>("SetSoonInActive")};
    return table;
  }
  void SetSoonInActive();
};

}  // namespace sl

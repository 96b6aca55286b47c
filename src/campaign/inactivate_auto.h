#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace sl {

// A notice that closes itself: its animation calls SetSoonInActive.
class InactivateAuto : public eng::Behaviour {
 public:
  bool Invoke(std::string_view operation) override;
  void SetSoonInActive();
};

}  // namespace sl

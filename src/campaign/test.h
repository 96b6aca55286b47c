#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace sl {

// Puts every unit of the current mode back to its first level.
class Test : public eng::Behaviour {
 public:
  void LooseProgress();
};

}  // namespace sl

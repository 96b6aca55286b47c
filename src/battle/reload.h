#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace sl {

// The retry button: hands the press to the scene's match manager.
class Reload : public eng::Behaviour {
 public:
  void Retry();
};

}  // namespace sl

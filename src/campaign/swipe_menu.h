#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Closes a panel, or hides what its canvas draws while the object stays active.
class SwipeMenu : public eng::Behaviour {
 public:
  eng::ObjectHandle Canvas;  // set in the scene

  void CloseCanvas();
  void HideCanvas();
};

}  // namespace sl

#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The back key of a menu screen: it closes the topmost open panel (the first
// listed that is shown), else it leaves the screen. Nothing while a cover runs.
class EscapeBack : public eng::Behaviour {
 public:
  std::vector<std::pair<eng::ObjectHandle, std::function<void()>>> panels;  // topmost first
  std::function<void()> screenBack;  // empty: the screen has no way back

  void Update() override;
};

}  // namespace sl

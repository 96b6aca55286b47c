#pragma once
#include <array>

#include "platform/core/handle.h"

namespace eng {
class GameObject;
}

namespace sl {

// The swordsman, bowman and shield-man buttons, bottom left, in that order; each
// carries Defenderbutton and lights its own line when chosen.
struct UnitButtons {
  std::array<eng::ObjectHandle, 3> buttons;
  std::array<eng::ObjectHandle, 3> lines;
};

// `tokens`: the selection token of each kind, in the same order.
UnitButtons BuildUnitButtons(eng::GameObject& hud, const std::array<eng::ObjectHandle, 3>& tokens);

}  // namespace sl

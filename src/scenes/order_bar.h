#pragma once
#include <array>

#include "platform/core/handle.h"

namespace eng {
class GameObject;
}

namespace sl {

// The three order buttons, bottom right (attack, defend, organised attack), each
// with the mark that OrderMarker shows under the standing order.
struct OrderBar {
  std::array<eng::ObjectHandle, 3> buttons;
  std::array<eng::ObjectHandle, 3> marks;
};

// `manager`: the object with the order flags.
OrderBar BuildOrderBar(eng::GameObject& hud, eng::ObjectHandle manager);

}  // namespace sl

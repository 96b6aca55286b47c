#pragma once
#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

// Activates or deactivates a panel object of a menu; nothing when it is gone.
void SetShown(eng::World& world, eng::ObjectHandle panel, bool shown);
bool IsShown(const eng::World& world, eng::ObjectHandle panel);

}  // namespace sl

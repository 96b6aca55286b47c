#pragma once
#include "platform/core/world.h"

namespace sl {

// Scene 15: the upgrade window. Pick a unit kind, read its stats and the gain of
// the next level, pay coins and an upgrade point; the table shows every kind.
void BuildUpgradeScene(eng::World& w);

}  // namespace sl

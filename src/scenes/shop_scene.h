#pragma once
#include "platform/core/world.h"

namespace sl {

// Scene 14: the shop. Gems, coins and energy through the three offer panels, the
// special items for coins or gems, the stock of items and the balances.
void BuildShopScene(eng::World& w);

}  // namespace sl

#pragma once
#include "battle/attackordefend.h"

namespace sl {

// What an order button does: its own flag on, the two others off, and the match
// manager on the same object enabled again (the organised attack switches it off).
// Attack and defend also end a running march, so they hold after it.
void GiveOrder(Attackordefend& flags, Order order);

}  // namespace sl

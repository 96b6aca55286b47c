#pragma once
#include "platform/core/world.h"
#include "scenes/offer_panels_ui.h"

namespace sl {

// The map's way to the shop and the upgrade window, its balances, and its offer
// panels with their ClesanMap. `flag` carries the map's Flagposition.
OfferPanels AddMapEconomy(eng::World& w, eng::GameObject& screen, eng::ObjectHandle flag);

}  // namespace sl

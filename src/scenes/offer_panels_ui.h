#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// The three offer panels of a scene: coins, energy and gems, each a root object
// whose canvas is shown and hidden. In a battle the roots carry the tags the
// battle looks for and closing one resumes the battle; in a menu scene they are
// the fields of the scene's ClesanMap, which the caller creates on `controller`.
struct OfferPanels {
  eng::ObjectHandle coins, energy, gems;
  // The canvases that open and close, coins, energy, gems (for the back key).
  eng::ObjectHandle canvases[3];
  eng::ObjectHandle offers;  // carries CoinsIap, EnergyIap, PurchaseManager and the panels' advert controller
};

// Menu scenes (map, shop, upgrade window): also adds the ClesanMap to `controller`
// and the scene's reward marks. Rewards of watched adverts land through ClesanMap.
OfferPanels BuildMenuOfferPanels(eng::World& w, eng::GameObject& controller);
// A battle: `manager` is the ScroptsManager, whose resume closes a panel's pause;
// rewards of watched adverts land through it. A boost bought in the coin panel
// that the boost's own button on `hud` opened closes the panel and starts at once.
OfferPanels BuildBattleOfferPanels(eng::World& w, eng::ObjectHandle manager, eng::GameObject& hud);

// The back key of a menu scene closes an open offer panel first.
void AddOfferPanelsToBackKey(eng::World& w, const OfferPanels& panels,
                             std::vector<std::pair<eng::ObjectHandle, std::function<void()>>>& backPanels);

}  // namespace sl

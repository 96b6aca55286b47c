/*
 * Puts the shop and upgrades buttons and the two balance boxes on the map screen, then builds the
 * offer panels under a controller object made for them. The buttons reach Flagposition through the
 * flag's handle at the moment of the tap, so no pointer to it is kept.
 */
#include "scenes/map_economy.h"

#include "campaign/flagposition.h"
#include "economy/addcoins.h"
#include "economy/gems_manger.h"
#include "scenes/balance_strip.h"
#include "scenes/ui_build.h"

namespace sl {

OfferPanels AddMapEconomy(eng::World& w, eng::GameObject& screen, eng::ObjectHandle flag) {
  // Once the flag is gone, a tap does nothing at all, the click sound included.
  auto go = [&w, flag](void (Flagposition::*op)()) {
    return [&w, flag, op] {
      if (auto* m = w.get<Flagposition>(flag)) {
        m->PlayButtonSound();
        (m->*op)();
      }
    };
  };
  // Under the back button, where the mountains leave the map free.
  eng::Button& shop = ui::TextButton(screen, "shop", "Shop", {0, 0}, {236, 110}, {24, 164}, go(&Flagposition::LoadShop));
  shop.icon = "ui/icons/gem.svg";
  eng::Button& upgrades =
      ui::TextButton(screen, "upgrades", "Upgrades", {0, 0}, {330, 110}, {276, 164}, go(&Flagposition::LoadUpgradeWindow));
  upgrades.icon = "ui/icons/sword.svg";
  ui::BalanceBox<Addcoins>(screen, "coins", "ui/icons/coin.svg", {0, 0}, {624, 171}, {250, 96});
  ui::BalanceBox<GemsManger>(screen, "gems", "ui/icons/gem.svg", {0, 0}, {886, 171}, {250, 96});

  eng::GameObject& controller = w.create("map offers controller");
  return BuildMenuOfferPanels(w, controller);
}

}  // namespace sl

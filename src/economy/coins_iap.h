#pragma once
#include <string_view>

#include "economy/offer_panels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Gems for coins of the current mode, and the coin-priced battle items.
// Each paid offer checks and takes its own gem price in one step: it either
// pays and grants, or does neither.
class CoinsIap : public eng::Behaviour, public BattleOfferPanels {
 public:
  bool inGame{};  // set in the scene: the panel belongs to a battle

  void Start() override;

  // 180 coins for a watched advert: the panel's advert button grants it
  // through the advert rewards, never for free.
  void OfferCoins1();
  void OfferCoins2();  // 35 gems: 1100 coins
  void OfferCoins3();  // 70 gems: 2600 coins
  void OfferCoins4();  // 280 gems: 12000 coins
  void OfferCoins5();  // 1000 gems: 36000 coins
  void OfferCoins6();  // 3500 gems: 144000 coins
  // A gem payment alone: `cost` taken when the gems cover it, else the gem panel.
  void SpendGems(int cost);

  void SwordLegInGame();
  void DoubleTime();
  void DoubleResources();
  void MixteLegion();

  void OpenGemsIfNotEnough();
  void NotEnoughGemsC();
  // Marks 180 coins as the reward of the next rewarded advert.
  void ChangeBool();

 private:
  void BuyCoins(int gemPrice, int coinsAdded);
  void BuyItem(std::string_view item, int needed, int deducts);
  void GemsShort();
};

}  // namespace sl

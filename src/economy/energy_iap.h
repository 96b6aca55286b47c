#pragma once
#include "economy/offer_panels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Gems for battle energy, a higher energy cap, or free powers. Each paid offer
// checks and takes its gem price in one step, and one that would grant nothing
// (energy already at the cap, a cap already as high) charges nothing.
class EnergyIap : public eng::Behaviour, public BattleOfferPanels {
 public:
  int nextMax = 0;  // the cap tier above the cap offer last pressed
  bool inGame{};  // set in the scene
  int maxEnergy = 0;
  int currentEnergy = 0;

  void Start() override;
  void Update() override;

  // Two energy for a watched advert: bound to the panel's advert button.
  void Offer_1_Coins();
  void Offer_2_Coins(int gemCost);  // + 6
  void Offer_3_Coins(int gemCost);  // + 16
  void Offer_4_Coins(int gemCost);  // to the cap
  void Offer_5_Coins(int gemCost);  // cap 48
  void Offer_6_Coins(int gemCost);  // free powers, for 6500 gems
  void Offer_Max1_Coins(int gemCost);  // cap 32
  void Offer_Max2_Coins(int gemCost);  // cap 40
  void Offer_Max4_Coins(int gemCost);  // cap 64
  // A gem payment alone, charged only while there is something to pay for.
  void SpendGems(int cost);
  void SetMaxEnergy();

  void OpenGemsIfNotEnough();
  void NotEnoughGemsC();
  // Marks energy as the reward of the next rewarded advert.
  void ChangeBool();

  static constexpr int kFreeEnergyPrice = 6500;

 private:
  void Refresh();
  static constexpr int kToTheCap = 1 << 20;
  void Refill(int gemCost, int gain);
  void RaiseCap(int gemCost, int cap);
  bool Pay(int gemCost);
  void GemsShort();
};

}  // namespace sl

/*
 * Sells energy, a higher energy cap and free powers for gems, all kept in PrefsStore. A press goes
 * through Refill or RaiseCap, which first make sure the purchase would change something; Pay then
 * takes the gems, and the goods are written after it succeeds. currentEnergy and maxEnergy are
 * copies that Update reloads, while the gem balance is read at the moment of payment. When gems
 * are short, inGame picks the reply: the battle's gem panel, or the map's gem window.
 */
#include "economy/energy_iap.h"

#include <algorithm>

#include "base/balance_sum.h"
#include "base/prefs_keys.h"
#include "economy/clesan_map.h"
#include "economy/map_rewards.h"
#include "economy/offer_panels.h"
#include "platform/core/world.h"

namespace sl {

void EnergyIap::Start() {
  FindOfferPanels(world());
}

void EnergyIap::Update() { Refresh(); }

void EnergyIap::Refresh() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  SetMaxEnergy();
  currentEnergy = prefs->GetInt(keys::kEnergy);
}

void EnergyIap::SetMaxEnergy() {
  const auto* prefs = world().service<PrefsStore>();
  maxEnergy = prefs ? EnergyCap(*prefs) : 24;
}

// The outer max keeps energy that is already above the cap: with 30 held and a cap of 24, the
// inner sum is cut to 24 and 30 is stored again.
void EnergyIap::Offer_1_Coins() {
  Refresh();
  if (auto* prefs = world().service<PrefsStore>())
    prefs->SetInt(keys::kEnergy, std::max(currentEnergy, std::min(CappedSum(currentEnergy, 2), maxEnergy)));
}

void EnergyIap::Offer_2_Coins(int gemCost) { Refill(gemCost, 6); }
void EnergyIap::Offer_3_Coins(int gemCost) { Refill(gemCost, 16); }
// A gain this large makes Refill's min settle on the cap.
void EnergyIap::Offer_4_Coins(int gemCost) { Refill(gemCost, kToTheCap); }

void EnergyIap::Refill(int gemCost, int gain) {
  // The balances of now decide, not the last frame's.
  Refresh();
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  // Holding 20 under a cap of 24, a gain of 6 ends at 24 for the full price; holding 24, it
  // returns before Pay.
  int after = std::min(CappedSum(currentEnergy, gain), maxEnergy);
  if (after <= currentEnergy) {
    if (inGame) world().log("already full");
    return;
  }
  if (Pay(gemCost)) prefs->SetInt(keys::kEnergy, after);
}

void EnergyIap::Offer_5_Coins(int gemCost) {
  RaiseCap(gemCost, 48);
  nextMax = 64;
}

void EnergyIap::Offer_6_Coins(int /*gemCost*/) {
  // What is taken is what is checked: the 6500 gems themselves.
  auto* prefs = world().service<PrefsStore>();
  if (!prefs || prefs->GetInt(keys::kFreeEnergy) != 0) return;
  if (Pay(kFreeEnergyPrice)) prefs->SetInt(keys::kFreeEnergy, 1);
}

void EnergyIap::Offer_Max1_Coins(int gemCost) {
  // Set even when the sale is refused; SpendGems compares the cap with it outside a battle.
  nextMax = 40;
  RaiseCap(gemCost, 32);
}
void EnergyIap::Offer_Max2_Coins(int gemCost) {
  nextMax = 48;
  RaiseCap(gemCost, 40);
}
void EnergyIap::Offer_Max4_Coins(int gemCost) {
  nextMax = 128;
  RaiseCap(gemCost, 64);
}

void EnergyIap::RaiseCap(int gemCost, int cap) {
  auto* prefs = world().service<PrefsStore>();
  // A cap the player already has, or a higher one, is not sold again.
  if (!prefs || prefs->GetInt(keys::kMaxEnergy) >= cap) return;
  if (Pay(gemCost)) prefs->SetInt(keys::kMaxEnergy, cap);
}

// True means the gems are gone, so the caller must then deliver. False leaves the balance alone.
bool EnergyIap::Pay(int gemCost) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return false;
  int held = prefs->GetInt(keys::kGems);
  if (gemCost < 0 || held < gemCost) {
    GemsShort();
    return false;
  }
  prefs->SetInt(keys::kGems, held - gemCost);
  return true;
}

// Takes gems and grants nothing itself. In a battle it charges while energy is below the cap,
// elsewhere while the cap is below nextMax.
void EnergyIap::SpendGems(int cost) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  SetMaxEnergy();
  if (cost < 0) return;  // a price that would pay the player is no price
  int held = prefs->GetInt(keys::kGems);
  int now = prefs->GetInt(keys::kEnergy);
  if (held >= cost && now < maxEnergy && inGame) {
    prefs->SetInt(keys::kGems, held - cost);
    return;
  }
  if (!inGame) {
    if (held < cost) OpenGemsIfNotEnough();
    else if (maxEnergy < nextMax) prefs->SetInt(keys::kGems, held - cost);
    return;
  }
  if (now == maxEnergy) world().log("already full");
  else NotEnoughGemsC();
}

void EnergyIap::GemsShort() {
  if (inGame) NotEnoughGemsC();
  else OpenGemsIfNotEnough();
}

void EnergyIap::OpenGemsIfNotEnough() {
  if (ClesanMap* map = SceneClesanMap(world())) {
    map->OpenGems();
    map->CloseEnergy();
  }
}

void EnergyIap::NotEnoughGemsC() {
  if (!inGame) return;
  OfferGemsInstead(world(), energy);
}

void EnergyIap::ChangeBool() {
  if (auto* rewards = world().find_first<mapRewards>()) MarkOnly(*rewards, RewardMark::Energy);
}

}  // namespace sl

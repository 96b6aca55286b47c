/*
 * Sells coins for gems and battle items for coins, reading and writing the balances straight in
 * the stored preferences. Gems have one key for both modes, while the coin key depends on the
 * current mode. A purchase the gems cannot cover goes through GemsShort, which picks the battle's
 * panels or the menu's by `inGame`; one that would overfill a balance only says so. Without a
 * preferences store, purchases do nothing.
 */
#include "economy/coins_iap.h"

#include "base/balance_sum.h"
#include "base/prefs_keys.h"
#include "economy/clesan_map.h"
#include "economy/item_purchase.h"
#include "economy/map_rewards.h"
#include "economy/shop_prices.h"
#include "economy/offer_panels.h"
#include "economy/reward_grants.h"
#include "platform/core/world.h"

namespace sl {

void CoinsIap::Start() {
  FindOfferPanels(world());
}

void CoinsIap::OfferCoins1() {
  if (auto* prefs = world().service<PrefsStore>()) GrantCoins(*prefs);
}
// Offer n reads row n - 2 of the price table, since the first offer has no gem price.
void CoinsIap::OfferCoins2() { BuyCoins(kCoinOfferPrices[0].gems, kCoinOfferPrices[0].coins); }
void CoinsIap::OfferCoins3() { BuyCoins(kCoinOfferPrices[1].gems, kCoinOfferPrices[1].coins); }
void CoinsIap::OfferCoins4() { BuyCoins(kCoinOfferPrices[2].gems, kCoinOfferPrices[2].coins); }
void CoinsIap::OfferCoins5() { BuyCoins(kCoinOfferPrices[3].gems, kCoinOfferPrices[3].coins); }
void CoinsIap::OfferCoins6() { BuyCoins(kCoinOfferPrices[4].gems, kCoinOfferPrices[4].coins); }

void CoinsIap::BuyCoins(int gemPrice, int coinsAdded) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  int held = prefs->GetInt(keys::kGems);
  // Holding exactly the price is enough: 35 gems buy the 35-gem offer and leave 0.
  if (held < gemPrice) {
    GemsShort();
    return;
  }
  KeyBuf key = ModeKey(*prefs, keys::kCoins);
  int coins = prefs->GetInt(key);
  // Coins that cannot all be added are not sold: no gems are taken.
  if (!FitsWhole(coins, coinsAdded)) {
    SayAlreadyFull(world());
    return;
  }
  // Both balances are written only after both checks have passed, so a refused sale leaves them
  // untouched.
  prefs->SetInt(key, coins + coinsAdded);
  prefs->SetInt(keys::kGems, held - gemPrice);
}

void CoinsIap::SpendGems(int cost) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  int held = prefs->GetInt(keys::kGems);
  if (cost < 0) return;  // a price that would pay the player is no price
  if (held >= cost) prefs->SetInt(keys::kGems, held - cost);
  else GemsShort();
}

void CoinsIap::GemsShort() {
  if (inGame) NotEnoughGemsC();
  else OpenGemsIfNotEnough();
}

// The gate is the balance an item needs; it is never less than what it takes.
void CoinsIap::SwordLegInGame() { BuyItem(keys::kSwordLegion, kSwordLegionPrice.needs, kSwordLegionPrice.takes); }
void CoinsIap::DoubleTime() { BuyItem(keys::kDoubleTime, kDoubleTimePrice.needs, kDoubleTimePrice.takes); }
void CoinsIap::DoubleResources() { BuyItem(keys::kDoubleResources, kDoubleResourcesPrice.needs, kDoubleResourcesPrice.takes); }
void CoinsIap::MixteLegion() { BuyItem(keys::kMixteLegion, kMixteLegionPrice.needs, kMixteLegionPrice.takes); }

void CoinsIap::BuyItem(std::string_view item, int needed, int deducts) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  KeyBuf key = ModeKey(*prefs, keys::kCoins);
  // Only a full stock is reported here; the other results of BuyOneItem pass without a message
  // from this method.
  if (BuyOneItem(*prefs, item, key, needed, deducts) == Purchase::Full) SayAlreadyFull(world());
}

void CoinsIap::OpenGemsIfNotEnough() {
  if (ClesanMap* map = SceneClesanMap(world())) {
    map->OpenGems();
    map->CloseCoins();
  }
}

void CoinsIap::NotEnoughGemsC() {
  if (!inGame) return;
  OfferGemsInstead(world(), coins);
}

// Only marks the reward; no balance changes here.
void CoinsIap::ChangeBool() {
  if (auto* rewards = world().find_first<mapRewards>()) MarkOnly(*rewards, RewardMark::Coins);
}

}  // namespace sl

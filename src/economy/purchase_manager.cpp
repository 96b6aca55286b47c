/*
 * Sells three battle items for gems through Buy, which passes the listed price to BuyOneItem as
 * both gate and charge, and can mark gems as the next advert's reward.
 */
#include "economy/purchase_manager.h"

#include "base/prefs_keys.h"
#include "economy/item_purchase.h"
#include "economy/map_rewards.h"
#include "economy/shop_prices.h"
#include "platform/core/world.h"

namespace sl {

void PurchaseManager::BuyBowLegInGame() { Buy(keys::kBowsLegion, kBowLegionGems); }
void PurchaseManager::BuyShieldLegInGame() { Buy(keys::kShieldsLegion, kShieldLegionGems); }
void PurchaseManager::BuyArrowRainInGame() { Buy(keys::kArrowRain, kArrowRainGems); }

void PurchaseManager::Buy(std::string_view item, int gems) {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  // A Short result ends quietly here, with nothing taken and no panel opened.
  if (BuyOneItem(*prefs, item, keys::kGems, gems, gems) == Purchase::Full) SayAlreadyFull(world());
}

void PurchaseManager::ChangeBool() {
  if (auto* rewards = world().find_first<mapRewards>()) MarkOnly(*rewards, RewardMark::Gems);
}

}  // namespace sl

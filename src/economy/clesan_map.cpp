/*
 * Serves a menu scene's offer panels: it opens and closes them, and pays advert rewards through
 * the shared grant functions. Each frame it lists the objects holding advert controllers again and
 * copies energy and its cap from the preferences.
 */
#include "economy/clesan_map.h"

#include "base/prefs_keys.h"
#include "economy/add_manager.h"
#include "economy/offer_panels.h"
#include "economy/reward_grants.h"
#include "platform/core/world.h"

namespace sl {

void ClesanMap::Update() {
  // Emptied first, or the handles would pile up frame after frame.
  am.clear();
  world().for_each<AddManager>([&](AddManager& a) { am.push_back(a.object().handle()); });
  ReadEnergy();
}

// Without a store the last values stay.
void ClesanMap::ReadEnergy() {
  if (const auto* prefs = world().service<PrefsStore>()) {
    currentEnergy = prefs->GetInt(keys::kEnergy);
    maxEnergy = prefs->GetInt(keys::kMaxEnergy);
  }
}

void ClesanMap::RewardedGems() {
  if (auto* prefs = world().service<PrefsStore>()) GrantGems(*prefs);
}

void ClesanMap::RewardedCoins() {
  if (auto* prefs = world().service<PrefsStore>()) GrantCoins(*prefs);
}

void ClesanMap::RewardedEnergy() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  // The energy of now, not of the last frame: the advert may end before the first one.
  ReadEnergy();
  // Both numbers are passed as just read, with inMap choosing between energy and a higher cap.
  GrantEnergy(*prefs, inMap, currentEnergy, maxEnergy);
}

void ClesanMap::OpenCoins() { ShowOfferPanel(world(), Coins, true); }
void ClesanMap::OpenEnergy() { ShowOfferPanel(world(), energy, true); }
void ClesanMap::OpenGems() { ShowOfferPanel(world(), Gems, true); }
void ClesanMap::CloseCoins() { ShowOfferPanel(world(), Coins, false); }
void ClesanMap::CloseEnergy() { ShowOfferPanel(world(), energy, false); }
void ClesanMap::CloseGems() { ShowOfferPanel(world(), Gems, false); }

}  // namespace sl

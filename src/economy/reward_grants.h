#pragma once
#include <cstdint>

namespace sl {

class PrefsStore;

// The advert rewards, shared by the battle's and the map's reward operations.
inline constexpr std::int32_t kRewardedGems = 15;
inline constexpr std::int32_t kRewardedCoins = 180;
inline constexpr std::int32_t kRewardedEnergy = 2;
inline constexpr std::int32_t kRewardedEnergyCap = 32;

// "Gems" += 15.
void GrantGems(PrefsStore& prefs);
// "Coins" + game mode += 180.
void GrantCoins(PrefsStore& prefs);
// With `raiseCap` the cap becomes 32 (a higher cap the player bought stays);
// otherwise the battle energy rises by 2 up to `cap` (0 or less counts as 24),
// and never falls below what the player holds.
void GrantEnergy(PrefsStore& prefs, bool raiseCap, std::int32_t currentEnergy, std::int32_t cap);

}  // namespace sl

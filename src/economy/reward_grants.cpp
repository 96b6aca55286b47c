#include "economy/reward_grants.h"

#include <algorithm>

#include "base/balance_sum.h"
#include "base/prefs_keys.h"

namespace sl {

// A grant to a balance at the top stops there.
void GrantGems(PrefsStore& prefs) { prefs.SetInt(keys::kGems, CappedSum(prefs.GetInt(keys::kGems), kRewardedGems)); }

void GrantCoins(PrefsStore& prefs) {
  KeyBuf key = ModeKey(prefs, keys::kCoins);
  prefs.SetInt(key, CappedSum(prefs.GetInt(key), kRewardedCoins));
}

void GrantEnergy(PrefsStore& prefs, bool raiseCap, std::int32_t currentEnergy, std::int32_t cap) {
  if (raiseCap) {
    // A reward never takes away a bigger cap that was paid for.
    if (prefs.GetInt(keys::kMaxEnergy) < kRewardedEnergyCap) prefs.SetInt(keys::kMaxEnergy, kRewardedEnergyCap);
    return;
  }
  std::int32_t limit = cap > 0 ? cap : 24;
  std::int32_t raised = std::min(CappedSum(currentEnergy, kRewardedEnergy), limit);
  prefs.SetInt(keys::kEnergy, std::max(currentEnergy, raised));
}

}  // namespace sl

#pragma once
#include "platform/core/world.h"

namespace sl {

// The main menu's daily energy refill: the claim button with its label, the bar
// that empties while the player waits, and the run's time manager.
void AddDailyRewardPanel(eng::World& w, eng::GameObject& column);

// The waiting period of the menu's reward, as hours, minutes, seconds.
inline constexpr int kDailyRewardHours = 6, kDailyRewardMinutes = 0, kDailyRewardSeconds = 0;
static_assert(kDailyRewardHours * 3600 + kDailyRewardMinutes * 60 + kDailyRewardSeconds > 0,
              "a daily reward needs a waiting period");

}  // namespace sl

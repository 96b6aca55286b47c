#pragma once
#include <array>

#include "economy/upgrade_table.h"

namespace sl {

// The stored level of each of the five kinds, as the upgrade window's parts
// keep them between frames.
struct UpgradeLevels {
  int currentActifSword = 0, currentActifBow = 0, currentActifShield = 0, currentActifAvatar = 0,
      currentActifDragon = 0;

  // Refreshes the five fields from the store and returns them by selector.
  std::array<int, 5> ReadStoredLevels(const PrefsStore& prefs) {
    std::array<int, 5> levels = StoredLevels(prefs);
    currentActifSword = levels[0];
    currentActifBow = levels[1];
    currentActifShield = levels[2];
    currentActifAvatar = levels[3];
    currentActifDragon = levels[4];
    return levels;
  }
};

}  // namespace sl

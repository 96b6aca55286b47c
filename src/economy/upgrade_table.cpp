/*
 * Computes the stats shown in the upgrade window from linear formulas and reads the stored levels
 * of the five kinds. Both clamp levels to 0 to 4, so a stored value out of range reaches neither a
 * formula nor a caller.
 */
#include "economy/upgrade_table.h"

namespace sl {

UpgradeStats StatsOf(int selector, int level) {
  int x = RealLevel(level);
  auto n = [](int v) { return std::to_string(v); };
  switch (selector) {
    // At level 2 this gives 25 * 2 + 50 = 100 and 30 * 2 + 125 = 185.
    case 0: return {"Dammage :", "Health : ", n(25 * x + 50), n(30 * x + 125), "+ 25", "+ 30", 0};
    case 1: return {"Dammage :", "Health : ", n(25 * x + 25), n(30 * x + 100), "+ 25", "+ 30", 0};
    // The shown gains of the shield-man are what the game has always shown.
    case 2: return {"Dammage :", "Health : ", n(75 * x + 165), n(90 * x + 380), "+ 35", "+ 40", 0};
    case 3: return {"Dammage :", "Precision :", n(50 * x + 150), n(10 * x + 10), "+ 50", "+ 10", 1};
    // Also taken for a selector outside 0 to 4.
    default: return {"Dammage :", "Loops", n(3 * x + 10) + "/s", n(x + 1), "+ 3/s", "+ 1", 2};
  }
}

std::array<int, 5> StoredLevels(const PrefsStore& prefs) {
  std::array<int, 5> levels{};
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = RealLevel(prefs.GetInt(ModeKey(prefs, kUpgradeKinds[i].keyPrefix)));
  return levels;
}

}  // namespace sl

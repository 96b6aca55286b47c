#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/prefs_keys.h"

namespace sl {

// The five unit kinds of the upgrade window, by selector 0 to 4.
struct UpgradeKind {
  std::string_view keyPrefix;
  int priceFactor;
};
inline constexpr std::array<UpgradeKind, 5> kUpgradeKinds = {{
    {keys::kSwordmanLevel, 250},
    {keys::kBowmanLevel, 400},
    {keys::kShieldmanLevel, 450},
    {keys::kAvatarLevel, 600},
    {keys::kDragonLevel, 550},
}};
inline constexpr int kMaxUpgradeLevel = 4;

inline bool ValidSelector(int selector) { return selector >= 0 && selector < int(kUpgradeKinds.size()); }
// A stored level out of range counts as the nearest real one.
inline int RealLevel(int stored) { return stored < 0 ? 0 : stored > kMaxUpgradeLevel ? kMaxUpgradeLevel : stored; }
// The coin price of the next upgrade; 0 at the top level.
inline int UpgradePrice(int selector, int level) {
  level = RealLevel(level);
  return level >= kMaxUpgradeLevel ? 0 : kUpgradeKinds[size_t(selector)].priceFactor * (level + 1);
}

// The two stats of a kind at a level, as the window shows them, and their names
// and gains per upgrade.
struct UpgradeStats {
  std::string firstName, secondName;
  std::string first, second;
  std::string firstGain, secondGain;
  int icon;  // 0 unit, 1 avatar, 2 dragon
};
UpgradeStats StatsOf(int selector, int level);

// The stored levels of the five kinds in the current mode, as real levels.
std::array<int, 5> StoredLevels(const PrefsStore& prefs);

}  // namespace sl

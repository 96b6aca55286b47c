#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/prefs_store.h"

namespace sl {

// A key built in place: the usual keys fit the inline buffer, so building one
// every frame does not allocate. Anything longer (an odd stored game mode)
// spills to the heap rather than being cut short.
// Pass it straight to the store; a string_view taken from a temporary KeyBuf
// dangles once the statement ends.
class KeyBuf {
 public:
  static constexpr std::size_t kInline = 64;

  KeyBuf() = default;
  KeyBuf(const KeyBuf& other) { Append(other.view()); }
  KeyBuf& operator=(const KeyBuf& other);

  KeyBuf& Append(std::string_view text);
  KeyBuf& Append(int number);
  std::string_view view() const { return spill_.empty() ? std::string_view(buf_.data(), len_) : spill_; }
  operator std::string_view() const { return view(); }

 private:
  std::array<char, kInline> buf_;  // only the first len_ chars are ever read
  std::size_t len_ = 0;
  std::string spill_;
};

namespace keys {
inline constexpr std::string_view kGameMode = "game mode";
inline constexpr std::string_view kNormalMode = "";
inline constexpr std::string_view kInsaneMode = "insane";
inline constexpr std::string_view kTowerDivisor = "mode";
inline constexpr std::string_view kDifficulty = "Difficulty";
inline constexpr std::string_view kCoins = "Coins";  // per mode
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kMaxEnergy = "maxEnergy";
inline constexpr std::string_view kFreeEnergy = "Free Energy";
inline constexpr std::string_view kXp = "_XP";  // per mode
inline constexpr std::string_view kSwordmanLevel = "swordmanLevel";  // the unit levels are per mode
inline constexpr std::string_view kBowmanLevel = "bowmanLevel";
inline constexpr std::string_view kShieldmanLevel = "shieldmanLevel";
inline constexpr std::string_view kAvatarLevel = "avatarLevel";
inline constexpr std::string_view kDragonLevel = "dragonLevel";
inline constexpr std::string_view kSwordLegion = "SwordLegion";  // the item counts are shared
inline constexpr std::string_view kBowsLegion = "BowsLegion";
inline constexpr std::string_view kShieldsLegion = "ShieldsLegion";
inline constexpr std::string_view kMixteLegion = "MixteLegion";
inline constexpr std::string_view kDoubleTime = "DoubleTime";
inline constexpr std::string_view kDoubleResources = "DoubleResources";
inline constexpr std::string_view kArrowRain = "ArrowRain";
inline constexpr std::string_view kTime = "time";  // per mode
inline constexpr std::string_view kUnlocked = "lv";  // + slot + mode: "true" / "false"
inline constexpr std::string_view kMedal = "level";  // + slot + mode
inline constexpr std::string_view kBestTime = "ThisLevelTime";  // + level + mode
inline constexpr std::string_view kCurrentLevel = "currentLevel";  // per mode
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSounds = "Sounds";
inline constexpr std::string_view kVolume = "Volume";
// The game's own loudness of the music and of the effects, 0 to 1; missing is full.
inline constexpr std::string_view kMusicVolume = "musicVolume";
inline constexpr std::string_view kEffectsVolume = "effectsVolume";
inline constexpr std::string_view kProgressLoss = "Progress Loss";
// 1 once level 1 has been won: its first-battle hints are not shown again.
inline constexpr std::string_view kFirstBattleHints = "firstBattleHintsDone";
// Coins the double-coins advert paid out, until the map has confirmed them once.
inline constexpr std::string_view kDoubledCoinsNotice = "doubledCoinsNotice";
inline constexpr std::string_view kTimer = "_timer";
inline constexpr std::string_view kDate = "_date";

inline constexpr std::array<std::string_view, 5> kUnitLevels = {kSwordmanLevel, kBowmanLevel, kShieldmanLevel,
                                                                 kAvatarLevel, kDragonLevel};
inline constexpr std::array<std::string_view, 7> kItemCounts = {kSwordLegion, kBowsLegion,      kShieldsLegion, kMixteLegion,
                                                                 kDoubleResources, kArrowRain, kDoubleTime};
// Unlock and medal slots per mode; the resets clear exactly these.
inline constexpr int kLevelSlots = 14;
}  // namespace keys

// The mode as stored now; per-mode keys are always built from it at the access.
std::string_view GameMode(const PrefsStore& store);

// base + mode, and base + number + mode, for a mode given outright.
KeyBuf KeyFor(std::string_view base, std::string_view mode);
KeyBuf LevelKeyFor(std::string_view base, int number, std::string_view mode);
// The same for the stored game mode: ModeKey(store, "Coins") is "Coinsinsane" in insane mode.
KeyBuf ModeKey(const PrefsStore& store, std::string_view base);
KeyBuf LevelKey(const PrefsStore& store, std::string_view base, int number);

// The energy cap of the battle, the map and the energy shop: 0 or less counts as 24.
std::int32_t EnergyCap(const PrefsStore& store);
// The daily reward's view of the cap: below 33 counts as 32.
std::int32_t DailyRewardEnergyCap(const PrefsStore& store);
// The enemy's income factor: no difficulty chosen (0.0) counts as normal, 0.6.
float EnemyDifficulty(const PrefsStore& store);

}  // namespace sl

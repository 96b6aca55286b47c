/*
 * Maps a stored key's text to the one value kind it is read with, by trying three tables in turn:
 * keys matched whole, then a base followed by a mode, then a base followed by a level number and a
 * mode. The matching works on views into the caller's key and the tables are constant, so no state
 * is kept between calls.
 */
#include "base/known_key_kinds.h"

#include <string>

#include "base/prefs_keys.h"

namespace sl {

namespace {

using eng::ValueKind;

struct KnownKey {
  std::string_view base;
  ValueKind kind;
};

constexpr KnownKey kShared[] = {
    {keys::kGameMode, ValueKind::String},     {keys::kTowerDivisor, ValueKind::Int},
    {keys::kDifficulty, ValueKind::Float},    {keys::kGems, ValueKind::Int},
    {keys::kEnergy, ValueKind::Int},          {keys::kMaxEnergy, ValueKind::Int},
    {keys::kFreeEnergy, ValueKind::Int},      {keys::kSwordLegion, ValueKind::Int},
    {keys::kBowsLegion, ValueKind::Int},      {keys::kShieldsLegion, ValueKind::Int},
    {keys::kMixteLegion, ValueKind::Int},     {keys::kDoubleTime, ValueKind::Int},
    {keys::kDoubleResources, ValueKind::Int}, {keys::kArrowRain, ValueKind::Int},
    {keys::kMusic, ValueKind::Int},           {keys::kSounds, ValueKind::Int},
    {keys::kVolume, ValueKind::Float},        {keys::kMusicVolume, ValueKind::Float},
    {keys::kEffectsVolume, ValueKind::Float}, {keys::kProgressLoss, ValueKind::Int},
    {keys::kFirstBattleHints, ValueKind::Int}, {keys::kDoubledCoinsNotice, ValueKind::Int},
    {keys::kTimer, ValueKind::String},        {keys::kDate, ValueKind::Int},
};

constexpr KnownKey kPerMode[] = {
    {keys::kCoins, ValueKind::Int},          {keys::kXp, ValueKind::Int},
    {keys::kSwordmanLevel, ValueKind::Int},  {keys::kBowmanLevel, ValueKind::Int},
    {keys::kShieldmanLevel, ValueKind::Int}, {keys::kAvatarLevel, ValueKind::Int},
    {keys::kDragonLevel, ValueKind::Int},    {keys::kTime, ValueKind::Float},
    {keys::kCurrentLevel, ValueKind::Int},
};

// Followed by a level number, then the mode.
constexpr KnownKey kPerLevel[] = {
    {keys::kUnlocked, ValueKind::String},
    {keys::kMedal, ValueKind::String},
    {keys::kBestTime, ValueKind::Float},
};

// What is left once a game mode's name is taken off the end: the key itself in
// the normal mode, and the key less "insane".
bool WithoutMode(std::string_view key, std::string_view stem, std::string_view& rest) {
  // A key shorter than the stem fails here too, since substr clamps its length; rest is then left
  // untouched, so callers test the result before reading it.
  if (key.substr(0, stem.size()) != stem) return false;
  rest = key.substr(stem.size());
  return true;
}

bool IsMode(std::string_view text) { return text == keys::kNormalMode || text == keys::kInsaneMode; }

// A slot the game reads: 0 to 13 in decimal, no leading zero.
bool LevelThenMode(std::string_view rest) {
  for (int n = 0; n < keys::kLevelSlots; ++n) {
    const std::string number = std::to_string(n);
    std::string_view mode;
    // The mode check tells 1 from 12: for "12insane", n = 1 leaves "2insane", which is no mode, so
    // the loop goes on until n = 12 leaves "insane".
    if (WithoutMode(rest, number, mode) && IsMode(mode)) return true;
  }
  return false;
}

}  // namespace

std::optional<eng::ValueKind> KnownKeyKind(std::string_view key) {
  for (const KnownKey& k : kShared)
    if (key == k.base) return k.kind;
  std::string_view rest;
  // The normal mode is the empty string, so a bare "Coins" matches with nothing left over, while
  // "Coins2" has the right base but is refused.
  for (const KnownKey& k : kPerMode)
    if (WithoutMode(key, k.base, rest) && IsMode(rest)) return k.kind;
  for (const KnownKey& k : kPerLevel)
    if (WithoutMode(key, k.base, rest) && LevelThenMode(rest)) return k.kind;
  return std::nullopt;
}

}  // namespace sl

/*
 * Resets saved progress by writing zeros, "false" or empty text over the keys. The helpers take
 * the mode as an argument, so FullReset can run them for both modes while the other resets pass
 * the stored one. EraseConquests is ClearConquests followed by the same ClearProgress that
 * ProgressReset uses.
 */
#include "battle/progress_resets.h"

#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"

namespace sl {

namespace {

void ClearUnitLevels(PrefsStore& store, std::string_view mode) {
  for (std::string_view base : keys::kUnitLevels) store.SetInt(KeyFor(base, mode), 0);
}

void ClearProgress(PrefsStore& store, std::string_view mode) {
  store.SetInt(KeyFor(keys::kCoins, mode), 0);
  ClearUnitLevels(store, mode);
  store.SetInt(KeyFor(keys::kXp, mode), 0);
  for (std::string_view item : keys::kItemCounts) store.SetInt(item, 0);
  store.SetFloat(KeyFor(keys::kTime, mode), 0.0f);
}

void ClearConquests(PrefsStore& store, std::string_view mode) {
  for (int i = 0; i < keys::kLevelSlots; ++i) {
    store.SetString(LevelKeyFor(keys::kUnlocked, i, mode), "false");
    // An empty medal is what level_records.cpp reads as a level not yet won, so the next win gives
    // its first-win points again.
    store.SetString(LevelKeyFor(keys::kMedal, i, mode), "");
  }
}

// A copy: the view into the store would not outlive a write of the mode key.
std::string CurrentMode(const PrefsStore& store) { return std::string(GameMode(store)); }

}  // namespace

void FullReset(PrefsStore& store) {
  for (std::string_view mode : {keys::kNormalMode, keys::kInsaneMode}) {
    ClearConquests(store, mode);
    // Zero reads as no time stored. Only the full reset does this; EraseConquests keeps the best
    // times.
    for (int i = 0; i < keys::kLevelSlots; ++i) store.SetFloat(LevelKeyFor(keys::kBestTime, i, mode), 0.0f);
    ClearProgress(store, mode);
    // These four keys carry no mode, so the second pass just writes the same values again.
    store.SetInt(keys::kGems, 60);
    store.SetInt(keys::kMaxEnergy, 24);
    store.SetInt(keys::kFreeEnergy, 0);
    store.SetInt(keys::kProgressLoss, 1);
  }
}

void ProgressReset(PrefsStore& store) { ClearProgress(store, CurrentMode(store)); }

void EraseConquests(PrefsStore& store) {
  const std::string mode = CurrentMode(store);
  ClearConquests(store, mode);
  ClearProgress(store, mode);
}

void ResetUnitUpgrades(PrefsStore& store) { ClearUnitLevels(store, CurrentMode(store)); }

}  // namespace sl

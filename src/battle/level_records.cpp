/*
 * Works out the medal of a win and writes the win to the saved preferences. RecordWin and
 * RecordLastWin both try the gold time first, then test for a first win, and store the medal last.
 * That order matters: an empty medal entry is what marks a first win, so storing the medal earlier
 * would lose the unlock and the first win's points.
 */
#include "battle/level_records.h"

#include <cmath>

#include "base/balance_sum.h"
#include "base/prefs_keys.h"

namespace sl {

namespace {

// Medals are stored one slot lower than unlocks and best times: winning level 1 reads and writes
// medal 0 but unlocks slot 1.
bool FirstWin(const PrefsStore& prefs, int levelIndex) {
  return prefs.GetString(LevelKey(prefs, keys::kMedal, levelIndex - 1)).empty();
}

void Unlock(PrefsStore& prefs, int levelIndex) { prefs.SetString(LevelKey(prefs, keys::kUnlocked, levelIndex), "true"); }

// A balance at the top stays there.
void AddInt(PrefsStore& prefs, std::string_view key, int amount) { prefs.SetInt(key, CappedSum(prefs.GetInt(key), amount)); }

}  // namespace

std::string MedalFor(float difficulty, std::string_view current) {
  if (difficulty == 0.6f) return std::string(kBronze);
  if (difficulty == 1.2f) return std::string(kSilver);
  if (difficulty == 1.8f) return std::string(kGold);
  return std::string(current);
}

float RecordedBestTime(float stored) {
  return std::isfinite(stored) && stored > 0 && stored < kLongestBestTime ? stored : 0.0f;
}

bool RecordBestGoldTime(PrefsStore& prefs, const WinRecord& win) {
  if (win.medal != kGold) return false;
  KeyBuf key = LevelKey(prefs, keys::kBestTime, win.levelIndex);
  float best = RecordedBestTime(prefs.GetFloat(key));
  // A best of 0 means no record yet. A tie is no record: against a stored 90, a time of 90 is
  // refused and 89.5 is written.
  if (!(win.battleTime < best || best == 0.0f)) return false;
  prefs.SetFloat(key, win.battleTime);
  return true;
}

void RecordWin(PrefsStore& prefs, const WinRecord& win, bool mapController, int coinFactor) {
  RecordBestGoldTime(prefs, win);
  if (mapController) return;
  if (FirstWin(prefs, win.levelIndex)) {
    Unlock(prefs, win.levelIndex);
    AddInt(prefs, ModeKey(prefs, keys::kXp), win.xp);
    KeyBuf time = ModeKey(prefs, keys::kTime);
    prefs.SetFloat(time, prefs.GetFloat(time) + win.battleTime);
  }
  // Coins are paid on repeated wins too, unlike the points and the playing time above.
  AddInt(prefs, ModeKey(prefs, keys::kCoins), win.reward * coinFactor);
  KeepTrack(prefs, win.levelIndex, win.medal, win.medal);
}

bool RecordLastWin(PrefsStore& prefs, const WinRecord& win) {
  bool record = RecordBestGoldTime(prefs, win);
  if (FirstWin(prefs, win.levelIndex)) Unlock(prefs, win.levelIndex);
  KeepTrack(prefs, win.levelIndex, win.medal, win.medal);
  return record || win.medal != kGold;
}

// `medal` decides whether a stored silver rises, while `medallion` is the text written when it
// does.
void KeepTrack(PrefsStore& prefs, int levelIndex, std::string_view medallion, std::string_view medal) {
  KeyBuf key = LevelKey(prefs, keys::kMedal, levelIndex - 1);
  std::string stored(prefs.GetString(key));
  if (stored.empty() || stored == kBronze) prefs.SetString(key, medallion);
  else if (stored == kSilver) prefs.SetString(key, medal == kGold ? medallion : kSilver);
  else if (stored == kGold) prefs.SetString(key, kGold);
  // Any other text is left as it is.
}

}  // namespace sl

#pragma once
#include <string>
#include <string_view>

namespace sl {

class PrefsStore;

inline constexpr std::string_view kBronze = "bronze";
inline constexpr std::string_view kSilver = "silver";
inline constexpr std::string_view kGold = "Gold";

// The medal a win earns at the stored difficulty (exact values only); any other
// difficulty leaves `current`, the scene's medal.
std::string MedalFor(float difficulty, std::string_view current);

// What a won battle writes, as its match manager knows it.
struct WinRecord {
  std::string_view medal;
  int levelIndex = 0;
  int xp = 0;       // upgrade points of a first win
  int reward = 0;   // coins
  float battleTime = 0;
};

// Seconds below which a stored best time can be real. A battle's clock runs in real
// time, so a time of a day or more is no battle anyone played to the end (the time
// formats hold at most 23:59:59); only damaged data holds one. Thirteen times under a
// day each also keep their sum exact in whole seconds and far inside a 32-bit score.
inline constexpr float kLongestBestTime = 86400;
// A stored best time as a record: a finite time above 0 and under a day, else 0 (no
// record), as for a level never won with gold.
float RecordedBestTime(float stored);

// The best gold time of the level: written when it beats the stored one or none is
// stored (a stored time that is no record counts as none). False when a gold win's time is no record (and for other medals).
bool RecordBestGoldTime(PrefsStore& prefs, const WinRecord& win);
// The whole record of leaving the win panel. With a map reward controller in the
// scene only the gold time is kept. Coins are `coinFactor` times the reward.
void RecordWin(PrefsStore& prefs, const WinRecord& win, bool mapController, int coinFactor);
// The last level's record: the gold time and the unlock, no points, time or coins.
// False when a gold time is no record.
bool RecordLastWin(PrefsStore& prefs, const WinRecord& win);
// The stored medal rises only: "" < "bronze" < "silver" < "Gold".
void KeepTrack(PrefsStore& prefs, int levelIndex, std::string_view medallion, std::string_view medal);

}  // namespace sl

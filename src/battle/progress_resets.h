#pragma once

namespace sl {

class PrefsStore;

// The four resets of saved progress. Each writes its keys outright; the game
// mode, "mode", "Difficulty", "Energy", "currentLevel", the sound settings and
// the daily-reward keys survive all of them. Only slots 0 to 13 are cleared.

// Everything of both modes ("" and then "insane"), plus the shared currencies:
// 60 gems, an energy cap of 24, and the "Progress Loss" marker.
void FullReset(PrefsStore& store);
// Coins, upgrade points, unit levels and playing time of the current mode, and
// the item counts (shared by both modes).
void ProgressReset(PrefsStore& store);
// Unlocks and medals of the current mode, then ProgressReset. The caller then
// reloads the current scene so that what is on screen matches.
void EraseConquests(PrefsStore& store);
// The five unit levels of the current mode.
void ResetUnitUpgrades(PrefsStore& store);

}  // namespace sl

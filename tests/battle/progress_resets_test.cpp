/*
 * Checks which stored keys each kind of reset clears and, just as important, which it leaves
 * alone. SetUp fills both game modes and the shared keys with recognisable values, a test runs one
 * reset, and the two Expect helpers compare the whole store with what should remain. Expected
 * states start out as the filled values, so a test names just the differences. A key that a reset
 * wrongly touches then fails even if the test never mentions it.
 */
#include "battle/progress_resets.h"

#include <gtest/gtest.h>

#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/persistence/kv_store.h"

namespace {

using namespace sl;

// Slots 14 and 15 are filled too: no reset may reach them.
constexpr int kFilledSlots = 16;

// What a mode's keys hold; the sentinels below are what Fill writes.
struct ModeState {
  // The defaults serve twice: SetUp writes them, and an empty {} passed to ExpectMode therefore
  // means "untouched".
  int coins = 500, xp = 5, unit_level = 3;
  float time = 99.5f;
  std::string_view unlocked = "true", medal = "Gold";
  float best_time = 42.0f;
};
// A cleared unlock holds the text "false", while a cleared medal is an empty string.
const ModeState kCleared{0, 0, 0, 0.0f, "false", "", 0.0f};

// Works like ModeState for the keys both modes share: {.items = 0} expects no items but still 7
// gems and a maximum energy of 40.
struct SharedState {
  int gems = 7, max_energy = 40, free_energy = 1, items = 4, progress_loss = 0;
};

class ResetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both modes get the same values, so a reset that reaches into the wrong mode shows up as a
    // cleared key there.
    for (std::string_view mode : {keys::kNormalMode, keys::kInsaneMode}) {
      const ModeState m;
      store.SetInt(KeyFor(keys::kCoins, mode), m.coins);
      store.SetInt(KeyFor(keys::kXp, mode), m.xp);
      for (auto base : keys::kUnitLevels) store.SetInt(KeyFor(base, mode), m.unit_level);
      store.SetFloat(KeyFor(keys::kTime, mode), m.time);
      // Not part of ModeState, because none of the resets changes it; ExpectMode looks for this
      // same 6.
      store.SetInt(KeyFor(keys::kCurrentLevel, mode), 6);
      for (int i = 0; i < kFilledSlots; ++i) {
        store.SetString(LevelKeyFor(keys::kUnlocked, i, mode), m.unlocked);
        store.SetString(LevelKeyFor(keys::kMedal, i, mode), m.medal);
        store.SetFloat(LevelKeyFor(keys::kBestTime, i, mode), m.best_time);
      }
    }
    const SharedState s;
    store.SetInt(keys::kGems, s.gems);
    store.SetInt(keys::kMaxEnergy, s.max_energy);
    store.SetInt(keys::kFreeEnergy, s.free_energy);
    for (auto item : keys::kItemCounts) store.SetInt(item, s.items);
    store.SetInt(keys::kProgressLoss, s.progress_loss);
    // From here on come keys that the resets must leave alone. ExpectShared repeats these values
    // as literals, so change both places together.
    store.SetInt(keys::kEnergy, 13);
    store.SetFloat(keys::kDifficulty, 1.2f);
    store.SetInt(keys::kTowerDivisor, 2);
    store.SetInt(keys::kMusic, 1);
    store.SetInt(keys::kSounds, 1);
    store.SetFloat(keys::kVolume, 0.3f);
    store.SetFloat(keys::kMusicVolume, 0.4f);
    store.SetFloat(keys::kEffectsVolume, 0.6f);
    store.SetString(keys::kTimer, "Standby");
    store.SetInt(keys::kDate, 123);
  }

  // progress: coins, points, unit levels, time; conquests: unlocks, medals; best: times.
  void ExpectMode(std::string_view mode, const ModeState& progress, const ModeState& conquests,
                  const ModeState& best) {
    // Adds the mode to failure messages, which would otherwise look the same for both modes.
    SCOPED_TRACE("mode \"" + std::string(mode) + "\"");
    const ModeState untouched;
    EXPECT_EQ(store.GetInt(KeyFor(keys::kCoins, mode)), progress.coins);
    EXPECT_EQ(store.GetInt(KeyFor(keys::kXp, mode)), progress.xp);
    for (auto base : keys::kUnitLevels) EXPECT_EQ(store.GetInt(KeyFor(base, mode)), progress.unit_level) << base;
    EXPECT_EQ(store.GetFloat(KeyFor(keys::kTime, mode)), progress.time);
    EXPECT_EQ(store.GetInt(KeyFor(keys::kCurrentLevel, mode)), 6);
    for (int i = 0; i < kFilledSlots; ++i) {
      // Past the last real slot the filled values are expected whatever the caller passed, so
      // slots 14 and 15 must still hold "true", "Gold" and 42 after a full reset.
      const bool slot = i < keys::kLevelSlots;
      EXPECT_EQ(store.GetString(LevelKeyFor(keys::kUnlocked, i, mode)), slot ? conquests.unlocked : untouched.unlocked)
          << i;
      EXPECT_EQ(store.GetString(LevelKeyFor(keys::kMedal, i, mode)), slot ? conquests.medal : untouched.medal) << i;
      EXPECT_EQ(store.GetFloat(LevelKeyFor(keys::kBestTime, i, mode)), slot ? best.best_time : untouched.best_time)
          << i;
    }
  }

  void ExpectShared(const SharedState& want) {
    EXPECT_EQ(store.GetInt(keys::kGems), want.gems);
    EXPECT_EQ(store.GetInt(keys::kMaxEnergy), want.max_energy);
    EXPECT_EQ(store.GetInt(keys::kFreeEnergy), want.free_energy);
    for (auto item : keys::kItemCounts) EXPECT_EQ(store.GetInt(item), want.items) << item;
    EXPECT_EQ(store.GetInt(keys::kProgressLoss), want.progress_loss);
    // No reset touches these.
    EXPECT_EQ(store.GetInt(keys::kEnergy), 13);
    EXPECT_EQ(store.GetFloat(keys::kDifficulty), 1.2f);
    EXPECT_EQ(store.GetInt(keys::kTowerDivisor), 2);
    EXPECT_EQ(store.GetInt(keys::kMusic), 1);
    EXPECT_EQ(store.GetInt(keys::kSounds), 1);
    EXPECT_EQ(store.GetFloat(keys::kVolume), 0.3f);
    EXPECT_EQ(store.GetFloat(keys::kMusicVolume), 0.4f);
    EXPECT_EQ(store.GetFloat(keys::kEffectsVolume), 0.6f);
    EXPECT_EQ(store.GetString(keys::kTimer), "Standby");
    EXPECT_EQ(store.GetInt(keys::kDate), 123);
  }

  // Declared before the store, which is built on a reference to it: members are constructed in
  // this order and destroyed in reverse.
  std::unique_ptr<eng::KvStore> kv = eng::KvStore::in_memory();
  PrefsStore store{*kv};
};

TEST_F(ResetsTest, FullResetClearsBothModesWhateverTheCurrentOne) {
  // SetUp stores no mode, so a test for insane mode writes it before the reset.
  store.SetString(keys::kGameMode, keys::kInsaneMode);
  FullReset(store);
  for (std::string_view mode : {keys::kNormalMode, keys::kInsaneMode}) ExpectMode(mode, kCleared, kCleared, kCleared);
  // Gems and energy go to starting values rather than zero, and the progress loss mark is set to
  // 1.
  ExpectShared({.gems = 60, .max_energy = 24, .free_energy = 0, .items = 0, .progress_loss = 1});
  // The chosen mode survives the reset, and the energy cap reads the new maximum of 24.
  EXPECT_EQ(GameMode(store), "insane");
  EXPECT_EQ(EnergyCap(store), 24);
}

TEST_F(ResetsTest, ProgressResetClearsTheCurrentModeAndTheSharedItems) {
  store.SetString(keys::kGameMode, keys::kInsaneMode);
  ProgressReset(store);
  // Unlocks, medals and best times stay; coins, experience, unit levels and total time go.
  ExpectMode(keys::kInsaneMode, kCleared, {}, {});
  ExpectMode(keys::kNormalMode, {}, {}, {});
  ExpectShared({.items = 0});
}

TEST_F(ResetsTest, EraseConquestsClearsUnlocksMedalsAndProgressOfTheCurrentMode) {
  EraseConquests(store);  // normal mode: nothing stored under "game mode"
  // The empty last argument says that best times survive even though unlocks and medals are
  // cleared.
  ExpectMode(keys::kNormalMode, kCleared, kCleared, {});
  ExpectMode(keys::kInsaneMode, {}, {}, {});
  ExpectShared({.items = 0});
}

TEST_F(ResetsTest, UnitUpgradeResetClearsOnlyTheFiveLevelsOfTheCurrentMode) {
  store.SetString(keys::kGameMode, keys::kInsaneMode);
  ResetUnitUpgrades(store);
  // A copy of the filled values with one field changed, so coins, experience and time are still
  // expected in full.
  ModeState levels_only;
  levels_only.unit_level = 0;
  ExpectMode(keys::kInsaneMode, levels_only, {}, {});
  ExpectMode(keys::kNormalMode, {}, {}, {});
  ExpectShared({});
}

}  // namespace

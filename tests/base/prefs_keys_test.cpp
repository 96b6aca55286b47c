/*
 * Pins down how store keys are put together and which values stand in for missing or odd ones. A
 * key is the base name, then an optional level number, then the stored game mode, which is empty
 * for the normal mode. The mode is read at each call, so changing one stored string moves all
 * later lookups to another set of keys, while keys used without the helpers stay shared.
 */
#include "base/prefs_keys.h"

#include <gtest/gtest.h>

#include "base/prefs_store.h"
#include "platform/persistence/kv_store.h"

namespace {

using namespace sl;

struct KeysTest : ::testing::Test {
  std::unique_ptr<eng::KvStore> kv = eng::KvStore::in_memory();
  // The store refers to the object held by kv, so kv has to be declared, and thus built, first.
  PrefsStore store{*kv};
};

TEST_F(KeysTest, KeysFollowTheStoredModeAtEachAccess) {
  // Zero is a real level ("lv0"), so -1 marks the rows that go through ModeKey instead.
  constexpr int kNoLevel = -1;
  struct Case {
    std::string_view mode, base;
    int level;
    std::string_view want;
  } cases[] = {
      {"", "Coins", kNoLevel, "Coins"},
      {"insane", "Coins", kNoLevel, "Coinsinsane"},
      {"", "lv", 0, "lv0"},
      {"", "level", 3, "level3"},
      {"insane", "lv", 12, "lv12insane"},
      {"insane", "ThisLevelTime", 5, "ThisLevelTime5insane"},
      {"", "ThisLevelTime", 13, "ThisLevelTime13"},
  };
  for (const Case& c : cases) {
    store.SetString(keys::kGameMode, c.mode);
    const KeyBuf key = c.level == kNoLevel ? ModeKey(store, c.base) : LevelKey(store, c.base, c.level);
    EXPECT_EQ(key.view(), c.want);
  }
}

TEST_F(KeysTest, FreshStoreIsTheNormalMode) {
  EXPECT_EQ(GameMode(store), "");
  EXPECT_EQ(ModeKey(store, keys::kXp).view(), "_XP");
  EXPECT_EQ(LevelKey(store, keys::kUnlocked, 0).view(), "lv0");
}

TEST_F(KeysTest, LongKeysAreBuiltWhole) {
  const std::string mode(100, 'm');
  store.SetString(keys::kGameMode, mode);
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int. The key
  // is 13 + 11 + 100 = 124 characters long.
  KeyBuf key = LevelKey(store, "ThisLevelTime", -2147483647 - 1);
  EXPECT_EQ(key.view(), "ThisLevelTime-2147483648" + mode);
  KeyBuf copy = key;
  // Reassigning the source shows that the copy holds its own characters.
  key = ModeKey(store, "x");
  EXPECT_EQ(copy.view(), "ThisLevelTime-2147483648" + mode);
  EXPECT_EQ(key.view(), "x" + mode);
}

TEST_F(KeysTest, EnergyCapTakesZeroOrLessAs24) {
  EXPECT_EQ(EnergyCap(store), 24);  // never written
  for (auto [stored, cap] : {std::pair{0, 24}, {-5, 24}, {1, 1}, {40, 40}}) {
    store.SetInt(keys::kMaxEnergy, stored);
    EXPECT_EQ(EnergyCap(store), cap) << stored;
  }
  // The same stored cap has another fallback here: 0 gives 32 for the daily reward but 24 in
  // EnergyCap.
  for (auto [stored, cap] : {std::pair{0, 32}, {32, 32}, {33, 33}}) {
    store.SetInt(keys::kMaxEnergy, stored);
    EXPECT_EQ(DailyRewardEnergyCap(store), cap) << stored;
  }
  EXPECT_EQ(EnemyDifficulty(store), 0.6f);
  store.SetFloat(keys::kDifficulty, 1.8f);
  EXPECT_EQ(EnemyDifficulty(store), 1.8f);
}

TEST_F(KeysTest, SwitchingModeShowsTheInsaneKeysAndKeepsSharedOnes) {
  store.SetInt("Coins", 100);
  store.SetInt("Coinsinsane", 7);
  store.SetInt("bowmanLevelinsane", 3);
  store.SetString("lv4insane", "true");
  store.SetString("level2insane", "Gold");
  store.SetInt(keys::kGems, 9);
  store.SetInt(keys::kEnergy, 11);
  store.SetInt(keys::kMaxEnergy, 30);
  store.SetInt(keys::kArrowRain, 2);

  EXPECT_EQ(store.GetInt(ModeKey(store, keys::kCoins)), 100);
  store.SetString(keys::kGameMode, keys::kInsaneMode);
  // The same call read 100 before the mode changed and now builds "Coinsinsane", which holds 7.
  EXPECT_EQ(store.GetInt(ModeKey(store, keys::kCoins)), 7);
  EXPECT_EQ(store.GetInt(ModeKey(store, keys::kBowmanLevel)), 3);
  EXPECT_EQ(store.GetString(LevelKey(store, keys::kUnlocked, 4)), "true");
  EXPECT_EQ(store.GetString(LevelKey(store, keys::kMedal, 2)), "Gold");
  EXPECT_EQ(store.GetInt(keys::kGems), 9);
  EXPECT_EQ(store.GetInt(keys::kEnergy), 11);
  EXPECT_EQ(EnergyCap(store), 30);
  EXPECT_EQ(store.GetInt(keys::kArrowRain), 2);
}

}  // namespace

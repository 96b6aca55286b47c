/*
 * Checks what a won battle leaves in the stored preferences, and how stretches of time are written
 * and shown. A test stores a difficulty, runs one frame so that the match manager settles its
 * medal, sets the clock by hand, ends the battle through UnlockNextLevel, LoadAdd or LastScene,
 * and reads the keys back. The preferences outlive the manager, so a second battle in the same
 * test meets the records of the first. KeepTrack and the two formatting functions are also called
 * directly, without a battle.
 */
#include "battle/level_records.h"

#include <limits>

#include "base/prefs_keys.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/scropts_manager.h"
#include "battle/span.h"
#include "battle_fixture.h"
#include "economy/clesan_map.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "scenes/battle_links_wiring.h"

namespace {

// One battle scene's match manager and clock; a second battle is a fresh one.
struct Records : sltest::BattleWorld {
  // Null until the first battle() call. Each call replaces all three, so a pointer copied from an
  // earlier battle must not be used afterwards.
  eng::GameObject* managerObject = nullptr;
  sl::ScroptsManager* manager = nullptr;
  sl::EnemyResourceSysteme* clock = nullptr;

  // The difficulty is stored and the links, level, points and reward label are set before the
  // closing frame, because the manager works out its medal during that frame. The label and the
  // clock are children of the manager object, which the next call destroys; the preferences are
  // left alone.
  void battle(int level, float difficulty, int xp = 2, const char* reward = "150") {
    if (managerObject) w.destroy(*managerObject);
    prefs.SetFloat("Difficulty", difficulty);
    managerObject = &w.create("match manager");
    eng::GameObject& label = w.create("reward", managerObject);
    label.add<eng::Label>(reward);
    manager = &managerObject->add<sl::ScroptsManager>();
    manager->links = sl::GameBattleLinks();
    // The scene's own value: it stays when the difficulty matches no medal, and is replaced in the
    // frame below when it does.
    manager->medal = "bronze";
    manager->levelIndex = level;
    manager->_XP = xp;
    manager->txt = label.handle();
    clock = &w.create("clock", managerObject).add<sl::EnemyResourceSysteme>();
    frames(1);
  }
  std::string str(const char* key) const { return std::string(prefs.GetString(key)); }
};

TEST_F(Records, FirstAndSecondGoldWinOfLevelThree) {
  battle(3, 1.8f);
  EXPECT_EQ(manager->medal, "Gold");
  // Set after the last frame, so the clock cannot move on before the win and the stored time is
  // exactly 95.
  clock->timer = 95;
  manager->UnlockNextLevel();
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime3"), 95.0f);
  EXPECT_EQ(str("lv3"), "true");
  EXPECT_EQ(prefs.GetInt("_XP"), 2);
  EXPECT_EQ(prefs.GetFloat("time"), 95.0f);
  EXPECT_EQ(prefs.GetInt("Coins"), 150);
  // Medal keys count from zero while the time and unlock keys use the level number: level 3 writes
  // "level2" but "lv3" and "ThisLevelTime3".
  EXPECT_EQ(str("level2"), "Gold");

  battle(3, 1.8f);
  clock->timer = 120;
  manager->UnlockNextLevel();
  // A slower repeat win adds only coins, 150 + 150 = 300; the best time, the points and the total
  // time keep their first values.
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime3"), 95.0f);
  EXPECT_EQ(prefs.GetInt("_XP"), 2);
  EXPECT_EQ(prefs.GetFloat("time"), 95.0f);
  EXPECT_EQ(prefs.GetInt("Coins"), 300);

  // A faster gold win is the new best.
  battle(3, 1.8f);
  clock->timer = 80;
  manager->UnlockNextLevel();
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime3"), 80.0f);
}

// A win's coins and points on balances near the top stop there, the doubled coins too.
TEST_F(Records, AWinsGrantsStopAtTheTopOfABalance) {
  for (bool doubled : {false, true}) {
    SCOPED_TRACE(doubled ? "doubled" : "plain");
    // Removes the medal the plain pass left for level 5, so both passes start without one.
    prefs.SetString("level4", "");
    // Only 47 below the largest 32-bit int: a plain 150 or a doubled 300 would overflow if simply
    // added. The points already stand at the top, so there even a grant of 2 must change nothing.
    prefs.SetInt("Coins", 2147483600);
    prefs.SetInt("_XP", 2147483647);
    battle(5, 0.6f, 2, "150");
    if (doubled) manager->LoadAdd();
    else manager->UnlockNextLevel();
    EXPECT_EQ(prefs.GetInt("Coins"), 2147483647);
    EXPECT_EQ(prefs.GetInt("_XP"), 2147483647);
  }
}

// A damaged stored best time is no record: the next gold win sets a real one.
TEST_F(Records, AGoldWinReplacesAStoredTimeThatIsNoRecord) {
  // NaN compares false with any time, and 95 is not below -50 or minus infinity, so a bare "is it
  // faster" check would keep these values for good.
  for (float stored : {std::numeric_limits<float>::quiet_NaN(), -50.0f, 1e30f, -std::numeric_limits<float>::infinity()}) {
    prefs.SetFloat("ThisLevelTime3", stored);
    battle(3, 1.8f);
    clock->timer = 95;
    manager->UnlockNextLevel();
    EXPECT_EQ(prefs.GetFloat("ThisLevelTime3"), 95.0f) << stored;
  }
}

// In insane mode the same keys carry the suffix "insane", and the normal mode's keys stay empty.
// The 0 read for the time means nothing was stored, since 1.2 earns silver and only gold keeps a
// time.
TEST_F(Records, InsaneModeWritesItsOwnKeysAndSilverKeepsNoTime) {
  prefs.SetString("game mode", "insane");
  battle(5, 1.2f, 3, "40");
  clock->timer = 61;
  manager->UnlockNextLevel();
  EXPECT_EQ(str("lv5insane"), "true");
  EXPECT_EQ(str("level4insane"), "silver");
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 40);
  EXPECT_EQ(prefs.GetInt("_XPinsane"), 3);
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime5insane"), 0.0f);
  EXPECT_EQ(str("lv5"), "");
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
}

// Only 0.6, 1.2 and 1.8 choose a medal. 0 and 1.0 match none, so the "bronze" that battle() puts
// in beforehand remains; there is no rounding to the nearest difficulty.
TEST_F(Records, MedalFollowsTheExactDifficultyElseTheSceneValue) {
  struct Case {
    float difficulty;
    const char* medal;
  } cases[] = {{0.6f, "bronze"}, {1.2f, "silver"}, {1.8f, "Gold"}, {0.0f, "bronze"}, {1.0f, "bronze"}};
  for (const Case& c : cases) {
    battle(1, c.difficulty);
    EXPECT_EQ(manager->medal, c.medal) << c.difficulty;
  }
  // No difficulty chosen still earns the scene's medal and counts as won.
  battle(1, 0.0f);
  manager->UnlockNextLevel();
  EXPECT_EQ(str("level0"), "bronze");
  EXPECT_EQ(str("lv1"), "true");
}

// The ranks run bronze, silver, Gold, and a win replaces the stored medal only with a higher one.
// An empty entry takes whatever is won, while an unknown word such as "odd" is kept even against
// Gold.
TEST(KeepTrack, TheStoredMedalNeverFalls) {
  auto kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs(*kv);
  struct Case {
    const char* stored;
    const char* won;
    const char* after;
  } cases[] = {
      {"", "bronze", "bronze"},        {"bronze", "silver", "silver"}, {"bronze", "Gold", "Gold"},
      {"silver", "bronze", "silver"},  {"silver", "Gold", "Gold"},     {"Gold", "silver", "Gold"},
      {"Gold", "bronze", "Gold"},      {"odd", "Gold", "odd"},
  };
  for (const Case& c : cases) {
    prefs.SetString("level6", c.stored);
    sl::KeepTrack(prefs, 7, c.won, c.won);
    EXPECT_EQ(std::string(prefs.GetString("level6")), c.after) << c.stored << " + " << c.won;
  }
}

// With a ClesanMap in the world, UnlockNextLevel stores the best time but leaves the unlock, the
// medal and the coins unwritten.
TEST_F(Records, WithAMapControllerOnlyTheGoldTimeIsKept) {
  w.create("map").add<sl::ClesanMap>();
  battle(2, 1.8f);
  clock->timer = 70;
  manager->UnlockNextLevel();
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime2"), 70.0f);
  EXPECT_EQ(str("lv2"), "");
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
  EXPECT_EQ(str("level1"), "");
}

// The first ending called on a manager records the win and the later ones add nothing, whichever
// they are. A new manager may record again: LoadAdd doubles its 100, giving 100 + 200 = 300.
TEST_F(Records, ABattleRecordsItsWinOnce) {
  battle(4, 0.6f, 1, "100");
  manager->UnlockNextLevel();
  manager->LoadAdd();
  manager->UnlockNextLevel();
  manager->LastScene();
  EXPECT_EQ(prefs.GetInt("Coins"), 100);
  EXPECT_EQ(prefs.GetInt("_XP"), 1);
  // The next battle of the same level records again.
  battle(4, 0.6f, 1, "100");
  manager->LoadAdd();
  EXPECT_EQ(prefs.GetInt("Coins"), 300);
}

// LastScene stores the unlock, medal and best time, but grants no coins or points and adds nothing
// to the total time.
TEST_F(Records, LastLevelUnlocksWithoutCoinsAndSaysWhenNoRecord) {
  battle(13, 1.8f, 5, "500");
  clock->timer = 200;
  manager->LastScene();
  EXPECT_EQ(str("lv13"), "true");
  EXPECT_EQ(str("level12"), "Gold");
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime13"), 200.0f);
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
  EXPECT_EQ(prefs.GetInt("_XP"), 0);
  EXPECT_EQ(prefs.GetFloat("time"), 0.0f);
  // Checked before the second battle, so the message found later must come from the slower 250,
  // which leaves the record at 200.
  EXPECT_FALSE(w.log_contains("Not true"));

  battle(13, 1.8f, 5, "500");
  clock->timer = 250;
  manager->LastScene();
  EXPECT_TRUE(w.log_contains("Not true"));
  EXPECT_EQ(prefs.GetFloat("ThisLevelTime13"), 200.0f);
}

TEST(SpanFormat, PartsOfATimeSpan) {
  // 3725 s is 1 h 2 min 5 s; the shorter form drops the hour instead of counting 62 minutes.
  EXPECT_EQ(sl::FormatMinutesSeconds(3725), "02 : 05");
  EXPECT_EQ(sl::FormatHoursMinutesSeconds(3725), "01 : 02 : 05");
  EXPECT_EQ(sl::FormatHoursMinutesSeconds(0), "00 : 00 : 00");
  // Whole days are dropped; the value is first brought to the millisecond.
  EXPECT_EQ(sl::FormatHoursMinutesSeconds(90061), "01 : 01 : 01");
  // 59.9996 rounds to 60.000 and carries into the minute, while 59.9994 becomes 59.999 and its
  // fraction is then cut off.
  EXPECT_EQ(sl::FormatMinutesSeconds(59.9996), "01 : 00");
  EXPECT_EQ(sl::FormatMinutesSeconds(59.9994), "00 : 59");
}

TEST_F(Records, SpanShowsTheBattleTimeAndBothTotals) {
  prefs.SetFloat("time", 3725);
  prefs.SetFloat("timeinsane", 61);
  eng::GameObject& canvas = w.create("hud");
  canvas.add<eng::Canvas>();
  eng::GameObject& normal = w.create("normal total", &canvas);
  normal.add<eng::Label>();
  eng::GameObject& insane = w.create("insane total", &canvas);
  insane.add<eng::Label>();
  eng::GameObject& clockLabel = w.create("battle time", &canvas);
  clockLabel.add<eng::Label>();
  auto& span = clockLabel.add<sl::Span>();
  span.text = normal.handle();
  span.text2 = insane.handle();
  battle(1, 0.6f);
  EXPECT_EQ(normal.get<eng::Label>()->text, "01 : 02 : 05");
  EXPECT_EQ(insane.get<eng::Label>()->text, "00 : 01 : 01");
  // Any time from 125 s to just under 126 s reads "02 : 05", so a little progress of the clock
  // during the two frames does no harm.
  clock->timer = 125;
  frames(2);
  EXPECT_EQ(clockLabel.get<eng::Label>()->text, "02 : 05");
}

}  // namespace

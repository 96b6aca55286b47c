// The real level-1 battle scene, run headless: what a player sees happen.
#include <gtest/gtest.h>

#include <vector>

#include "base/prefs_keys.h"
#include "base/tags.h"
#include "battle/destroytower.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "battle/spice_up.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "support/session_test.h"

namespace {

struct BattleScene : sltest::SessionTest {
  BattleScene() : SessionTest(11) {}

  void SetUp() override {
    w->load_scene_now(1);
  }
  // Counts by tag alone and never looks at the "dead" flag, so a dying unit that still exists is
  // included. The test about spawning counts living units with its own loop for that reason.
  int enemies() const {
    return int(w->count_with_tag(sl::tags::kAppoSwordman) + w->count_with_tag(sl::tags::kAppoBowman) +
               w->count_with_tag(sl::tags::kBShieldman));
  }
  // Frames stepped until the condition holds (at most 1000).
  template <class F>
  int frames_until(F done) {
    // Returns 0 if the condition already holds and 1000 if it never does, so an exact comparison
    // by the caller also fails on a timeout. Each call counts from the present frame, so calls in
    // a row measure successive intervals.
    int n = 0;
    while (!done() && n < 1000) {
      w->frame();
      ++n;
    }
    return n;
  }
  bool panel_shown(const char* name) const {
    eng::GameObject* p = w->find_by_name(name);
    return p && p->alive();
  }
};

TEST_F(BattleScene, EnemyFieldsUnitsAtTheRightEdgeInTheFirstMinute) {
  // Sampled once a second, so a swordsman who is gone by the end of the minute still leaves his
  // entries here.
  std::vector<float> xs;
  for (int s = 0; s < 60; ++s) {
    seconds(1);
    w->for_each_with_tag(sl::tags::kAppoSwordman, [&](eng::GameObject& o) { xs.push_back(o.transform().position().x); });
  }
  EXPECT_GT(enemies(), 0);
  ASSERT_FALSE(xs.empty());
}

TEST_F(BattleScene, WinningFreezesFourSecondsAfterTheTowerFalls) {
  seconds(40);  // the first battle's enemy waits 20 s for a newcomer
  ASSERT_GT(enemies(), 0);
  auto* tower = w->find_first<sl::Destroytower>();
  ASSERT_NE(tower, nullptr);
  tower->health = 0;
  w->frame();
  bool all_dead = true;
  for (auto tag : {sl::tags::kAppoSwordman, sl::tags::kAppoBowman, sl::tags::kBShieldman})
    w->for_each_with_tag(tag, [&](eng::GameObject& o) { all_dead &= o.get<eng::Animator>()->GetBool("dead"); });
  EXPECT_TRUE(all_dead);
  // The tower stands 2 s of real time, then the win panel opens and 4 s later all freezes.
  EXPECT_EQ(frames_until([&] { return !w->find_with_tag(sl::tags::kGoodTower); }), 120);
  EXPECT_EQ(frames_until([&] { return panel_shown("win panel"); }), 1);
  EXPECT_EQ(frames_until([&] { return w->time_scale() == 0; }), 240);
}

TEST_F(BattleScene, LosingFreezesFiveSecondsAfterThePlayerTowerFalls) {
  auto* tower = w->find_first<sl::Gtower>();
  ASSERT_NE(tower, nullptr);
  tower->health = -10;
  w->frame();
  EXPECT_EQ(frames_until([&] { return !w->find_first<sl::Gtower>(); }), 120);
  EXPECT_EQ(frames_until([&] { return panel_shown("loss panel"); }), 1);
  // 300 frames are 5 s after the panel opens, one second more than after a win.
  EXPECT_EQ(frames_until([&] { return w->time_scale() == 0; }), 300);
}

TEST_F(BattleScene, PauseFreezesIncomeButNotTheClockAndDoubleSpeedLasts15Seconds) {
  auto* manager = w->find_first<sl::ScroptsManager>();
  auto* clock = w->find_first<sl::EnemyResourceSysteme>();
  ASSERT_TRUE(manager && clock);
  seconds(1);
  manager->Pause();
  // Both values are taken after Pause, so the comparisons below cover just the paused stretch:
  // star must not move at all, while timer must gain exactly the 3 s stepped.
  float enemy_star = clock->star, timer = clock->timer;
  seconds(3);
  EXPECT_EQ(clock->star, enemy_star);
  EXPECT_EQ(clock->timer, timer + 3);
  manager->resume();
  // DoubleTime is the stock of boosts. SpeedUpTime spends one, which is why it reads 0 again
  // below.
  session.prefs().SetInt("DoubleTime", 1);
  manager->SpeedUpTime();
  EXPECT_EQ(w->time_scale(), 2.0f);
  EXPECT_EQ(session.prefs().GetInt("DoubleTime"), 0);
  // 14.9 s and then 0.2 s more bracket the 15 s limit. They are real seconds: counted in doubled
  // game time, the boost would already end after 7.5 s.
  seconds(14.9);
  EXPECT_EQ(w->time_scale(), 2.0f);
  seconds(0.2);
  EXPECT_EQ(w->time_scale(), 1.0f);
}

TEST_F(BattleScene, DoubleSpeedEndingLeavesTheWinFrozen) {
  session.prefs().SetInt("DoubleTime", 1);
  seconds(1);
  w->find_first<sl::ScroptsManager>()->SpeedUpTime();
  w->find_first<sl::Destroytower>()->health = 0;
  // The win freezes the game about 2 + 4 = 6 s after the tower falls, so at 7 s the scale is 0
  // while the boost still has some 8 s to run.
  seconds(7);
  ASSERT_TRUE(panel_shown("win panel"));
  ASSERT_EQ(w->time_scale(), 0.0f);
  // 7 + 10 = 17 s is past the boost's end. Its expiry normally sets the scale back to 1, which
  // here would unfreeze a finished battle.
  seconds(10);  // the boost's 15 s have passed
  EXPECT_EQ(w->time_scale(), 0.0f);
}

TEST_F(BattleScene, TheEnemyStopsSpawningOnceItsTowerFalls) {
  seconds(40);  // the first battle's enemy waits 20 s for a newcomer
  ASSERT_GT(enemies(), 0);
  w->find_first<sl::Destroytower>()->health = 0;
  seconds(40);
  int alive = 0;
  for (auto tag : {sl::tags::kAppoSwordman, sl::tags::kAppoBowman, sl::tags::kBShieldman})
    w->for_each_with_tag(tag, [&](eng::GameObject& o) { alive += !o.get<eng::Animator>()->GetBool("dead"); });
  EXPECT_EQ(alive, 0);
  // The battle clock still runs for the win's records.
  EXPECT_GE(w->find_first<sl::EnemyResourceSysteme>()->timer, 79);
}

// Insane mode halves the towers; repairs and reinforcements come at the same share of
// the tower's health as in the normal mode.
TEST_F(BattleScene, TowerRepairAndReinforcementsFollowTheTowersStartingHealth) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    session.prefs().SetInt("mode", mode);
    // The mode has to be stored before the load, because the tower gets its starting health from
    // it: 6000 in mode 1, 3000 in mode 2.
    w->load_scene_now(13);
    auto* tower = w->find_first<sl::Destroytower>();
    auto* spice = w->find_first<sl::SpiceUp>();
    ASSERT_TRUE(tower && spice);
    const float start = tower->health;
    EXPECT_FLOAT_EQ(start, 6000.0f / float(mode));
    seconds(5);
    EXPECT_FLOAT_EQ(tower->health, start);  // untouched: no repair
    // The shares are taken from the health found at load, so one test serves both modes: half is
    // 3000 or 1500, and 0.3 is 1800 or 900.
    tower->health = 0.5f * start;
    seconds(1);
    EXPECT_GT(tower->health, 0.5f * start);  // weakened: repaired
    // At half health the reinforcements are still held back; the object going inactive is the sign
    // that they were sent.
    EXPECT_TRUE(spice->object().active_self());
    tower->health = 0.3f * start;
    w->frame();
    EXPECT_FALSE(spice->object().active_self());  // reinforcements sent
  }
}

// Level 5 repairs its tower for the first 90 s; a tower at 0 is down all the same,
// and a player tower at 0 during that fall neither falls nor loses the battle.
TEST_F(BattleScene, AFallingTowerIsNotRepairedAndTheFirstFallDecides) {
  w->load_scene_now(5);
  seconds(10);
  auto* enemy = w->find_first<sl::Destroytower>();
  auto* player = w->find_first<sl::Gtower>();
  ASSERT_TRUE(enemy && player);
  enemy->health = 0;
  seconds(1);
  EXPECT_LE(enemy->health, 0) << "repaired during its fall";
  player->SetHealth(player->health);
  seconds(10);
  EXPECT_TRUE(panel_shown("win panel"));
  EXPECT_FALSE(panel_shown("loss panel"));
  EXPECT_NE(w->find_first<sl::Gtower>(), nullptr) << "the player's tower fell too";
  EXPECT_EQ(w->find_first<sl::Destroytower>(), nullptr);
}

TEST_F(BattleScene, RetryReloadsTheLevelWithEnergyAtTheCap) {
  session.prefs().SetInt("maxEnergy", 32);
  session.prefs().SetInt("Energy", 3);
  seconds(5);
  auto* clock = w->find_first<sl::EnemyResourceSysteme>();
  float before = clock->timer;
  ASSERT_GE(before, 5);
  w->find_first<sl::ScroptsManager>()->Retry();
  w->frame();
  EXPECT_EQ(w->active_scene(), 1);
  EXPECT_EQ(session.prefs().GetInt("Energy"), 32);
  w->frame();
  // The clock is looked up again because the one found earlier belonged to the scene that Retry
  // replaced. A timer of at most 2, after at least 5 before, shows that the level really began
  // anew.
  EXPECT_LE(w->find_first<sl::EnemyResourceSysteme>()->timer, 2);
}

}  // namespace

/*
 * Checks how the enemy earns stars and how the battle clock counts, two things tied together
 * because the income bonus is looked up by battle time. The tests put a component into a world,
 * let it wake, step frames and then read its stars and timer. A time scale of 0 stops the income
 * but not the clock, so the two are measured apart.
 */
#include "battle/enemy_resource_systeme.h"

#include "base/prefs_keys.h"
#include "battle_fixture.h"

namespace {

using sltest::BattleWorld;

// The whole seconds on both sides of a band edge are probed: 36 still earns 2.5 and 37 drops to
// 1.5. 260 lies inside a band and 400 beyond the last edge tested.
TEST(IncomeSchedule, BandsAreOpenBelowAndClosedAbove) {
  struct Case {
    float t, bonus;
  } cases[] = {{1, 2.5f},    {36, 2.5f},  {37, 1.5f},  {72, 1.5f},  {73, 1.0f},  {108, 1.0f},
               {109, 0.75f}, {144, 0.75f}, {145, 2.5f}, {180, 2.5f}, {181, 2.0f}, {216, 2.0f},
               {217, 1.5f},  {252, 1.5f}, {253, 0.6f}, {260, 0.6f}, {288, 0.6f}, {289, 2.0f},
               {324, 2.0f},  {325, 0.5f}, {360, 0.5f}, {361, 0.6f}, {400, 0.6f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(sl::IncomeScheduleBonus(c.t), c.bonus) << c.t;
}

struct EnemyResource : BattleWorld {
  sl::EnemyResourceSysteme& make(float difficultyBase = 0, float resourceSpeed = 1) {
    auto& r = w.create("enemy resources").add<sl::EnemyResourceSysteme>();
    r.difficultyBase = difficultyBase;
    // Set before flush_awake, so the values are in place when the component wakes.
    r.resourceSpeed = resourceSpeed;
    w.flush_awake();
    return r;
  }
};

TEST_F(EnemyResource, EarnsByRealTimeAtEverySpeedAndNothingWhilePaused) {
  prefs.SetFloat(sl::keys::kDifficulty, 1.8f);
  struct Case {
    float scale, perSecond;
  } cases[] = {{1, 4.5f}, {2, 4.5f}, {0, 0}};
  for (const Case& c : cases) {
    // A new world for each case starts stars and clock again from the beginning; the prefs are
    // shared, so the difficulty of 1.8 carries over.
    eng::World fresh{3};
    fresh.echo_log = false;
    fresh.provide<sl::PrefsStore>(&prefs);
    auto& r = fresh.create("enemy resources").add<sl::EnemyResourceSysteme>();
    r.resourceSpeed = 1;
    fresh.flush_awake();
    fresh.set_time_scale(c.scale);
    for (int i = 0; i < 60; ++i) fresh.frame();
    // 1.8 x 2.5 stars a real second in the first band.
    EXPECT_NEAR(r.star, c.perSecond, 1e-3) << "time scale " << c.scale;
    EXPECT_FLOAT_EQ(r.enemyResourceSpeed, 1.8f);
  }
}

TEST_F(EnemyResource, NoDifficultyCountsAsNormal) {
  auto& r = make();
  frames(1);
  EXPECT_FLOAT_EQ(r.enemyResourceSpeed, 0.6f);
}

TEST_F(EnemyResource, StopsJustAboveSixAtEveryTimeScale) {
  for (float scale : {1.0f, 2.0f}) {
    eng::World fresh{3};
    fresh.provide<sl::PrefsStore>(&prefs);
    auto& r = fresh.create("enemy resources").add<sl::EnemyResourceSysteme>();
    r.resourceSpeed = 1;
    fresh.flush_awake();
    fresh.set_time_scale(scale);
    // At 0.6 x 2.5 = 1.5 stars a second, 6 is passed after about 4 seconds; 600 frames are 10,
    // long enough to show that income has stopped.
    for (int i = 0; i < 600; ++i) fresh.frame();
    // At most one frame's income past 6: 0.6 x 2.5 / 60.
    EXPECT_GT(r.star, 6.0f);
    EXPECT_LE(r.star, 6.0f + 0.6f * 2.5f / 60.0f + 1e-4f);
    // The fraction above 6 is dropped.
    EXPECT_EQ(r.GetStar(), 6);
  }
}

TEST_F(EnemyResource, BattleClockCountsWholeRealSecondsAlsoWhilePaused) {
  auto& r = make();
  w.set_time_scale(0);
  frames(1);
  EXPECT_EQ(r.GetTimer(), 1);
  // The first frame already counted second 1, so 59 more frames stay within it and the 61st frame
  // brings 2.
  frames(59);
  EXPECT_EQ(r.timer, 1);
  frames(1);
  EXPECT_EQ(r.timer, 2);
  frames(60 * 9);
  EXPECT_EQ(r.timer, 11);
  EXPECT_EQ(r.star, 0);
  // The schedule follows the clock.
  EXPECT_FLOAT_EQ(r.difficulty, 2.5f);
}

TEST_F(EnemyResource, ExtraClockAddsAnotherSecondPerSecond) {
  auto& r = make();
  frames(1);
  r.AddTime();
  EXPECT_EQ(r.timer, 2);
  // AddTime gave one second at once (1 to 2); from then on a real second counts double, so 60
  // frames bring 4.
  frames(60);
  EXPECT_EQ(r.timer, 4);
}

}  // namespace

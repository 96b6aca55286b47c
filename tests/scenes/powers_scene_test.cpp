// The powers in the real level-4 battle scene, with its physics and clips.
#include <gtest/gtest.h>

#include <cmath>

#include "base/prefs_keys.h"
#include "battle/defender.h"
#include "battle/destroytower.h"
#include "battle/gtower.h"
#include "battle/power_button_lock.h"
#include "battle/spice_up.h"
#include "camera/camerashake.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "powers/back_up_announcement.h"
#include "camera/zomm_in_and_out.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "powers/fireball.h"
#include "powers/fired.h"
#include "powers/specialpowermanager.h"
#include "scenes/battlefield.h"
#include "scenes/power_templates.h"
#include "scenes/unit_templates.h"
#include "support/session_test.h"

namespace {

struct PowersScene : sltest::SessionTest {
  PowersScene() : SessionTest(11) {}
  sl::Specialpowermanager* powers = nullptr;

  void SetUp() override {
    // Stored before the load, so that the battle starts with enough energy for the powers.
    session.prefs().SetInt(sl::keys::kEnergy, 100);
    w->load_scene_now(4);
    w->frame();
    powers = w->find_first<sl::Specialpowermanager>();
    ASSERT_NE(powers, nullptr);
  }
  // An enemy fighter that stands still where it is put, hard to kill.
  eng::GameObject& enemy(eng::Vec3 at) {
    // Only the components on the unit's root are switched off, which stops it walking and
    // fighting. The defender sits on the child "body" and stays enabled, so the unit can still be
    // hurt.
    eng::GameObject& e = w->instantiate(sl::UnitTemplate(sl::Side::Enemy, sl::UnitKind::Shieldman, 0), at);
    for (const auto& c : e.components())
      if (auto* b = c->as_behaviour()) b->enabled = false;
    // Far more than one hit takes off, so the damage can be read from what is left instead of from
    // a death.
    health(e).health = 5000;
    return e;
  }
  static sl::defender& health(eng::GameObject& e) { return *e.find_child("body")->get<sl::defender>(); }
};

TEST_F(PowersScene, TheBallRestsExactlyInTheHandAndHitsWhatItIsAimedAt) {
  powers->InvokeFireBall();
  seconds(1.2);
  auto* ball = w->find_first<sl::Fireball>();
  ASSERT_NE(ball, nullptr);
  // Compared exactly, not nearly: the ball must be set onto its resting point at the end of its
  // way, not stop close to it.
  EXPECT_EQ(ball->transform().position().x, sl::Fireball::kRestX);
  EXPECT_EQ(ball->transform().position().y, sl::Fireball::kRestY);
  eng::GameObject* hero = w->find_with_tag("avatar");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->get<eng::Animator>()->GetBool("holding"));
  // Held a long while, also paused (no physics step to set it right), at every
  // aim of the sweep, the ball keeps a sound heading.
  for (int i = 0; i < 40; ++i) {
    // Each round gives 0.05 s of running sweep and 0.5 s of pause, so 40 rounds sample 2 s of
    // aiming with 20 s of standing still in between.
    w->set_time_scale(1);
    seconds(0.05);
    w->set_time_scale(0);
    seconds(0.5);
    eng::Quat q = ball->transform().rotation();
    // A rotation about z has z * z + w * w = 1. If turning the ball each frame let the length
    // drift, the sum would move away from 1 and the heading would be spoilt.
    ASSERT_NEAR(q.z * q.z + q.w * q.w, 1, 1e-4) << "aim " << i;
  }
  w->set_time_scale(1);
  // An enemy where the sight stands now.
  eng::GameObject* sight = w->find_with_tag("aimer");
  // The sight's position is read when the clock runs again and the shot follows one frame later; a
  // longer wait would let the sweep carry the aim off the target.
  eng::Vec3 at = sight->transform().position();
  eng::GameObject& target = enemy({at.x, at.y - 0.3f, 0});
  w->frame();
  powers->Shoot();
  seconds(1);
  // 5000 - 1000 = 4000: exactly one hit, so a ball that struck twice would fail here.
  EXPECT_FLOAT_EQ(health(target).health, 4000);
  EXPECT_TRUE(ball->exploded());
}

TEST_F(PowersScene, TheDragonsFlameBurnsTheEnemiesBelowIt) {
  eng::GameObject& target = enemy({-6, -4.2f, 0});
  powers->InvokeDragon();
  bool burnt = false;
  // At most 20 s of frames, ending as soon as the flame takes hold. The burn is found as a Fired
  // component at or below the target's body.
  for (int i = 0; i < 60 * 20 && !burnt; ++i) {
    w->frame();
    burnt = target.find_child("body")->get_in_children<sl::Fired>() != nullptr;
  }
  EXPECT_TRUE(burnt);
  EXPECT_LT(health(target).health, 5000);
}

TEST_F(PowersScene, RainArrowsHitTheEnemiesUnderThem) {
  session.prefs().SetInt(sl::keys::kArrowRain, 1);
  eng::GameObject& foe = enemy({0, -4.2f, 0});
  w->find_first<sl::Camerashake>()->RainyDay();
  // Long enough for the whole shower, so the flag must be down again by the time it is checked.
  seconds(16);
  EXPECT_LT(health(foe).health, 5000);
  EXPECT_FALSE(w->find_first<sl::Camerashake>()->raining);
}

// The enemy tower's wall carries the enemy's health: rain arrows dropped on it each
// deal their damage. The player's wall carries the player's, and they pass it by.
TEST_F(PowersScene, RainArrowsDroppedOnTheEnemyTowerDamageIt) {
  auto* rain = w->find_first<sl::Camerashake>();
  auto* enemyTower = w->find_first<sl::Destroytower>();
  auto* playerTower = w->find_first<sl::Gtower>();
  ASSERT_TRUE(rain && enemyTower && playerTower);
  const float enemyStart = enemyTower->health, playerStart = playerTower->health;
  for (float x : {sl::kEnemyTowerX, sl::kPlayerTowerX})
    for (int i = 0; i < 10; ++i) w->instantiate(rain->arrow, {x - 0.5f + 0.1f * float(i), sl::kTowerBaseY + 3, 0}, rain->arrowRotation);
  seconds(1);
  EXPECT_FLOAT_EQ(enemyTower->health, enemyStart - 10 * sl::kRainArrowDamage);
  EXPECT_FLOAT_EQ(playerTower->health, playerStart);
}

TEST_F(PowersScene, TheEnemysBackupBringsTheAnnouncement) {
  auto* spice = w->find_first<sl::SpiceUp>();
  ASSERT_NE(spice, nullptr);
  std::vector<sl::BackUpAnnouncement*> found;
  w->find_all(found, true);
  // The search includes inactive objects because the announcement starts hidden; a search of
  // active ones alone would find nothing.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_FALSE(found[0]->object().active_self());
  spice->Spawner();
  seconds(1);
  EXPECT_TRUE(found[0]->object().active_self());
  // Shown at 1 s and gone by 9 s after the call, so the announcement has to hide itself.
  seconds(8);
  EXPECT_FALSE(found[0]->object().active_self());
}

// Once either tower is at 0 the battle is decided: every power and boost button is
// disabled, and a press that still reaches one takes no energy and no charge.
struct PowersAfterTheFall : PowersScene, ::testing::WithParamInterface<bool> {};

TEST_P(PowersAfterTheFall, NothingIsSoldOrSpent) {
  const bool enemyFalls = GetParam();
  const char* items[] = {"ArrowRain", "SwordLegion", "BowsLegion", "ShieldsLegion", "MixteLegion", "DoubleTime",
                         "DoubleResources"};
  for (const char* item : items) session.prefs().SetInt(item, 1);
  if (enemyFalls) w->find_first<sl::Destroytower>()->health = 0;
  else w->find_first<sl::Gtower>()->health = 0;
  seconds(1);
  std::vector<sl::PowerButtonLock*> locks;
  w->find_all(locks, true);
  ASSERT_EQ(locks.size(), 9u) << "dragon, fireball, rain, four legions, two boosts";
  for (sl::PowerButtonLock* lock : locks) {
    auto* button = lock->object().get<eng::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable) << lock->object().name();
    button->on_click();
  }
  seconds(0.5);
  EXPECT_EQ(session.prefs().GetInt("Energy"), 100);
  for (const char* item : items) EXPECT_EQ(session.prefs().GetInt(item), 1) << item;
  EXPECT_EQ(w->find_with_tag("Drag"), nullptr);
  EXPECT_EQ(w->find_with_tag("Fireball"), nullptr);
  EXPECT_FALSE(w->find_first<sl::Camerashake>()->raining);
  EXPECT_EQ(w->time_scale(), 1.0f) << "no boost, no shop panel";
}

INSTANTIATE_TEST_SUITE_P(PowersScene, PowersAfterTheFall, ::testing::Bool());

}  // namespace

namespace {

// The fireball is aimed in the fitted zoomed-out view, from either view: the sight
// stays in it through the whole sweep.
void AimAndWatchTheSight(eng::World& w, sl::Specialpowermanager& powers, bool closeView) {
  auto* zoom = w.find_first<sl::ZommInAndOut>();
  ASSERT_NE(zoom, nullptr);
  // Sets the view from which the power is called. Both starts must end in the same zoomed-out
  // view, which is checked once the ball is in the hand.
  if (closeView) zoom->ZoomIn();
  else zoom->ZoomOut();
  w.frame();
  powers.InvokeFireBall();
  sltest::Seconds(w, 1.2);
  auto* camera = w.find_first<eng::Camera>();
  eng::GameObject* sight = w.find_with_tag("aimer");
  ASSERT_TRUE(camera && sight);
  EXPECT_FALSE(zoom->zoommedIn);
  const eng::Vec3 centre = camera->transform().position();
  // The camera gives half its height in world units, and the width follows from the viewport's
  // shape: with an aspect of 2, a half height of 5 gives a half width of 10. Centre and size are
  // read once, so the camera is taken to be at rest during the sweep.
  const float half_h = camera->half_height, half_w = half_h * w.viewport().aspect();
  // 30 steps of 0.1 s follow the sight for 3 s, and the step number in the message shows where in
  // the sweep it left the view.
  for (int i = 0; i < 30; ++i) {
    sltest::Seconds(w, 0.1);
    eng::Vec3 at = sight->transform().position();
    ASSERT_LT(std::abs(at.x - centre.x), half_w) << "step " << i;
    ASSERT_LT(std::abs(at.y - centre.y), half_h) << "step " << i;
  }
}

TEST_F(PowersScene, AimedFromTheOpeningViewTheSightStaysInView) {
  AimAndWatchTheSight(*w, *powers, false);
}

TEST_F(PowersScene, AimedFromTheCloseViewTheSightStaysInView) {
  AimAndWatchTheSight(*w, *powers, true);
}

}  // namespace

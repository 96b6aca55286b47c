/*
 * Checks the dragon's flight along its waypoints and the flame that burns enemies beneath it. The
 * flight tests run the world until the dragon has looped and removed itself. The flame tests call
 * the trigger handlers directly with an enemy's body, then let time pass and look at the flame,
 * the burning effect and the enemy's health. Burn damage comes from the stored dragon level, so
 * tests set that before lighting a burn.
 */
#include <vector>

#include "platform/animation/animator.h"
#include "powers/dragon.h"
#include "powers/firing.h"
#include "powers_fixture.h"

namespace {

struct DragonFlight : sltest::PowersWorld {
  eng::GameObject& dragonObject = w.create("dragon");
  sl::Dragon& dragon = dragonObject.add<sl::Dragon>();
  // Taken while the dragon stands, because it removes itself at the end and the references above
  // are then no longer valid.
  eng::ObjectHandle dragonHandle = dragonObject.handle();
  std::vector<eng::GameObject*> points;

  DragonFlight() {
    dragonObject.set_tag("Drag");
    dragonObject.add<eng::Animator>();
    // Three waypoints 1 unit apart: 0.5 s each at speed 2.
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& p = w.create("waypoint");
      p.transform().set_local_position({float(i), 0, 0});
      points.push_back(&p);
      dragon.waypoints.push_back(p.handle());
    }
    dragon.moveSpeed = 2;
  }
};

TEST_F(DragonFlight, FliesItsRouteLoopsAllowedTimesThenLeaves) {
  dragon.loopsAllowed = 2;
  int passesThroughLast = 0;
  bool wasAtLast = false;
  int frame = 0;
  for (; frame < 2000 && !gone(dragonHandle); ++frame) {
    w.frame();
    // Must come before the index is read: the dragon may have gone during this very frame.
    if (gone(dragonHandle)) break;
    // 3 is one past the last waypoint. It can hold for several frames, so a pass is counted only
    // when it begins.
    bool atLast = dragon.waypointIndex == 3;
    if (atLast && !wasAtLast) ++passesThroughLast;
    wasAtLast = atLast;
  }
  EXPECT_TRUE(gone(dragonHandle));
  EXPECT_EQ(passesThroughLast, 2);
  EXPECT_LT(frame, 2000);
}

TEST_F(DragonFlight, NoLoopsAllowedLeavesAtOnce) {
  dragon.loopsAllowed = 0;
  start();
  EXPECT_TRUE(gone(dragonHandle));
}

TEST_F(DragonFlight, SlowingAtVerticalWaypointsNeverStopsIt) {
  // Enough loops that the dragon is still there to be read after 600 frames.
  dragon.loopsAllowed = 50;
  // Every waypoint reached reads as "vertical" and slows the dragon.
  dragon.minV = -1;
  dragon.moveSpeed = 0.6f;
  start();
  for (int i = 0; i < 600; ++i) w.frame();
  EXPECT_GE(dragon.moveSpeed, sl::Dragon::kMinSpeed);
  EXPECT_TRUE(dragonObject.get<eng::Animator>()->GetBool("vertical"));
  // A dragon slowed to a stop would never complete a loop.
  EXPECT_GT(dragon.currentLoops, 0);
}

struct Flame : sltest::PowersWorld {
  eng::GameObject& dragonObject = w.create("dragon");
  eng::Animator& anim = dragonObject.add<eng::Animator>();
  eng::GameObject& mouth = w.create("mouth", &dragonObject);
  sl::Firing& firing = mouth.add<sl::Firing>();
  eng::GameObject& fire = w.create("flame", &dragonObject);

  Flame() {
    dragonObject.set_tag("Drag");
    // At y -1 the dragon is between the test enemies: those at 0 are above it, those at -4 below.
    dragonObject.transform().set_local_position({0, -1, 0});
    fire.set_tag("Fire");
    fire.SetActive(false);
    firing.Fire = fire.handle();
    // Run last, so the flame's handle is already set when the components wake.
    start();
  }
};

TEST_F(Flame, LightsForEnemiesBelowAndGoesOut35sAfterOneLeaves) {
  eng::GameObject& above = enemyUnit({0, 0, 0});
  firing.OnTriggerEnter(bodyOf(above));
  EXPECT_FALSE(fire.active_self());
  eng::GameObject& below = enemyUnit({0, -4, 0});
  firing.OnTriggerEnter(bodyOf(below));
  EXPECT_TRUE(fire.active_self());
  EXPECT_TRUE(anim.GetBool("Firing"));
  firing.OnTriggerExit(bodyOf(below));
  // Together 3.6 seconds: the flame goes out 3.5 after the enemy leaves, so it is still lit at
  // 3.4.
  seconds(3.4f);
  EXPECT_TRUE(fire.active_self());
  seconds(0.2f);
  EXPECT_FALSE(fire.active_self());
  EXPECT_FALSE(anim.GetBool("Firing"));
}

TEST_F(Flame, AnEnemyLeavingUnburntCatchesFire) {
  eng::GameObject& enemy = enemyUnit({0, -4, 0});
  firing.OnTriggerEnter(bodyOf(enemy));
  firing.OnTriggerExit(bodyOf(enemy));
  EXPECT_TRUE(burnOf(enemy).active_self());
}

TEST_F(Flame, AnEnemyRemovedInsideCountsAsLeft) {
  eng::GameObject& enemy = enemyUnit({0, -4, 0});
  firing.OnTriggerEnter(bodyOf(enemy));
  // No exit call follows, so the mouth has to notice for itself that the enemy has gone.
  w.destroy(enemy);
  seconds(3.6f);
  EXPECT_FALSE(fire.active_self());
}

TEST_F(Flame, BurnHitsAtOnceThenPerSecondForTwoSeconds) {
  prefs.SetInt("dragonLevel", 2);  // dag = 9
  // Level 4 would hit for 15. The first hit of 9 shows that the plain level is used even in this
  // mode.
  prefs.SetInt("dragonLevelinsane", 4);
  prefs.SetString(sl::keys::kGameMode, "insane");
  eng::GameObject& enemy = enemyUnit({0, -4, 0}, 1000);
  burnOf(enemy).SetActive(true);
  EXPECT_FLOAT_EQ(healthOf(enemy), 991);
  seconds(1.9f);
  EXPECT_TRUE(burnOf(enemy).active_self());
  seconds(0.2f);
  EXPECT_FALSE(burnOf(enemy).active_self());
  // 9 at once and 9 a second for two seconds make 27. The second burn adds just the 18.
  EXPECT_NEAR(healthOf(enemy), 1000 - 9 - 18, 0.5f);
  // A second burn: no hit at once.
  burnOf(enemy).SetActive(true);
  EXPECT_NEAR(healthOf(enemy), 1000 - 27, 0.5f);
  seconds(2.2f);
  EXPECT_NEAR(healthOf(enemy), 1000 - 27 - 18, 0.5f);
}

// A damaged stored level burns as the nearest dragon there is: never a heal, never
// past the top level.
TEST_F(Flame, TheBurnFollowsTheDragonLevelWithinItsRange) {
  struct Case {
    int32_t level;
    float firstHit;
  } cases[] = {{-10, 3}, {0, 3}, {4, 15}, {5, 15}, {2147483647, 15}};
  // The hits fit 3 x (level + 1), so without limits -10 would give -27, a heal, and 5 would give
  // 18.
  for (const Case& c : cases) {
    prefs.SetInt("dragonLevel", c.level);
    // A fresh enemy for each case, since the hit at once comes with the first burn alone.
    eng::GameObject& enemy = enemyUnit({0, -4, 0}, 5000);
    burnOf(enemy).SetActive(true);
    EXPECT_FLOAT_EQ(healthOf(enemy), 5000 - c.firstHit) << c.level;
  }
}

TEST_F(Flame, TheFlameLightsTheBurnThroughTheHealthComponent) {
  eng::GameObject& enemy = enemyUnit({0, -4, 0});
  // The mouth takes no part here: the enemy's own component meets the flame and lights the burn
  // through its fire handle.
  bodyOf(enemy).get<sl::defender>()->OnTriggerEnter(fire);
  EXPECT_TRUE(burnOf(enemy).active_self());
}

}  // namespace

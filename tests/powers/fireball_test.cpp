/*
 * Takes a fireball through rest in the hand, launch, hit or miss, and removal, then checks the
 * sweep of the target it is aimed at. Throw builds the scene from tagged objects and handles and
 * calls start() last, so its tests begin with a ball that has already run one frame. Contacts are
 * delivered by calling OnTriggerEnter directly, so no body has to travel to its enemy. Sweep
 * leaves start() to its test, because the speed table is checked before anything moves.
 */
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "powers/aimingbow.h"
#include "powers/explode.h"
#include "powers/fireball.h"
#include "powers/helpaiming.h"
#include "powers_fixture.h"

namespace {

struct Throw : sltest::PowersWorld {
  eng::GameObject& hero = w.create("hero");
  eng::Animator& heroAnim = hero.add<eng::Animator>();
  eng::GameObject& canvas = w.create("shooting panel");
  eng::GameObject& aimer = w.create("aim target");
  eng::GameObject& ball = w.create("ball");
  eng::RigidBody& body = ball.add<eng::RigidBody>(eng::BodyType::Dynamic);
  sl::Fireball& fireball = ball.add<sl::Fireball>();
  // Taken while the ball stands: once it has been destroyed, only a handle can still be asked
  // whether it is there.
  eng::ObjectHandle ballHandle = ball.handle();
  eng::GameObject& arrow = w.create("aiming arrow", &ball);
  eng::Sprite& arrowPicture = arrow.add<eng::Sprite>("effects/arrow.svg", eng::Vec2{1, 0.25f});
  eng::GameObject& blast = w.create("explosion", &ball);

  Throw() {
    hero.set_tag("avatar");
    canvas.set_tag("shootCanvas");
    aimer.set_tag("aimer");
    aimer.transform().set_local_position({5, -4.4f, 0});
    ball.set_tag("Fireball");
    ball.add<eng::Sprite>("effects/fireball.svg", eng::Vec2{0.6f, 0.4f});
    body.set_gravity_scale(0);
    ball.transform().set_local_position({sl::Fireball::kRestX, sl::Fireball::kRestY, 0});
    arrow.add<sl::Aimingbow>();
    blast.add<sl::Explode>();
    // Hidden until a hit, so that finding it active later proves the contact switched it on.
    blast.SetActive(false);
    fireball.aimerController = arrow.handle();
    fireball.explosion = blast.handle();
    start();
  }
  void press(eng::Key k) {
    // The key goes in before the frame, so that this frame's updates see it.
    w.input().keys_down.push_back(k);
    w.frame();
  }
};

TEST_F(Throw, RestingInTheHandShowsTheArrowAndHolds) {
  frames(1);
  EXPECT_TRUE(heroAnim.GetBool("holding"));
  EXPECT_TRUE(arrowPicture.visible);
  // The smallest possible float step away from the rest height already hides the arrow, so code
  // placing the ball at rest must set exactly kRestY.
  ball.transform().set_local_y(std::nextafter(sl::Fireball::kRestY, 0.0f));
  frames(1);
  EXPECT_FALSE(arrowPicture.visible);
  ball.transform().set_local_position({-5.5f, -3, 0});
  frames(1);
  EXPECT_TRUE(heroAnim.GetBool("gathering"));
}

TEST_F(Throw, FliesAlongTheArrowAndIsThrownOnce) {
  frames(1);
  fireball.ShootFire();
  EXPECT_TRUE(w.log_contains("shoot"));
  EXPECT_FALSE(canvas.active_self());
  EXPECT_FALSE(arrow.active_self());
  EXPECT_TRUE(heroAnim.GetBool("shot"));
  frames(1);
  eng::Vec2 v = body.velocity();
  EXPECT_NEAR(v.length(), 40, 0.01f);
  eng::Vec2 towards = eng::Vec2{5, -4.4f} - eng::Vec2{sl::Fireball::kRestX, sl::Fireball::kRestY};
  // The cross product of two vectors is zero when they are parallel. It grows with both lengths,
  // so 0.5 limits that product and is not an angle.
  EXPECT_NEAR(v.x * towards.y - v.y * towards.x, 0, 0.5f);  // along the aim
  // A second throw by button or key changes nothing.
  body.set_velocity({0, 0});
  // With the velocity cleared first, a repeated launch would show up as movement instead of being
  // hidden by the first one.
  fireball.ShootFire();
  press(eng::Key::Space);
  EXPECT_EQ(body.velocity(), (eng::Vec2{0, 0}));
}

TEST_F(Throw, AMissGoesAfterSixSecondsOfRealTimeAlsoWhilePaused) {
  press(eng::Key::Space);
  EXPECT_TRUE(canvas.active_self());  // the key keeps the panel
  w.set_time_scale(0);
  // 5.9 s and then 6.1 s bracket the six-second limit. With the time scale at 0, a timer running
  // on scaled time would never get there.
  seconds(5.9f);
  EXPECT_FALSE(gone(ballHandle));
  seconds(0.2f);
  EXPECT_TRUE(gone(ballHandle));
}

TEST_F(Throw, EveryEnemyEnteringTheExplodedBallTakesTheHit) {
  fireball.ShootFire();
  eng::GameObject& first = enemyUnit({0, -4, 0}, 1500);
  eng::GameObject& second = enemyUnit({0.2f, -4, 0}, 1500);
  fireball.OnTriggerEnter(bodyOf(first));
  EXPECT_TRUE(blast.active_self());
  EXPECT_EQ(body.velocity(), (eng::Vec2{0, 0}));
  EXPECT_FALSE(ball.get<eng::Sprite>()->visible);
  // The second enemy arrives a second after the blast began and still loses the full 1000 (1500 to
  // 500), so the hit is not limited to the first contact.
  seconds(1);
  fireball.OnTriggerEnter(bodyOf(second));
  EXPECT_FLOAT_EQ(healthOf(first), 500);
  EXPECT_FLOAT_EQ(healthOf(second), 500);
  // Exploded: the key does not send it off again.
  press(eng::Key::Space);
  EXPECT_EQ(body.velocity(), (eng::Vec2{0, 0}));
  // About 2.1 s after the first contact the exploded ball has removed itself, well before the six
  // seconds of a miss.
  seconds(1.1f);
  EXPECT_TRUE(gone(ballHandle));
}

// The same enemy is hit twice for 1000 each, 5000 down to 3000. The second contact comes after the
// explosion object is destroyed: damage must not depend on it, and its handle must stay null.
TEST_F(Throw, AGoneExplosionStaysGone) {
  fireball.ShootFire();
  eng::GameObject& enemy = enemyUnit({0, -4, 0}, 5000);
  fireball.OnTriggerEnter(bodyOf(enemy));
  frames(1);
  blast.get<sl::Explode>()->Destroy();
  frames(1);
  fireball.OnTriggerEnter(bodyOf(enemy));
  EXPECT_FLOAT_EQ(healthOf(enemy), 3000);
  EXPECT_EQ(w.get(fireball.explosion), nullptr);
}

// The target starts at x = 5, midway between ends at 0 and 10, which makes the distance to either
// turn known.
struct Sweep : sltest::PowersWorld {
  eng::GameObject& target = w.create("aim target");
  sl::Helpaiming& aim = target.add<sl::Helpaiming>();
  Sweep() {
    target.set_tag("aimer");
    for (float x : {0.0f, 10.0f}) {
      eng::GameObject& end = w.create("end");
      end.transform().set_local_position({x, -4, 0});
      aim.waypoints.push_back(end.handle());
    }
    target.transform().set_local_position({5, -4, 0});
    aim.aimSpeed = 12;
  }
};

TEST_F(Sweep, HeroLevelsSlowTheSweepAndItTurnsAtTheEnds) {
  struct Case {
    int level;
    float speed;
  };
  // The results fit 12 - 2 * level with the level held to 0..4: level 2 gives 8, level 7 stops at
  // 4 and level -3 counts as 0.
  for (Case c : {Case{0, 12}, Case{2, 8}, Case{4, 4}, Case{7, 4}, Case{-3, 12}}) {
    prefs.SetInt("avatarLevel", c.level);
    EXPECT_FLOAT_EQ(aim.SweepSpeed(), c.speed) << "level " << c.level;
  }
  prefs.SetInt("avatarLevel", 4);
  start();
  seconds(1);
  EXPECT_NEAR(target.transform().position().x, 5 - 4, 0.1f);
  // At speed 4 the target has gone from 5 to about 1 in the first second. The last unit takes 0.25
  // s, so 0.3 s is enough to reach the end and switch to waypoint 1.
  seconds(0.3f);  // reaches 0, turns
  EXPECT_EQ(aim.wayPointIndexe, 1);
  // The bound is exclusive. At a base of 12 the top level takes 8 off, and a base of exactly 8 is
  // refused.
  EXPECT_FALSE(sl::ValidAimSpeed(8));
  EXPECT_TRUE(sl::ValidAimSpeed(8.5f));
}

}  // namespace

/*
 * Follows single arrows from launch to hit, sticking or removal. The fixture's spec gives launch
 * speed 9 and damage 25; tests fire along a chosen angle, step frames, and then compare health or
 * look up the arrow's handle, because the arrow object may be gone by then.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "units/barrow.h"
#include "units/garrow.h"
#include "units_fixture.h"

namespace {

using sl::Side;

struct Arrows : sltest::UnitsWorld {
  sl::ArrowFlightSpec flat{9, 0.6f, 0.5f, 25};
};

TEST_F(Arrows, AHitDealsItsDamageOnceToOneBodyOnly) {
  eng::GameObject& a = dummy(2, -4.5f, 100);
  eng::GameObject& b = dummy(2, -4.5f, 100);  // the same spot: both touched in one step
  eng::ObjectHandle shot = arrow(Side::Player, {0, -4.2f, 0}, 0, flat).handle();
  seconds(1);
  // Which of the two is struck is left open, so the healths are summed: 200 - 25 = 175, where a
  // double hit would leave 150.
  EXPECT_FLOAT_EQ(enemyHealth(a) + enemyHealth(b), 175);
  EXPECT_FALSE(alive(shot));
}

TEST_F(Arrows, AFastArrowNeverPassesABodyBetweenTwoSteps) {
  eng::GameObject& foe = dummy(3, -4.5f, 100);
  arrow(Side::Player, {0, -4.2f, 0}, 0, {90, 0.6f, 0.5f, 25});  // 1.5 a step, the body is 0.45 wide
  seconds(0.5f);
  EXPECT_FLOAT_EQ(enemyHealth(foe), 75);
}

TEST_F(Arrows, OnlyTheOtherSidesBodiesAreHit) {
  eng::GameObject& own = place(Side::Enemy, sl::UnitKind::Bowman, 2, -4.5f);
  for (const auto& c : own.components())
    if (auto* bh = dynamic_cast<eng::Behaviour*>(c.get())) bh->enabled = false;
  arrow(Side::Enemy, {0, -4.2f, 0}, 0, flat);
  seconds(1);
  EXPECT_EQ(enemyHealth(own), 100);
}

TEST_F(Arrows, AMissSticksDoesNoHarmAndGoesHalfASecondLater) {
  eng::GameObject& shot = arrow(Side::Enemy, {0, -4.0f, 0}, 174, flat);
  eng::ObjectHandle h = shot.handle();
  auto* flight = shot.get<sl::Barrow>();
  int frames_to_stick = 0;
  // The handle is tested first because `shot` dangles once the arrow is removed; the cap of 120
  // frames, two seconds, ends the loop if it never sticks.
  while (alive(h) && shot.get<eng::RigidBody>()->type() == eng::BodyType::Dynamic && frames_to_stick < 120) {
    w.frame();
    ++frames_to_stick;
  }
  ASSERT_TRUE(alive(h));
  EXPECT_LE(shot.transform().position().y, flight->initial - flight->freezY);
  EXPECT_LT(shot.transform().position().x, -5.0f);  // it carried beyond a bowman's range
  EXPECT_NEAR(shot.transform().rotation().euler_z(), -140, 1e-3f);
  EXPECT_TRUE(shot.find_child("stuck")->active_self());
  // Paused, it stays; in game time it goes after 0.5 s.
  w.set_time_scale(0);
  frames(60);
  EXPECT_TRUE(alive(h));
  w.set_time_scale(1);
  // Half a second is 30 frames: after 29 the arrow must still be there, after 31 it must be gone,
  // which leaves a frame for rounding.
  frames(29);
  EXPECT_TRUE(alive(h));
  frames(2);
  EXPECT_FALSE(alive(h));
}

TEST_F(Arrows, LaunchSpeedVariesWithinHalfAUnit) {
  for (int i = 0; i < 20; ++i) {
    eng::GameObject& shot = arrow(Side::Player, {0, 0, 0}, 0, flat);
    w.frame();
    float v = shot.get<eng::RigidBody>()->velocity().x;
    EXPECT_GE(v, 8.5f);
    EXPECT_LE(v, 9.5f);
    w.destroy(shot);
  }
}

TEST_F(Arrows, AnArrowThatClimbsOrLeavesTheFieldIsRemoved) {
  eng::ObjectHandle up = arrow(Side::Player, {0, 0, 0}, 90, {9, 0.6f, 0.5f, 25}).handle();
  // At about 9 a second this arrow gets from 38 to roughly 42 within the half second, past the
  // field's edge.
  eng::ObjectHandle away = arrow(Side::Player, {38, 0, 0}, 0, {9, 100, 0, 25}).handle();
  seconds(0.5f);
  EXPECT_FALSE(alive(up));
  EXPECT_FALSE(alive(away));
}

}  // namespace

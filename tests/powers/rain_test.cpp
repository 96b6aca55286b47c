/*
 * Checks the arrow rain, which shares one component with the camera shake, and then the single
 * arrows it drops. Rain installs a template that counts its arrows; the tests start rains through
 * RainyDay and step the clock to just before and just after each expected end. Because rain and
 * shake live in the same Camerashake, several tests overlap them or run two rains together.
 * RainArrowHit builds one arrow by hand and either calls its contact method or lets it fall.
 */
#include "powers/rain_arrow.h"
#include "powers_fixture.h"

namespace {

struct Rain : sltest::PowersWorld {
  eng::GameObject& gemsPanel = shopPanel("Gems");
  sl::Camerashake& rain = cam.add<sl::Camerashake>();
  int arrowsMade = 0;

  Rain() {
    rain.arrow = [this](eng::World& world) -> eng::GameObject& {
      ++arrowsMade;
      eng::GameObject& a = world.create("rain arrow");
      // Without gravity, nothing is added to the arrow's own speed.
      a.add<eng::RigidBody>(eng::BodyType::Dynamic).set_gravity_scale(0);
      auto& r = a.add<sl::RainArrow>();
      r.arrowSpeed = 10;
      r.dammage = 40;
      return a;
    };
    // A turn of -90 degrees about z points the x axis straight down.
    rain.arrowRotation = eng::Quat::from_euler_z(-90);
    start();
  }
};

TEST_F(Rain, SpendsAChargeAndRainsFor15sOfRealTime) {
  prefs.SetInt(sl::keys::kArrowRain, 1);
  rain.RainyDay();
  EXPECT_EQ(prefs.GetInt(sl::keys::kArrowRain), 0);
  EXPECT_TRUE(rain.raining);
  // Paused, it rains on and the 15 s keep running.
  w.set_time_scale(0);
  seconds(14.9f);
  EXPECT_TRUE(rain.raining);
  // One arrow every 0.05 s makes 298 in 14.9 s. The margin of 2 allows for where frames fall
  // against that interval.
  EXPECT_NEAR(arrowsMade, 14.9 / 0.05, 2);
  seconds(0.2f);
  EXPECT_FALSE(rain.raining);
  // Remembered after the end, because a cleared flag alone would not prove that the arrows have
  // stopped.
  int made = arrowsMade;
  seconds(1);
  EXPECT_EQ(arrowsMade, made);
  // No charge left: the gem shop over a paused battle, nothing spent.
  w.set_time_scale(1);
  rain.RainyDay();
  EXPECT_TRUE(canvasOpen(gemsPanel));
  EXPECT_EQ(w.time_scale(), 0.0f);
  EXPECT_EQ(prefs.GetInt(sl::keys::kArrowRain), 0);
}

TEST_F(Rain, ASecondRainGetsItsOwnFull15s) {
  prefs.SetInt(sl::keys::kArrowRain, 2);
  rain.RainyDay();
  seconds(10);
  rain.RainyDay();
  EXPECT_EQ(rain.rains_running(), 2);
  // The first rain ends at 15 s and the second, begun at 10 s, at 25 s. The checks fall at 15.1,
  // 24.9 and 25.1 s. The flag may drop only when the last rain ends, so one rain's end must not
  // clear it for the other.
  seconds(5.1f);
  EXPECT_TRUE(rain.raining);
  EXPECT_EQ(rain.rains_running(), 1);
  seconds(9.8f);
  EXPECT_TRUE(rain.raining);
  seconds(0.2f);
  EXPECT_FALSE(rain.raining);
}

TEST_F(Rain, RainAndShakeLeaveEachOtherRunning) {
  prefs.SetInt(sl::keys::kArrowRain, 1);
  rain.RainyDay();
  frames(3);
  // A tower at 0 raises the shake flag mid rain.
  rain.shake = true;
  frames(3);
  EXPECT_TRUE(rain.shaking());
  int made = arrowsMade;
  // A second outlasts the shake although the flag is still up: one raising gives one shake. Arrows
  // must keep coming meanwhile, and the camera must return exactly to where it stood.
  seconds(1);
  EXPECT_GT(arrowsMade, made);
  EXPECT_FALSE(rain.shaking());
  EXPECT_EQ(cam.transform().position(), (eng::Vec3{-9.5f, -3.9f, -10}));
  // The rain's end in the middle of a new shake leaves the shake to finish.
  rain.shake = false;
  // The flag has to be seen lowered for a frame before raising it can start another shake.
  frames(1);
  // Brings the rain to about 14.9 s. The new shake then starts just before the end at 15 s, and
  // the next 0.2 s step crosses that end with the shake still running.
  seconds(13.8f);
  rain.shake = true;
  frames(1);
  seconds(0.2f);
  EXPECT_FALSE(rain.raining);
  EXPECT_TRUE(rain.shaking());
  seconds(0.4f);
  EXPECT_FALSE(rain.shaking());
  EXPECT_EQ(cam.transform().position(), (eng::Vec3{-9.5f, -3.9f, -10}));
}

TEST_F(Rain, ArrowsFallAtRandomPlacesAndStopInTheBand) {
  prefs.SetInt(sl::keys::kArrowRain, 1);
  rain.RainyDay();
  // Both start outside the rain's range on the far side, so the first sample replaces them.
  float lowX = 100, highX = -100;
  for (int i = 0; i < 600; ++i) {
    w.frame();
    lowX = std::min(lowX, rain.InstanceX);
    highX = std::max(highX, rain.InstanceX);
  }
  EXPECT_GE(lowX, sl::Camerashake::kRainLeft);
  EXPECT_LE(highX, sl::Camerashake::kRainRight);
  // Staying within the limits would also hold for a fixed place; the wide spread shows that the
  // places vary.
  EXPECT_GT(highX - lowX, 9);
  std::vector<sl::RainArrow*> arrows;
  w.find_all(arrows);
  ASSERT_FALSE(arrows.empty());
  for (sl::RainArrow* a : arrows) {
    if (!a->started()) continue;  // made this frame
    EXPECT_GE(a->stopY, sl::RainArrow::kStopLow);
    EXPECT_LE(a->stopY, sl::RainArrow::kStopHigh);
    if (a->stuck()) {
      // An arrow moves in whole frame steps and can pass stopY before it is seen to stick, so it
      // may rest slightly lower.
      EXPECT_LE(a->object().transform().position().y, a->stopY);
    }
  }
}

struct RainArrowHit : sltest::PowersWorld {
  eng::GameObject& arrow = w.create("rain arrow");
  sl::RainArrow& rainArrow = arrow.add<sl::RainArrow>();
  eng::ObjectHandle arrowHandle = arrow.handle();
  RainArrowHit() {
    arrow.add<eng::RigidBody>(eng::BodyType::Dynamic).set_gravity_scale(0);
    arrow.transform().set_local_position({0, 4, 0});
    arrow.transform().local_rotation = eng::Quat::from_euler_z(-90);
    rainArrow.arrowSpeed = 12;
    rainArrow.dammage = 40;
    start();
  }
};

TEST_F(RainArrowHit, OneHitOnAnEnemyNoneOnThePlayersSide) {
  eng::GameObject& ally = unit<sl::gdefender>("Swordman");
  // Touching the player's own unit neither hurts it nor uses the arrow up, so the arrow is still
  // there for the enemies below.
  rainArrow.OnTriggerEnter(bodyOf(ally));
  EXPECT_FALSE(arrow.destroyed());
  EXPECT_FLOAT_EQ(bodyOf(ally).get<sl::gdefender>()->health, 100);
  eng::GameObject& a = enemyUnit({0, -4, 0});
  eng::GameObject& b = enemyUnit({0, -4, 0});
  // Two contacts begun in one step.
  rainArrow.OnTriggerEnter(bodyOf(a));
  // The arrow is already marked destroyed, but the object exists until the frame ends and can
  // still receive this contact. It must ignore it: the first enemy drops from 100 to 60, the
  // second keeps 100.
  rainArrow.OnTriggerEnter(bodyOf(b));
  EXPECT_FLOAT_EQ(healthOf(a), 60);
  EXPECT_FLOAT_EQ(healthOf(b), 100);
  EXPECT_TRUE(arrow.destroyed());
}

TEST_F(RainArrowHit, GrowsAsItFallsThenSticksAndGoes) {
  // Measured near the top of the fall, where the factor is small. The tolerance covers the frame
  // already run by start().
  float k0 = rainArrow.ChangeScalOnPosition();
  EXPECT_NEAR(k0, 0.047f, 0.001f);
  // The limit of 300 frames makes an arrow that never sticks fail the assertion below instead of
  // hanging the test.
  int frame = 0;
  while (!rainArrow.stuck() && frame++ < 300) w.frame();
  ASSERT_TRUE(rainArrow.stuck());
  EXPECT_GT(arrow.transform().local_scale.x, 0.035f * 0.7f);
  // A stuck arrow stays for about half a second: it is still there after 0.45 s and gone by 0.55
  // s.
  seconds(0.45f);
  EXPECT_FALSE(gone(arrowHandle));
  seconds(0.1f);
  EXPECT_TRUE(gone(arrowHandle));
}

}  // namespace

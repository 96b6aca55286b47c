/*
 * Exercises the moving scenery around a battle: two fleets that close in on each other, flocks of
 * birds and their spawner, followers of Bezier routes, and a scrolling background. Each test
 * builds its objects in a fresh world, lets simulated time pass through frame() or seconds(), and
 * then reads positions, sprite art or texture offsets. Birds are made by a factory function given
 * to the spawner, so a test decides which components they carry. Setting the time scale to 0
 * separates what runs in real time from what runs in game time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tags.h"
#include "camera/background_scroller.h"
#include "camera/bad_boat.h"
#include "camera/bezier_follow.h"
#include "camera/birds.h"
#include "camera/environement_manager.h"
#include "camera/good_boat.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "support/world_steps.h"

namespace {

using namespace sl;

struct Scenery : ::testing::Test {
  eng::World w;
  Scenery() { w.echo_log = false; }
  void seconds(double s) { sltest::Seconds(w, s); }
  // Puts down a boat of the given fleet component under the given tag; it is to stop 2 units from
  // its opponent.
  template <class Fleet>
  eng::GameObject& boat(std::string_view tag, float x, float y) {
    eng::GameObject& o = w.create(std::string(tag));
    o.set_tag(std::string(tag));
    o.transform().set_position({x, y, 0});
    o.add<Fleet>().distance = 2;
    return o;
  }
};

TEST_F(Scenery, FleetsSailTogetherAndStopForGoodAtTheirDistance) {
  eng::GameObject& good = boat<GoodBoat>(tags::kGoodBoat, -10, 0);
  eng::GameObject& bad = boat<BadBoat>(tags::kBadBoat, 10, 0);
  seconds(1);
  // Each boat sails 0.6 units a second, so the gap of 20 shrinks by about 1.2 a second and reaches
  // 2 after some 15 s; the 30 s below leave ample room.
  EXPECT_NEAR(good.transform().position().x, -10 + 0.6f, 0.02f);
  EXPECT_NEAR(bad.transform().position().x, 10 - 0.6f, 0.02f);
  seconds(30);
  const float gap = eng::distance(good.transform().position(), bad.transform().position());
  // Movement comes in frame-sized steps, so the final gap is only near 2, not exactly 2.
  EXPECT_LT(gap, 2.05f);
  EXPECT_GT(gap, 1.8f);
  const eng::Vec3 held = good.transform().position();
  const float heading = good.transform().rotation().euler_z();
  seconds(5);
  // Compared exactly, not within a tolerance: a stopped boat must not creep or jitter.
  EXPECT_EQ(good.transform().position(), held);
  EXPECT_FLOAT_EQ(good.transform().rotation().euler_z(), heading) << "a stopped boat keeps its heading";
}

TEST_F(Scenery, ABoatWithNoOpponentStaysPut) {
  eng::GameObject& lone = boat<GoodBoat>(tags::kGoodBoat, 3, 1);
  boat<GoodBoat>(tags::kGoodBoat, 6, 1);  // its own fleet is no target
  seconds(2);
  EXPECT_EQ(lone.transform().position(), (eng::Vec3{3, 1, 0}));
}

TEST_F(Scenery, AFlockComesInPairsOneUnitApart) {
  eng::GameObject& spawner = w.create("spawner");
  spawner.transform().set_position({15, 7, 0});
  auto& m = spawner.add<EnvironementManager>();
  m.birds = [](eng::World& world) -> eng::GameObject& {
    eng::GameObject& b = world.create("bird");
    b.add<Birds>();
    return b;
  };
  w.frame();
  // Set after the frame and followed directly by Bird(), so no number drawn during a frame can
  // replace them.
  m.numberOfBirds = 5;
  m.ySpawn = 1;
  m.Bird();
  std::vector<Birds*> flock;
  w.find_all(flock);
  std::vector<float> heights;
  for (Birds* b : flock) heights.push_back(b->transform().position().y);
  // From ySpawn 1, birds 1 and 2 fly at 1, birds 3 and 4 at 2, and the odd fifth alone at 3. The
  // comparison also depends on the order in which the birds are found.
  EXPECT_EQ(heights, (std::vector<float>{1, 1, 2, 2, 3}));
  // Every draw stays in its range.
  for (int i = 0; i < 200; ++i) {
    w.frame();
    ASSERT_GE(m.numberOfBirds, 1);
    ASSERT_LE(m.numberOfBirds, 7);
    ASSERT_LE(m.secondsToSpawn, 29);
    ASSERT_LE(m.ySpawn, 2);
    ASSERT_LE(m.secondsToReapeat, 14);
  }
}

// Flocks come in real time but fly in game time: a battle left on its end panel
// for long must not gather flock after flock that never leaves.
TEST_F(Scenery, NoFlockGathersWhileTheGameStandsStill) {
  eng::GameObject& spawner = w.create("spawner");
  spawner.transform().set_position({15, 0, 0});
  spawner.add<EnvironementManager>().birds = [](eng::World& world) -> eng::GameObject& {
    eng::GameObject& b = world.create("bird");
    b.add<Birds>();
    return b;
  };
  auto birds = [this] {
    std::vector<Birds*> all;
    w.find_all(all);
    return all.size();
  };
  w.set_time_scale(0);
  // Ten minutes of real time with the game stopped: the spawner must hold back altogether, not
  // just spawn fewer birds.
  seconds(600);
  EXPECT_EQ(birds(), 0u);
  w.set_time_scale(1);
  size_t most = 0;
  for (int s = 0; s < 120; ++s) {
    seconds(1);
    // Keeps the peak of the samples, because birds also leave during these two minutes and the
    // last count alone could be 0.
    most = std::max(most, birds());
  }
  EXPECT_GT(most, 0u) << "flocks come again once the game runs";
}

TEST_F(Scenery, ABirdPastTheLeftEdgeGoesInItsFirstFrame) {
  eng::GameObject& bird = w.create("bird");
  bird.transform().set_position({-21, 2, 0});
  bird.add<Birds>();
  // The bird is destroyed in the frame below, so the reference must not be used after it; a handle
  // can still be looked up and then gives null.
  const eng::ObjectHandle h = bird.handle();
  w.frame();
  EXPECT_EQ(w.get(h), nullptr);
}

// Every bird of a flock beats its wings through the poses in turn, at its own point
// of the beat; a paused game holds them; and none of it draws on the world's dice.
TEST_F(Scenery, BirdsBeatTheirWingsEachInItsOwnTime) {
  // The order matters: a pose is identified below by its index in this list, and each step must
  // lead to the next index, with 3 going back to 0.
  const std::vector<std::string> poses = {"up.svg", "falling.svg", "down.svg", "rising.svg"};
  eng::GameObject& spawner = w.create("spawner");
  spawner.transform().set_position({15, 0, 0});
  auto& m = spawner.add<EnvironementManager>();
  m.birds = [&poses](eng::World& world) -> eng::GameObject& {
    eng::GameObject& b = world.create("bird");
    b.add<eng::Sprite>("up.svg", eng::Vec2{4, 2});
    auto& flight = b.add<Birds>();
    flight.wingPoses = poses;
    flight.beatsPerSecond = 3;
    return b;
  };
  w.frame();
  // A copy of the generator, taken before the flock exists. At the end both give one number, which
  // agrees only if the world's own generator was not used in between.
  eng::Random untouched = w.random();
  m.numberOfBirds = 7;
  m.Bird();
  w.frame();
  std::vector<Birds*> flock;
  w.find_all(flock);
  ASSERT_EQ(flock.size(), 7u);
  // Gives the index of the bird's present art, or poses.size() when the art is not in the list,
  // which the ASSERT_LT below catches.
  auto pose_of = [&poses](const Birds* b) {
    const std::string& art = b->object().get<eng::Sprite>()->art;
    return size_t(std::find(poses.begin(), poses.end(), art) - poses.begin());
  };
  // A frame at a time over one beat (20 frames at 60 Hz): each bird steps through
  // the four poses in order and back to where it began.
  std::vector<std::vector<size_t>> seen(flock.size());
  // Three beats a second at 60 frames make 20 frames a beat, 5 for each pose. The loop takes 21
  // samples with 20 frames between them, so the last sample is not followed by another frame.
  for (int f = 0; f <= 20; ++f) {
    for (size_t i = 0; i < flock.size(); ++i) {
      const size_t p = pose_of(flock[i]);
      ASSERT_LT(p, poses.size());
      // Notes a pose only when it changes: a bird that starts at 2 leaves 2, 3, 0, 1, and 2 again
      // if its return falls within the samples.
      if (seen[i].empty() || seen[i].back() != p) seen[i].push_back(p);
    }
    if (f < 20) w.frame();
  }
  std::vector<size_t> starts;
  for (const std::vector<size_t>& steps : seen) {
    ASSERT_GE(steps.size(), 4u);
    for (size_t k = 1; k < steps.size(); ++k) EXPECT_EQ(steps[k], (steps[k - 1] + 1) % poses.size());
    starts.push_back(steps.front());
  }
  // Birds may share a starting pose; the check fails only when the whole flock starts on the same
  // one.
  EXPECT_NE(std::count(starts.begin(), starts.end(), starts.front()), long(starts.size()))
      << "the whole flock beats as one";
  w.set_time_scale(0);
  std::vector<size_t> held;
  for (const Birds* b : flock) held.push_back(pose_of(b));
  // Half a second would be one and a half beats, so a bird that kept flapping would end two poses
  // away and not happen to be back at its held one.
  seconds(0.5);
  for (size_t i = 0; i < flock.size(); ++i) EXPECT_EQ(pose_of(flock[i]), held[i]);
  EXPECT_EQ(w.random().range_int(0, 1 << 30), untouched.range_int(0, 1 << 30));
}

TEST_F(Scenery, OneRouteIsFlownAgainAndAgainFromItsStart) {
  eng::GameObject& route = w.create("route");
  // Control points of a cubic curve. At t = 0.5 they weigh 1, 3, 3, 1 over 8: x = (0 + 3 + 9 + 4)
  // / 8 = 2 and y = (0 + 6 + 6 + 0) / 8 = 1.5.
  const eng::Vec3 points[4] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  for (const eng::Vec3& p : points) w.create("p", &route).transform().set_local_position(p);
  eng::GameObject& hawk = w.create("hawk");
  auto& f = hawk.add<BezierFollow>();
  f.routes = {route.handle()};
  f.speedModifier = 0.5f;
  seconds(1);
  EXPECT_NEAR(hawk.transform().position().x, 2, 0.05f) << "halfway at t = 0.5";
  EXPECT_NEAR(hawk.transform().position().y, 1.5f, 0.05f);
  // At 0.5 a second a lap lasts 2 s, so 2.05 s in all is just into the second lap. With a single
  // route the index has to wrap back to 0.
  seconds(1.05);
  EXPECT_EQ(f.routeToGo, 0);
  EXPECT_LT(hawk.transform().position().x, 0.2f) << "back at P0 for the next lap";
}

// A route needs four points and this one has three. The cases cover no route at all, then the
// short route at positive, zero and negative speed; each follower must keep its place.
TEST_F(Scenery, FollowersWithoutAWayForwardStayStill) {
  eng::GameObject& short_route = w.create("route");
  for (int i = 0; i < 3; ++i) w.create("p", &short_route);
  struct Case {
    std::vector<eng::ObjectHandle> routes;
    float speed;
  } cases[] = {{{}, 1}, {{short_route.handle()}, 1}, {{short_route.handle()}, 0}, {{short_route.handle()}, -1}};
  for (const Case& c : cases) {
    eng::GameObject& o = w.create("follower");
    o.transform().set_position({5, 5, 0});
    auto& f = o.add<BezierFollow>();
    f.routes = c.routes;
    f.speedModifier = c.speed;
    seconds(0.5);
    EXPECT_EQ(o.transform().position(), (eng::Vec3{5, 5, 0}));
  }
}

TEST_F(Scenery, TheBackgroundScrollsAndWraps) {
  eng::GameObject& o = w.create("clouds");
  auto& sprite = o.add<eng::Sprite>("x.svg");
  o.add<BackgroundScroller>().backgroundScrollSpeed = 0.5f;
  seconds(1);
  EXPECT_NEAR(sprite.texture_offset.x, 0.5f, 0.01f);
  // After 2.5 s the offset would be 1.25; it wraps at 1 and leaves 0.25.
  seconds(1.5);
  EXPECT_NEAR(sprite.texture_offset.x, 0.25f, 0.01f);
  EXPECT_EQ(sprite.texture_offset.y, 0);
}

}  // namespace

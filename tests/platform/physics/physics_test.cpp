#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace {

using eng::Behaviour;
using eng::BodyType;
using eng::Collider;
using eng::GameObject;
using eng::PhysicsWorld;
using eng::RigidBody;
using eng::World;

struct ContactLog : Behaviour {
  std::vector<std::string> events;
  bool destroy_on_hit = false;
  void OnTriggerEnter(GameObject& other) override {
    events.push_back("enter " + other.name());
    if (destroy_on_hit) world().destroy(object().root() ? *object().root() : object());
  }
  void OnTriggerExit(GameObject& other) override { events.push_back("exit " + other.name()); }
};

// A unit as the game builds it: a dynamic root with no gravity, its body child carrying the shape.
GameObject& unit(World& w, const std::string& name, eng::Vec3 at) {
  GameObject& root = w.create(name + "-root");
  root.transform().set_local_position(at);
  auto& rb = root.add<RigidBody>(BodyType::Dynamic);
  rb.set_gravity_scale(0);
  rb.set_freeze_rotation(true);
  GameObject& body = w.create(name, &root);
  Collider::Box(body, {0.5f, 1}, {}, true);
  return body;
}

GameObject& post(World& w, const std::string& name, eng::Vec3 at, float width) {
  GameObject& o = w.create(name);
  o.transform().set_local_position(at);
  Collider::Box(o, {width, 2}, {}, true);
  return o;
}

TEST(Physics, ContactNamesTheObjectsCarryingTheShapes) {
  World w;
  GameObject& a = unit(w, "enemy-body", {0, 0, 0});
  auto& on_body = a.add<ContactLog>();
  auto& on_root = a.parent()->add<ContactLog>();
  GameObject& p = post(w, "post", {0.2f, 0, 0}, 1);
  auto& on_post = p.add<ContactLog>();
  w.flush_awake();
  w.frame();
  w.frame();
  EXPECT_EQ(on_body.events, (std::vector<std::string>{"enter post"}));
  EXPECT_EQ(on_root.events, (std::vector<std::string>{"enter post"}));
  EXPECT_EQ(on_post.events, (std::vector<std::string>{"enter enemy-body"}));
}

TEST(Physics, FastBodyDoesNotCrossAThinTrigger) {
  World w;
  GameObject& arrow = w.create("arrow");
  arrow.transform().set_local_position({0, 0, 0});
  auto& rb = arrow.add<RigidBody>(BodyType::Dynamic);
  rb.set_gravity_scale(0);
  rb.sweep = true;
  rb.set_velocity({40, 0});
  Collider::Box(arrow, {0.1f, 0.1f}, {}, true);
  auto& log = arrow.add<ContactLog>();
  // Placed so that no step ends inside it: 40/60 = 0.667 per step.
  GameObject& thin = post(w, "thin", {1.0f, 0, 0}, 0.3f);
  auto& seen = thin.add<ContactLog>();
  w.flush_awake();
  for (int i = 0; i < 10; ++i) w.frame();
  ASSERT_FALSE(log.events.empty());
  EXPECT_EQ(log.events.front(), "enter thin");
  EXPECT_EQ(seen.events.front(), "enter arrow");
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "enter thin"), 1);
}

// Thin triggers between two steps of a fast arrow, of layers it meets and of
// layers it does not: only the first kind hear it, once each.
TEST(Physics, FastBodyCrossesOnlyTheLayersItMeets) {
  World w;
  GameObject& arrow = w.create("arrow");
  auto& rb = arrow.add<RigidBody>(BodyType::Dynamic);
  rb.set_gravity_scale(0);
  rb.sweep = true;
  rb.set_velocity({40, 0});
  auto& tip = Collider::Box(arrow, {0.1f, 0.1f}, {}, true);
  tip.category = 0x0008;
  tip.mask = 0x0002;
  std::vector<ContactLog*> met, passed;
  for (int i = 0; i < 8; ++i) {
    // 40/60 = 0.667 per step: every post sits between two step ends.
    GameObject& p = post(w, "post" + std::to_string(i), {1.0f + 0.667f * float(i / 2), 0, 0}, 0.1f);
    auto* shape = p.get<Collider>();
    bool meets = i % 2 == 0;
    shape->category = meets ? 0x0002 : 0x0004;
    (meets ? met : passed).push_back(&p.add<ContactLog>());
  }
  w.flush_awake();
  for (int i = 0; i < 12; ++i) w.frame();
  for (ContactLog* log : met) EXPECT_EQ(log->events, (std::vector<std::string>{"enter arrow", "exit arrow"}));
  for (ContactLog* log : passed) EXPECT_TRUE(log->events.empty());
}

// Solid shapes keep Box2D's continuous pass: a fast ball does not tunnel through
// a thin wall, whether the world also holds triggers or not.
TEST(Physics, FastSolidBallStopsAtAThinWall) {
  for (bool with_trigger : {false, true}) {
    World w;
    if (with_trigger) post(w, "trigger", {-3, 0, 0}, 1);
    GameObject& ball = w.create("ball");
    auto& rb = ball.add<RigidBody>(BodyType::Dynamic);
    rb.set_gravity_scale(0);
    rb.set_velocity({120, 0});
    Collider::Circle(ball, 0.1f);
    GameObject& wall = w.create("wall");
    wall.transform().set_local_position({3, 0, 0});
    Collider::Box(wall, {0.05f, 4});
    w.flush_awake();
    for (int i = 0; i < 30; ++i) w.frame();
    EXPECT_LT(ball.transform().position().x, 3.0f) << "with a trigger: " << with_trigger;
  }
}

TEST(Physics, ArrowRemovedAtItsFirstHitHitsOnce) {
  World w;
  GameObject& arrow = w.create("arrow");
  arrow.add<RigidBody>(BodyType::Dynamic).set_gravity_scale(0);
  Collider::Box(arrow, {0.4f, 0.1f}, {}, true);
  arrow.add<ContactLog>().destroy_on_hit = true;
  auto& a = post(w, "a", {0.1f, 0, 0}, 1).add<ContactLog>();
  auto& b = post(w, "b", {-0.1f, 0, 0}, 1).add<ContactLog>();
  w.flush_awake();
  w.frame();
  w.frame();
  // One post heard the arrow come and go; the other was reached after it was gone
  // and hears nothing, not even an end.
  std::vector<std::string> heard = a.events;
  heard.insert(heard.end(), b.events.begin(), b.events.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"enter arrow", "exit arrow"}));
}

TEST(Physics, EndContactOnceWhenAShapeGoesAway) {
  World w;
  GameObject& u = unit(w, "u", {0, 0, 0});
  auto& log = post(w, "post", {0, 0, 0}, 1).add<ContactLog>();
  w.flush_awake();
  w.frame();
  w.frame();
  ASSERT_EQ(log.events, (std::vector<std::string>{"enter u"}));
  w.destroy(*u.parent());
  w.frame();
  w.frame();
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter u", "exit u"}));
}

TEST(Physics, DisabledBehaviourGetsNoContactStep) {
  World w;
  GameObject& u = unit(w, "u", {0, 0, 0});
  auto& log = u.add<ContactLog>();
  log.enabled = false;
  post(w, "post", {0, 0, 0}, 1);
  w.flush_awake();
  w.frame();
  w.frame();
  EXPECT_TRUE(log.events.empty());
}

TEST(Physics, DoubleSpeedTakesTwiceTheSteps) {
  for (float scale : {1.0f, 2.0f}) {
    World w;
    PhysicsWorld& physics = PhysicsWorld::of(w);
    w.set_time_scale(scale);
    for (int i = 0; i < 60; ++i) w.frame();
    EXPECT_EQ(physics.steps_taken(), uint64_t(60 * scale));
  }
  World frozen;
  PhysicsWorld& physics = PhysicsWorld::of(frozen);
  frozen.set_time_scale(0);
  frozen.frame();
  EXPECT_EQ(physics.steps_taken(), 0u);
}

// A world has physics only once a shape arrives; from then on each frame steps it.
TEST(Physics, TheFirstShapeInstallsThePhysicsTheFrameSteps) {
  World w;
  w.frame();
  EXPECT_EQ(w.physics(), nullptr);
  unit(w, "u", {0, 0, 0});
  ASSERT_NE(w.physics(), nullptr);
  EXPECT_EQ(w.physics(), &PhysicsWorld::of(w));
  for (int i = 0; i < 3; ++i) w.frame();
  EXPECT_EQ(PhysicsWorld::of(w).steps_taken(), 3u);
}

TEST(Physics, GravityAndTransformMovesReachTheBody) {
  World w;
  GameObject& ball = w.create("ball");
  ball.transform().set_local_position({0, 10, 0});
  ball.add<RigidBody>(BodyType::Dynamic);
  Collider::Circle(ball, 0.5f);
  w.flush_awake();
  for (int i = 0; i < 60; ++i) w.frame();
  EXPECT_LT(ball.transform().position().y, 6.0f);
  ball.transform().set_position({5, 10, 0});
  w.frame();
  EXPECT_NEAR(ball.transform().position().x, 5, 1e-3);
}

}  // namespace

// An arrow crossing a crowd meets the same bodies over many steps while its
// proxy moves on: each body it may meet hears it once coming and once going,
// and a body filtered out never does.
TEST(Physics, ArrowThroughACrowdMeetsEachBodyOnce) {
  World w;
  std::vector<ContactLog*> met, filtered;
  for (int i = 0; i < 40; ++i) {
    GameObject& u = unit(w, "u" + std::to_string(i), {0.1f * float(i % 20), 0.05f * float(i / 20), 0});
    auto* shape = u.get<Collider>();
    shape->category = i < 20 ? 0x0002 : 0x0004;
    shape->mask = 0x0008;  // bodies meet arrows only
    (i < 20 ? met : filtered).push_back(&u.add<ContactLog>());
  }
  GameObject& arrow = w.create("arrow");
  arrow.transform().set_local_position({-2, 0, 0});
  auto& rb = arrow.add<RigidBody>(BodyType::Dynamic);
  rb.set_gravity_scale(0);
  rb.set_velocity({3, 0});
  auto& tip = Collider::Box(arrow, {0.3f, 0.06f}, {}, true);
  tip.category = 0x0008;
  tip.mask = 0x0002;
  w.flush_awake();
  for (int i = 0; i < 120; ++i) w.frame();
  for (ContactLog* log : met) EXPECT_EQ(log->events, (std::vector<std::string>{"enter arrow", "exit arrow"}));
  for (ContactLog* log : filtered) EXPECT_TRUE(log->events.empty());
}

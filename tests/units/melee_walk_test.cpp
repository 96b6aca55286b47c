#include "units/melee_walk.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "platform/core/world.h"

namespace {

// The little a unit must offer the walk.
struct Walker {
  eng::GameObject* self = nullptr;
  float MovementSpedd = 0;
  std::vector<eng::ObjectHandle> enemies, enems;
  eng::ObjectHandle currentTarget;
  eng::Animator* animator = nullptr;
  eng::World& world() const { return self->world(); }
  eng::Transform& transform() const { return self->transform(); }
  eng::GameObject& object() const { return *self; }
  void Direction() {}
};

struct Walked {
  eng::Vec3 at;
  float threshold;
  eng::ObjectHandle target;
};

// The walk as the rules give it: every body measured, a full search for every
// body not within the threshold.
Walked PlainWalk(eng::World& w, eng::Vec3 start, float speed) {
  std::vector<eng::GameObject*> bodies;
  w.find_all_with_tag("enemy", bodies);
  eng::Vec3 at = start;
  float m = 0.5f, part = speed / float(bodies.size());
  eng::ObjectHandle target;
  for (eng::GameObject* e : bodies) {
    eng::Vec3 p = e->transform().position();
    float dist = sl::Distance2(at, p);
    if (dist < m) {
      at = sl::StepPoint(at, p, part);
      target = e->handle();
      m = dist;
      continue;
    }
    float best = std::numeric_limits<float>::infinity();
    eng::GameObject* winner = nullptr;
    for (eng::GameObject* o : bodies) {
      eng::Vec3 q = o->transform().position();
      float score = sl::SearchScore(sl::LaneWeight::Squared, sl::Distance3(at, q), at.y - q.y);
      if (score < best) best = score, winner = o;
    }
    at = sl::StepPoint(at, winner->transform().position(), part);
    target = winner->handle();
  }
  return {at, m, target};
}

// The walk skips measuring and searching where it can prove the answer; every
// position it lands on must be the plain walk's to the bit, or seeded battles drift.
TEST(ThresholdWalk, LandsExactlyWhereThePlainWalkDoes) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int round = 0; round < 1000; ++round) {
    eng::World w;
    w.echo_log = false;
    eng::GameObject& me = w.create("unit");
    eng::Vec3 start{unit(rng) * 4 - 2, -5.3f + 1.9f * unit(rng), round % 7 == 0 ? 0.3f : 0.0f};
    me.transform().set_local_position(start);
    int n = 1 + int(unit(rng) * (round % 3 == 0 ? 300 : 60));
    std::vector<eng::Vec3> spots;
    for (int i = 0; i < n; ++i) {
      eng::GameObject& root = w.create("enemy unit");
      eng::GameObject& body = w.create("body", &root);
      body.set_tag("enemy");
      eng::Vec3 p;
      float kind = unit(rng);
      if (kind < 0.25f && !spots.empty()) {
        p = spots[size_t(unit(rng) * float(spots.size() - 1))];  // a shared spot: equal scores
      } else if (kind < 0.5f) {
        // Within the threshold or just beyond it, where the near pull decides.
        float a = unit(rng) * 6.2832f, r = 0.7f * unit(rng);
        p = {start.x + r * std::cos(a), start.y + r * std::sin(a), 0};
      } else if (kind < 0.6f) {
        p = {start.x + 2 * unit(rng), start.y, 0};  // in its own lane
      } else {
        p = {unit(rng) * 12 - 6, -5.3f + 1.9f * unit(rng), 0};
      }
      spots.push_back(p);
      root.transform().set_local_position(p);
    }
    float speeds[] = {0.03f, 0.05f * unit(rng), 0.0f, 0.6f, 2.0f * unit(rng)};
    float speed = speeds[round % 5];

    Walked plain = PlainWalk(w, start, speed);
    Walker walker;
    walker.self = &me;
    walker.MovementSpedd = speed;
    sl::ClosestEnemy search("enemy", sl::LaneWeight::Squared);
    float m = sl::ThresholdWalk(walker, search);
    eng::Vec3 at = me.transform().position();
    ASSERT_EQ(at.x, plain.at.x) << "round " << round;
    ASSERT_EQ(at.y, plain.at.y) << "round " << round;
    ASSERT_EQ(at.z, plain.at.z) << "round " << round;
    ASSERT_EQ(m, plain.threshold) << "round " << round;
    ASSERT_EQ(walker.currentTarget, plain.target) << "round " << round;
    // The search after the walk, from where it ended, as a full one finds it.
    eng::GameObject* after = search.FindThisFrame(w, at, walker.enemies);
    search.Collect(w, walker.enems);
    ASSERT_EQ(after, w.get(walker.enems[size_t(search.Winner(at))])) << "round " << round;
  }
}

// A body that loses at the start of the walk but overtakes the winner on the way:
// the walk must turn to it at the same step as the plain walk, however long it
// was shown to lose. Far bodies make the steps many and short.
TEST(ThresholdWalk, TurnsToABodyThatOvertakesOnTheWay) {
  struct Layout {
    const char* name;
    eng::Vec3 ahead, overtaking;
    float speed;
  };
  const Layout layouts[] = {
      {"passes close by on the way", {3, 0, 0}, {1.5f, 0.1f, 0}, 1.6f},
      {"comes into the lane", {4, 0, 0}, {2.2f, 0.3f, 0}, 2.4f},
      {"just behind the winner's line", {2.5f, -0.05f, 0}, {1.2f, 0.18f, 0}, 1.3f},
  };
  for (const Layout& l : layouts) {
    for (int far : {0, 40, 200}) {
      eng::World w;
      w.echo_log = false;
      eng::GameObject& me = w.create("unit");
      auto body_at = [&](eng::Vec3 p) {
        eng::GameObject& root = w.create("enemy unit");
        w.create("body", &root).set_tag("enemy");
        root.transform().set_local_position(p);
      };
      body_at(l.ahead);
      body_at(l.overtaking);
      for (int i = 0; i < far; ++i) body_at({-20.0f - float(i % 7), -5.0f + 0.01f * float(i), 0});
      Walked plain = PlainWalk(w, {}, l.speed);
      Walker walker;
      walker.self = &me;
      walker.MovementSpedd = l.speed;
      sl::ClosestEnemy search("enemy", sl::LaneWeight::Squared);
      sl::ThresholdWalk(walker, search);
      eng::Vec3 at = me.transform().position();
      EXPECT_EQ(at.x, plain.at.x) << l.name << ", far " << far;
      EXPECT_EQ(at.y, plain.at.y) << l.name << ", far " << far;
      EXPECT_EQ(walker.currentTarget, plain.target) << l.name << ", far " << far;
    }
  }
}

}  // namespace

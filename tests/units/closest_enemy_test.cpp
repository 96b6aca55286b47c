/*
 * Tests the search for the best body with a given tag, where a weight decides how much a height
 * difference counts against distance. Find collects and chooses in one call; the split path is
 * Collect, then Winner, then Narrow, after which ShortlistWinner answers for nearby points. The
 * last two tests guard the shortcuts, the kept handle list and the shortlist, by comparing them
 * with a plain walk over the tag and with a full search.
 */
#include "units/closest_enemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/world.h"

namespace {

using sl::ClosestEnemy;
using sl::LaneWeight;

struct Case {
  const char* name;
  LaneWeight weight;
  std::vector<eng::Vec3> bodies;
  int expected;  // index, -1 for none
};

TEST(ClosestEnemy, WinnerByWeight) {
  // Plain compares bare distances: 1.12 against 3 in the second row, and 5.1 against 2 where z is
  // 5. In the tie both bodies are 2 away, so creation order decides.
  const Case cases[] = {
      // 3 away at the same height scores 0.06; 1 away and 0.5 higher scores 0.72.
      {"squared prefers the own lane", LaneWeight::Squared, {{1, 0.5f, 0}, {3, 0, 0}}, 1},
      {"plain takes the nearest", LaneWeight::Plain, {{1, 0.5f, 0}, {3, 0, 0}}, 0},
      {"linear prefers the own lane", LaneWeight::Linear, {{1, 0.5f, 0}, {3, 0, 0}}, 1},
      {"equal scores: first collected", LaneWeight::Squared, {{2, 0, 0}, {-2, 0, 0}}, 0},
      {"z counts in the distance", LaneWeight::Plain, {{1, 0, 5}, {2, 0, 0}}, 1},
      {"nothing to find", LaneWeight::Squared, {}, -1},
  };
  for (const Case& c : cases) {
    eng::World w;
    w.echo_log = false;
    std::vector<eng::ObjectHandle> objs;
    for (eng::Vec3 p : c.bodies) {
      eng::GameObject& o = w.create("body");
      o.set_tag("enemy");
      o.transform().set_local_position(p);
      objs.push_back(o.handle());
    }
    ClosestEnemy search("enemy", c.weight);
    std::vector<eng::ObjectHandle> found;
    eng::GameObject* winner = search.Find(w, {0, 0, 0}, found);
    EXPECT_EQ(found.size(), c.bodies.size()) << c.name;
    // -1 is handled apart, as the cast to size_t would turn it into a huge index.
    if (c.expected < 0)
      EXPECT_EQ(winner, nullptr) << c.name;
    else
      EXPECT_EQ(winner, w.get(objs[size_t(c.expected)])) << c.name;
  }
}

TEST(ClosestEnemy, RemovedAndInactiveBodiesAreNotCollected) {
  eng::World w;
  w.echo_log = false;
  eng::GameObject& near = w.create("near");
  near.set_tag("Soldiers");
  near.transform().set_local_position({1, 0, 0});
  eng::GameObject& off = w.create("off");
  off.set_tag("Soldiers");
  off.transform().set_local_position({0.5f, 0, 0});
  // At 0.5 this is the nearest body, so it would win if inactive ones were collected.
  off.SetActive(false);
  eng::GameObject& far = w.create("far");
  far.set_tag("Soldiers");
  far.transform().set_local_position({4, 0, 0});
  ClosestEnemy search("Soldiers", LaneWeight::Linear);
  std::vector<eng::ObjectHandle> found;
  EXPECT_EQ(search.Find(w, {}, found), &near);
  // No frame runs between the removal and the next search: a body must drop out as soon as it is
  // destroyed.
  w.destroy(near);
  EXPECT_EQ(search.Find(w, {}, found), &far);
  EXPECT_EQ(found.size(), 1u);
}

// The collected handles are kept from one search to the next while the tag's
// members stay the same; any change of members, another array or another world
// must collect them afresh.
TEST(ClosestEnemy, CollectionFollowsTheMembers) {
  auto world_of = [](int bodies) {
    auto w = std::make_unique<eng::World>();
    w->echo_log = false;
    for (int i = 0; i < bodies; ++i) w->create("body").set_tag("enemy");
    return w;
  };
  auto handles = [](const eng::World& w) {
    std::vector<eng::ObjectHandle> all;
    w.for_each_with_tag("enemy", [&](eng::GameObject& o) { all.push_back(o.handle()); });
    return all;
  };
  ClosestEnemy search("enemy", LaneWeight::Plain);
  std::vector<eng::ObjectHandle> a, b;
  auto one = world_of(3);
  search.Collect(*one, a);
  // A second array must be filled even though the members are unchanged since the first call.
  search.Collect(*one, b);
  EXPECT_EQ(b, handles(*one));
  one->create("newcomer").set_tag("enemy");
  one->destroy(*one->get(a[0]));
  search.Collect(*one, a);
  EXPECT_EQ(a, handles(*one)) << "a member came and one went, the count the same";
  // The old world goes before the next is made, so the new one may get the same address, and it
  // also has three bodies; neither address nor count can tell them apart.
  one.reset();
  auto two = world_of(3);
  search.Collect(*two, a);
  EXPECT_EQ(a, handles(*two)) << "another world of as many";
}

// The walk trusts the shortlist to skip bodies: from any point within reach its
// winner must be a full search's winner, ties included.
TEST(ClosestEnemy, ShortlistFindsTheFullSearchWinnerWithinReach) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(-6, 6), y(-5.3f, -3.4f), unit(-1, 1);
  int held = 0;
  for (LaneWeight weight : {LaneWeight::Squared, LaneWeight::Linear, LaneWeight::Plain}) {
    for (int round = 0; round < 200; ++round) {
      eng::World w;
      w.echo_log = false;
      for (int i = 0; i < 8; ++i) {
        eng::GameObject& o = w.create("body");
        o.set_tag("enemy");
        // Some share a spot, as fighters in a melee do.
        o.transform().set_local_position(i % 3 == 2 ? eng::Vec3{1, -4, 0} : eng::Vec3{x(rng), y(rng), 0});
      }
      ClosestEnemy search("enemy", weight);
      std::vector<eng::ObjectHandle> found;
      search.Collect(w, found);
      eng::Vec3 from{x(rng), y(rng), 0};
      float reach = 0.02f;
      int winner = search.Winner(from);
      held += search.Narrow(from, winner, reach);
      for (int k = 0; k < 20; ++k) {
        // Each axis moves at most 0.7 of the reach, so even the diagonal, 0.7 · 1.414 = 0.99,
        // stays within the reach given to Narrow.
        eng::Vec3 moved{from.x + unit(rng) * reach * 0.7f, from.y + unit(rng) * reach * 0.7f, 0};
        ASSERT_EQ(search.ShortlistWinner(moved), search.Winner(moved));
      }
    }
  }
  // Counted out of 3 · 200 = 600 rounds; without this bound a shortlist that keeps all bodies
  // would pass the test and save nothing.
  EXPECT_GT(held, 300);  // most often the winner alone remains
}

}  // namespace

/*
 * Checks that the roster a World keeps for a tag, with its members' handles and coordinates,
 * matches a fresh walk over that tag. ExpectCurrent makes the comparison, and the first test calls
 * it after each of a series of moves and changes of parent, tag, activity and lifetime. The other
 * tests check that the version follows the members and not their places, and that place_of, which
 * the comparison relies on, agrees with the transform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/tag_roster.h"
#include "platform/core/world.h"

namespace {

using eng::GameObject;
using eng::TagRoster;
using eng::Vec3;
using eng::World;

// What a fresh walk over the tag finds, against what the roster holds.
void ExpectCurrent(const World& w, std::string_view tag, const char* step) {
  std::vector<eng::ObjectHandle> handles;
  std::vector<Vec3> places;
  // The walk decides what is expected, hidden objects included or not, so the test holds no rule
  // of its own about who is a member.
  w.for_each_with_tag(tag, [&](GameObject& o) {
    handles.push_back(o.handle());
    places.push_back(TagRoster::place_of(o));
  });
  const TagRoster& r = w.roster(tag);
  // Order counts as well as content. A mismatch ends the check here, before the loop below indexes
  // the roster by the walk's count.
  ASSERT_EQ(r.handles(), handles) << tag << " after " << step;
  ASSERT_EQ(r.xs().size(), places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    // Compared without tolerance: the roster must come to the very same floats as place_of.
    EXPECT_EQ(r.position(i).x, places[i].x) << tag << " #" << i << " after " << step;
    EXPECT_EQ(r.position(i).y, places[i].y) << tag << " #" << i << " after " << step;
    EXPECT_EQ(r.position(i).z, places[i].z) << tag << " #" << i << " after " << step;
  }
}

// Every way an object's place or membership can change, each followed by reading
// both rosters: a loose top object, bodies on unit roots, a body at an offset, a
// nested unit, a root with two bodies, and a root under two tags' bodies.
TEST(TagRoster, FollowsEveryMoveAndChangeOfMembers) {
  World w(1);
  auto body_on = [&](GameObject& root, std::string_view tag) -> GameObject& {
    GameObject& b = w.create("body", &root);
    b.set_tag(std::string(tag));
    return b;
  };
  GameObject& loose = w.create("loose");
  loose.set_tag("t");
  loose.transform().set_local_position({1, 2, 3});
  GameObject& u1 = w.create("u1");
  GameObject& b1 = body_on(u1, "t");
  GameObject& u2 = w.create("u2");
  GameObject& b2 = body_on(u2, "t");
  // With an offset, turning or scaling u2 moves this body although u2 itself stays where it is.
  b2.transform().set_local_position({0.5f, 0.25f, 0});
  GameObject& holder = w.create("holder");
  holder.transform().set_local_position({10, 0, 0});
  // A unit one level deeper, whose place also changes when only the holder moves.
  GameObject& u3 = w.create("u3", &holder);
  body_on(u3, "t");
  GameObject& u4 = w.create("u4");
  body_on(u4, "t");
  // Two bodies on one root, so a single move of u4 must reach two entries.
  body_on(u4, "t");
  body_on(u1, "s");  // u1 feeds both tags' rosters
  // Set by the "unit built" step and used by the one after it.
  GameObject* late = nullptr;

  // The steps build on each other, so their order is part of the test. After "body moved to
  // another root", for example, moving u1 must no longer move b1, while u1's body tagged "s" must
  // still follow.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"start", [] {}},
      {"loose moved", [&] { loose.transform().set_position({-4, 1, 0}); }},
      {"root moved", [&] { u1.transform().set_position({2, -3, 0}); }},
      {"root moved on one axis", [&] { u1.transform().set_local_x(7); }},
      {"double root moved", [&] { u4.transform().set_local_y(-1); }},
      {"offset body's root turned", [&] { u2.transform().local_rotation = eng::Quat::from_euler_z(40); }},
      {"offset body's root scaled", [&] { u2.transform().local_scale = {-0.3f, 0.24f, 1}; }},
      {"nested unit's holder moved", [&] { holder.transform().set_local_y(5); }},
      {"body given an offset", [&] { b1.transform().set_local_x(0.5f); }},
      {"its root moved", [&] { u1.transform().set_local_y(1); }},
      {"body back at no offset", [&] { b1.transform().set_local_x(0); }},
      {"its root moved again", [&] { u1.transform().set_local_y(2); }},
      {"body moved to another root", [&] { b1.set_parent(&u2, false); }},
      {"old root moved", [&] { u1.transform().set_local_y(3); }},
      {"new root moved", [&] { u2.transform().set_local_x(-2); }},
      {"root put under the holder", [&] { u4.set_parent(&holder); }},
      {"holder moved", [&] { holder.transform().set_local_x(-10); }},
      {"holder hidden", [&] { holder.SetActive(false); }},
      {"holder shown", [&] { holder.SetActive(true); }},
      {"body retagged", [&] { b2.set_tag("s"); }},
      {"unit destroyed", [&] { w.destroy(u4); }},
      {"frame ends", [&] { w.frame(1.0f / 60); }},
      {"unit built", [&] {
         // The root is moved after its body has been tagged and before any roster is read, so a
         // new member must not keep the place it had on joining.
         GameObject& u5 = w.create("u5");
         late = &body_on(u5, "t");
         u5.transform().set_local_position({3, 3, 0});
       }},
      {"late unit moved", [&] { late->parent()->transform().set_local_x(-3); }},
  };
  for (const auto& [step, change] : steps) {
    change();
    ExpectCurrent(w, "t", step);
    ExpectCurrent(w, "s", step);
    // A move between two reads of the same roster.
    u1.transform().set_local_x(u1.transform().local_position().x + 0.125f);
    // Read in the opposite order from above. While u1 has bodies under both tags, its move must
    // reach both rosters, and the first one read must not use up the news for the second.
    ExpectCurrent(w, "s", step);
    ExpectCurrent(w, "t", step);
  }
}

TEST(TagRoster, VersionChangesOnlyWithItsMembers) {
  World w(1);
  GameObject& u = w.create("u");
  GameObject& b = w.create("body", &u);
  b.set_tag("t");
  // Kept as a number, since the roster itself goes on changing.
  uint32_t v = w.roster("t").version();
  u.transform().set_local_x(4);
  EXPECT_EQ(w.roster("t").version(), v) << "a move keeps the members";
  // The new place shows under the old version, so an unchanged version does not mean that
  // positions are unchanged.
  EXPECT_EQ(w.roster("t").position(0).x, 4);
  w.create("other").set_tag("t");
  EXPECT_NE(w.roster("t").version(), v) << "a new member";
  EXPECT_EQ(w.roster("t").size(), 2u);
}

// The roster's rule for a place agrees with the transform's world position.
TEST(TagRoster, PlaceIsTheWorldPosition) {
  // The holder's turn carries down the chain: root and body come to about (2.866, 1.5), and the
  // point's offset of 0.5, turned by 30 degrees, puts it at about (2.616, 1.933).
  World w(1);
  GameObject& holder = w.create("holder");
  holder.transform().set_local_position({2, 1, 0});
  holder.transform().local_rotation = eng::Quat::from_euler_z(30);
  GameObject& root = w.create("root", &holder);
  root.transform().set_local_position({1, 0, 0});
  GameObject& body = w.create("body", &root);
  GameObject& point = w.create("point", &body);
  point.transform().set_local_position({0, 0.5f, 0});
  for (const GameObject* o : {&holder, &root, &body, &point}) {
    Vec3 p = TagRoster::place_of(*o), q = o->transform().position();
    // A small tolerance is allowed here, as the two ways of finding a place need not round alike.
    EXPECT_NEAR(p.x, q.x, 1e-5f) << o->name();
    EXPECT_NEAR(p.y, q.y, 1e-5f) << o->name();
  }
}

}  // namespace

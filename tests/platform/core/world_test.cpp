/*
 * Steps a World by hand and checks when behaviours are woken, started and updated, when destroyed
 * objects drop out of look-ups, and how tags, transforms and scene loads behave across frames.
 * Recorder components append to a journal vector owned by the test, which is then compared with
 * the exact calls expected, in order. Objects made outside a frame are woken with flush_awake()
 * before frame() is called, and a journal is cleared where only the following calls matter.
 * Journals are declared after the World and so die before it: a Recorder must not write to its
 * journal from a destructor.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace {

using eng::Behaviour;
using eng::GameObject;
using eng::World;

// Writes what the engine called into a shared journal.
struct Recorder : Behaviour {
  std::vector<std::string>* journal;
  std::string name;
  Recorder(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
  void Awake() override { journal->push_back(name + ".awake"); }
  void Start() override { journal->push_back(name + ".start"); }
  void Update() override { journal->push_back(name + ".update"); }
  // The table is static because the span returned only points at it and has to outlive the call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&Recorder::Destroy>("Destroy")};
    return table;
  }
  // An ordinary method that is reached by name through the table above; w.destroy() on the object
  // is a different thing.
  void Destroy() { journal->push_back(name + ".Destroy"); }
};

// Makes one child from inside Update, that is, while the world is walking its behaviours. The flag
// limits it to one, so later frames add nothing of their own to the journal.
struct Spawner : Behaviour {
  std::vector<std::string>* journal;
  bool spawned = false;
  explicit Spawner(std::vector<std::string>* j) : journal(j) {}
  void Update() override {
    if (spawned) return;
    spawned = true;
    world().create("child").add<Recorder>(journal, "late");
  }
};

TEST(World, BehaviourCreatedDuringUpdatesStartsNextFrame) {
  World w;
  std::vector<std::string> j;
  w.create("spawner").add<Spawner>(&j);
  w.flush_awake();
  w.frame();
  // Awake comes in the frame it was made, its start and first update in the next.
  EXPECT_EQ(j, (std::vector<std::string>{"late.awake"}));
  w.frame();
  EXPECT_EQ(j, (std::vector<std::string>{"late.awake", "late.start", "late.update"}));
}

TEST(World, DestroyDeactivatesAtOnceAndRemovesAtFrameEnd) {
  World w;
  std::vector<std::string> j;
  GameObject& a = w.create("a");
  a.set_tag("enemy");
  GameObject& child = w.create("kid", &a);
  child.add<Recorder>(&j, "kid");
  w.flush_awake();
  // Handles are taken while both objects stand. After the frame that removes them, the references
  // a and child must not be touched, and only the handles can still be asked about.
  eng::ObjectHandle ha = a.handle(), hk = child.handle();
  w.frame();
  w.destroy(a);
  EXPECT_FALSE(child.alive());
  EXPECT_EQ(w.find_with_tag("enemy"), nullptr);
  EXPECT_EQ(w.get(hk), nullptr);
  // Between destroy() and the end of the frame the two look-ups differ: get() already hides the
  // object, while get_unremoved() still reaches it.
  EXPECT_NE(w.get_unremoved(hk), nullptr);
  j.clear();
  w.frame();
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(w.get_unremoved(ha), nullptr);
  EXPECT_EQ(w.object_count(), 0u);
  // A new object in the freed slot is not the old one.
  GameObject& b = w.create("b");
  EXPECT_NE(b.handle(), ha);
  EXPECT_EQ(w.get(ha), nullptr);
}

TEST(World, TagLookupsKeepCreationOrderAndSkipInactive) {
  World w;
  std::vector<GameObject*> made;
  for (int i = 0; i < 5; ++i) {
    GameObject& o = w.create("o" + std::to_string(i));
    // Objects 0, 2 and 4 become even, 1 and 3 odd. Once 3 is retagged only object 1 is odd, and
    // with 0 inactive the even ones found are 2, 3 and 4.
    o.set_tag(i % 2 ? "odd" : "even");
    made.push_back(&o);
  }
  made[3]->set_tag("even");  // retagged later, still found in creation order
  made[0]->SetActive(false);
  std::vector<GameObject*> found;
  w.find_all_with_tag("even", found);
  EXPECT_EQ(found, (std::vector<GameObject*>{made[2], made[3], made[4]}));
  EXPECT_EQ(w.count_with_tag("odd"), 1u);
  EXPECT_EQ(w.find_with_tag("even"), made[2]);
  made[0]->SetActive(true);
  EXPECT_EQ(w.find_with_tag("even"), made[0]);
}

// Look-ups remember where a tag's text lived: a buffer that is reused for another
// tag (or for a tag that is not there) must still be answered by its text.
TEST(World, TagLookupsFollowTheTextNotWhereItLives) {
  World w;
  GameObject& a = w.create("a");
  a.set_tag("Alpha");
  GameObject& b = w.create("b");
  b.set_tag("Bravo");
  char text[] = "Alpha";
  EXPECT_EQ(w.find_with_tag(std::string_view(text, 5)), &a);
  // Overwritten in place, so address and length equal those of the look-up before and only the
  // bytes differ. A look-up that trusted the address alone would still answer with a.
  text[0] = 'B', text[1] = 'r', text[2] = 'a', text[3] = 'v', text[4] = 'o';
  EXPECT_EQ(w.find_with_tag(std::string_view(text, 5)), &b);
  text[0] = 'C';
  EXPECT_EQ(w.find_with_tag(std::string_view(text, 5)), nullptr);
  // The same address with a shorter length: "Crav" is nobody's tag.
  EXPECT_EQ(w.count_with_tag(std::string_view(text, 4)), 0u);
  GameObject& c = w.create("c");
  c.set_tag("Cravo");  // a tag first seen after the look-ups
  EXPECT_EQ(w.find_with_tag(std::string_view(text, 5)), &c);
  text[0] = 'B';
  EXPECT_EQ(w.count_with_tag(std::string_view(text, 5)), 1u);
}

TEST(World, ParentInactiveHidesChildrenFromStepsAndLookups) {
  World w;
  std::vector<std::string> j;
  GameObject& parent = w.create("p");
  GameObject& child = w.create("c", &parent);
  child.set_tag("Soldiers");
  child.add<Recorder>(&j, "c");
  w.flush_awake();
  w.frame();
  parent.SetActive(false);
  j.clear();
  w.frame();
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(w.count_with_tag("Soldiers"), 0u);
  // The child's own flag is untouched by its parent's state, which is why switching the parent
  // back on is enough to bring it back.
  EXPECT_TRUE(child.active_self());
  parent.SetActive(true);
  w.frame();
  // Only an update: being hidden and shown again does not repeat awake or start.
  EXPECT_EQ(j, (std::vector<std::string>{"c.update"}));
}

TEST(World, AwakeWaitsForFirstActivation) {
  World w;
  std::vector<std::string> j;
  eng::Template t = [&](World& world) -> GameObject& {
    GameObject& o = world.create("x");
    // Switched off before the component is added, so that nothing wakes it while the template is
    // being built.
    o.SetActive(false);
    o.add<Recorder>(&j, "x");
    return o;
  };
  GameObject& o = w.instantiate(t, {1, 2, 0});
  EXPECT_TRUE(j.empty());
  // Awake runs inside this call; no flush or frame stands between it and the check.
  o.SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"x.awake"}));
  EXPECT_EQ(o.transform().position(), eng::Vec3(1, 2, 0));
}

TEST(World, DisabledBehaviourKeepsItsOperations) {
  World w;
  std::vector<std::string> j;
  GameObject& o = w.create("u");
  auto& r = o.add<Recorder>(&j, "u");
  w.flush_awake();
  // Disabled after awake but before the first frame, so neither start nor update is journalled,
  // yet invoke() still finds the method.
  r.enabled = false;
  w.frame();
  EXPECT_EQ(j, (std::vector<std::string>{"u.awake"}));
  EXPECT_TRUE(o.invoke("Destroy"));
  EXPECT_EQ(j.back(), "u.Destroy");
}

TEST(World, TransformsComposeThroughParents) {
  World w;
  GameObject& p = w.create("p");
  p.transform().set_local_position({10, 0, 0});
  p.transform().local_rotation = eng::Quat::from_euler_z(90);
  p.transform().local_scale = {2, 2, 1};
  GameObject& c = w.create("c", &p);
  c.transform().set_local_position({1, 0, 0});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by
  // the parent to (10, 2, 0).
  eng::Vec3 at = c.transform().position();
  EXPECT_NEAR(at.x, 10, 1e-5);
  EXPECT_NEAR(at.y, 2, 1e-5);
  // A world position has to be taken back through the parent: (-10, 0, 0) turned by -90 degrees is
  // (0, 10, 0), and halved it gives a local (0, 5, 0).
  c.transform().set_position({0, 0, 0});
  EXPECT_NEAR(c.transform().position().x, 0, 1e-5);
  c.set_parent(nullptr);
  EXPECT_NEAR(c.transform().position().x, 0, 1e-5);
  EXPECT_EQ(p.find_child("c"), nullptr);
}

struct LoadTwice : Behaviour {
  void Update() override {
    world().load_scene(2);
    world().load_scene(3);  // dropped: the first request of a frame wins
    world().load_scene(42);
  }
};

TEST(World, SceneLoadHappensAfterTheFrameAndKeepsPersistentObjects) {
  World w;
  w.echo_log = false;
  std::vector<int> built;
  w.register_scene(1, "one", [&](World& world) {
    built.push_back(1);
    world.create("loader").add<LoadTwice>();
    world.create("scenery");
  });
  w.register_scene(2, "two", [&](World& world) { built.push_back(2); world.create("two"); });
  w.register_scene(3, "three", [&](World&) { built.push_back(3); });
  w.load_scene_now(1);
  GameObject& keeper = w.create("music");
  w.set_persistent(keeper);
  w.flush_awake();
  w.frame();  // the loader asks for scene 2, which is built after this frame
  EXPECT_EQ(built, (std::vector<int>{1, 2}));
  // Nothing more is built, because the loader went away with scene 1 and no longer asks for
  // anything.
  w.frame();
  EXPECT_EQ(built, (std::vector<int>{1, 2}));
  EXPECT_EQ(w.active_scene(), 2);
  EXPECT_EQ(w.find_by_name("scenery"), nullptr);
  EXPECT_NE(w.find_by_name("music"), nullptr);
  EXPECT_NE(w.find_by_name("two"), nullptr);
  EXPECT_TRUE(w.log_contains("load of scene 3 ignored"));
  EXPECT_TRUE(w.log_contains("scene 42 does not exist"));
}

}  // namespace

namespace {

TEST(World, MirroredParentTurnsChildrenTheOtherWay) {
  eng::World w;
  eng::GameObject& unit = w.create("unit");
  unit.transform().local_scale = {-1, 1, 1};  // faces left
  eng::GameObject& arm = w.create("arm", &unit);
  arm.transform().set_local_position({0.1f, 0.6f, 0});
  arm.transform().local_rotation = eng::Quat::from_euler_z(90);  // raised forward
  eng::GameObject& hand = w.create("hand", &arm);
  hand.transform().set_local_position({0, -0.24f, 0});
  EXPECT_NEAR(arm.transform().position().x, -0.1f, 1e-5);
  EXPECT_NEAR(arm.transform().rotation().euler_z(), -90, 1e-3);
  // Unmirrored the hand would swing to +x; facing left it swings to -x.
  EXPECT_NEAR(hand.transform().position().x, -0.1f - 0.24f, 1e-5);
  // Before mirroring, the hand's (0, -0.24) turned by 90 degrees is (0.24, 0), which added to the
  // arm's (0.1, 0.6) gives (0.34, 0.6). The unit's scale flips x only, so y stays 0.6.
  EXPECT_NEAR(hand.transform().position().y, 0.6f, 1e-5);
  // Set as a world rotation under a mirrored parent, it must read back with the same sign.
  hand.transform().set_rotation(eng::Quat::from_euler_z(-45));
  EXPECT_NEAR(hand.transform().rotation().euler_z(), -45, 1e-3);
}

}  // namespace

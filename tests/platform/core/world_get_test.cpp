#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

struct TowerHealthPart : eng::Behaviour {};
struct Armour : eng::Behaviour {};
struct Formation : eng::Behaviour {};
struct Wedge : Formation {};
struct Line : Formation {};

// A handle reaches the component while its object stands, and nothing after.
TEST(WorldGet, ComponentByHandleUntilTheObjectIsGone) {
  eng::World w;
  eng::GameObject& tower = w.create("tower");
  TowerHealthPart& health = tower.add<TowerHealthPart>();
  w.flush_awake();
  const eng::ObjectHandle h = tower.handle();

  EXPECT_EQ(w.get<TowerHealthPart>(h), &health);
  EXPECT_EQ(w.get<Armour>(h), nullptr);
  EXPECT_EQ(w.get<TowerHealthPart>(eng::ObjectHandle{}), nullptr);

  w.destroy(tower);
  EXPECT_EQ(w.get<TowerHealthPart>(h), nullptr);
  w.frame();
  // The slot may be reused; the old handle still reads as none.
  eng::GameObject& next = w.create("next");
  next.add<TowerHealthPart>();
  EXPECT_EQ(w.get<TowerHealthPart>(h), nullptr);
}

// Every component of a kind, derived ones included, in the order added; one that
// joins later is found too, also while the kind is being walked.
TEST(WorldGet, EveryComponentOfAKindInOrder) {
  eng::World w;
  eng::GameObject& manager = w.create("manager");
  Wedge& wedge = manager.add<Wedge>();
  manager.add<TowerHealthPart>();
  Line& line = manager.add<Line>();
  auto kinds = [&] {
    std::vector<Formation*> found;
    manager.for_each_component<Formation>([&](Formation& f) { found.push_back(&f); });
    return found;
  };
  EXPECT_EQ(kinds(), (std::vector<Formation*>{&wedge, &line}));

  Formation& plain = manager.add<Formation>();
  EXPECT_EQ(kinds(), (std::vector<Formation*>{&wedge, &line, &plain}));

  int armour_seen = 0, formations_seen = 0;
  manager.for_each_component<Formation>([&](Formation&) {
    ++formations_seen;
    manager.for_each_component<Armour>([&](Armour&) { ++armour_seen; });
  });
  EXPECT_EQ(formations_seen, 3);
  EXPECT_EQ(armour_seen, 0);
  manager.add<Armour>();
  manager.for_each_component<Armour>([&](Armour&) { ++armour_seen; });
  EXPECT_EQ(armour_seen, 1);
}

}  // namespace

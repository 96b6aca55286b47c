#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

struct Health : eng::Behaviour {};
struct Armour : eng::Behaviour {};

// A handle reaches the component while its object stands, and nothing after.
TEST(WorldGet, ComponentByHandleUntilTheObjectIsGone) {
  eng::World w;
  eng::GameObject& tower = w.create("tower");
  Health& health = tower.add<Health>();
  w.flush_awake();
  const eng::ObjectHandle h = tower.handle();

  EXPECT_EQ(w.get<Health>(h), &health);
  EXPECT_EQ(w.get<Armour>(h), nullptr);
  EXPECT_EQ(w.get<Health>(eng::ObjectHandle{}), nullptr);

  w.destroy(tower);
  EXPECT_EQ(w.get<Health>(h), nullptr);
  w.frame();
  // The slot may be reused; the old handle still reads as none.
  eng::GameObject& next = w.create("next");
  next.add<Health>();
  EXPECT_EQ(w.get<Health>(h), nullptr);
}

}  // namespace

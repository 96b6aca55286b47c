#include <gtest/gtest.h>

#include "battle/falling_from_tower.h"
#include "platform/core/world.h"

// A collapsing tower takes its own archer and platform down, even with the battle
// frozen; the other tower's archer stays up.
TEST(FallingFromTower, OnlyTheFallingTowersArcherDropsAndIsGoneAtTheGround) {
  eng::World w{1};
  auto archer = [&](float x) -> eng::GameObject& {
    eng::GameObject& o = w.create("archer");
    o.transform().set_local_position({x, -1, 0});
    o.add<sl::FallingFromTower>().floorY = -3.4f;
    return o;
  };
  eng::GameObject& theirs = archer(6.45f);
  eng::GameObject& ours = archer(-6.45f);
  w.set_time_scale(0);
  w.frame(1.0f / 60);
  sl::DropTowerArchers(w, 7);
  float last_y = theirs.transform().position().y;
  w.frame(1.0f / 60);
  w.frame(1.0f / 60);
  EXPECT_LT(theirs.transform().position().y, last_y);
  for (int i = 0; i < 60 && theirs.active_self(); ++i) w.frame(1.0f / 60);
  EXPECT_FALSE(theirs.active_self());
  EXPECT_TRUE(ours.active_self());
  EXPECT_FLOAT_EQ(ours.transform().position().y, -1);
}

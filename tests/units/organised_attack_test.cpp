#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/tags.h"
#include "formations_fixture.h"
#include "platform/animation/animator.h"
#include "units/attack_sword.h"
#include "units/organised_block.h"

namespace {

using sl::Order;
using sl::Side;
using sl::UnitKind;

struct OrganisedAttack : sltest::FormationWorld {
  std::vector<eng::GameObject*> shields, bows;
  void army(int nShields, int nBows, float x = -9) {
    for (int i = 0; i < nShields; ++i) shields.push_back(&place(Side::Player, UnitKind::Shieldman, x, -3.6f - 0.15f * float(i)));
    for (int i = 0; i < nBows; ++i) bows.push_back(&place(Side::Player, UnitKind::Bowman, x, -3.7f - 0.15f * float(i)));
  }
  bool marching() const { return !sm.enabled && !bowBlock.enabled && !shieldBlock.enabled; }
  // Frames until the march begins (at most a minute).
  int frames_to_march() {
    int n = 0;
    while (!marching() && n < 3600) {
      w.frame();
      ++n;
    }
    return n;
  }
};

TEST_F(OrganisedAttack, TheBlockFormsInColumnsOfEightAtItsRowHeights) {
  army(10, 9);
  order(Order::OrganisedAttack);
  seconds(14);
  for (int i = 0; i < 10; ++i) {
    eng::Vec3 p = at(*shields[size_t(i)]);
    EXPECT_FLOAT_EQ(p.x, i < 8 ? -2.0f : -1.8f) << "shield-man " << i;
    EXPECT_EQ(p.y, slot(slots.blockShield, i).y);
  }
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(at(*bows[size_t(i)]).x, i < 8 ? -2.3f : -2.6f) << "bowman " << i;
  EXPECT_FLOAT_EQ(shields[0]->transform().local_scale.x, sl::kBlockScale);
  EXPECT_FALSE(shieldBlock.IsAnyoneMoving);
  EXPECT_FALSE(bowBlock.IsAnyoneMoving);
  EXPECT_TRUE(watch.enabled);
}

TEST_F(OrganisedAttack, TheBlockWaitsForAStragglerThenMarchesTwoSecondsAfterItStands) {
  army(3, 3);
  eng::GameObject& straggler = place(Side::Player, UnitKind::Bowman, -14, -5.0f);
  order(Order::OrganisedAttack);
  seconds(12);
  // Everyone but the straggler stands; its walk keeps the block waiting.
  EXPECT_TRUE(bowBlock.IsAnyoneMoving);
  EXPECT_TRUE(sm.enabled);
  int n = frames_to_march();
  ASSERT_TRUE(marching());
  EXPECT_EQ(at(straggler).x, -2.3f);
  EXPECT_GE(n, 119) << "2 s of real time after the block stood";

  float front = at(*shields[0]).x;
  seconds(2);
  float advance = at(*shields[0]).x - front;
  EXPECT_GT(advance, 0.5f);
  // The whole block keeps together: every unit has moved by about as much.
  EXPECT_NEAR(at(*bows[0]).x - (-2.3f), advance, 0.3f);
  EXPECT_TRUE(flag(*shields[0], "organised"));
}

TEST_F(OrganisedAttack, ANewcomerCatchesUpWithTheReferenceThenPushesWithTheBlock) {
  army(2, 2);
  order(Order::OrganisedAttack);
  seconds(12);
  frames_to_march();
  ASSERT_TRUE(marching());
  seconds(1);
  float ref = at(*shields[0]).x;
  eng::GameObject& late = place(Side::Player, UnitKind::Bowman, ref - 5, -4.5f);
  frames(2);
  EXPECT_TRUE(flag(late, "isMoving"));
  EXPECT_FALSE(flag(late, "organised"));
  EXPECT_GE(at(late).y, -6.0f);
  EXPECT_LE(at(late).y, -4.0f);
  for (int i = 0; i < 60 * 20 && std::abs(at(late).x - at(*shields[0]).x) >= 1; ++i) w.frame();
  ASSERT_LT(std::abs(at(late).x - at(*shields[0]).x), 1.0f);
  w.frame();
  EXPECT_FALSE(flag(late, "isMoving"));
  EXPECT_TRUE(flag(late, "organised"));
}

TEST_F(OrganisedAttack, ALoneUnitOnItsSlotCountsAsStanding) {
  eng::GameObject& shield = place(Side::Player, UnitKind::Shieldman, -2, slot(slots.blockShield, 0).y);
  eng::GameObject& bow = place(Side::Player, UnitKind::Bowman, -2.3f, slot(slots.blockBow, 0).y);
  order(Order::OrganisedAttack);
  frames(2);  // the manager switches the placing on, which acts from the next frame
  EXPECT_FALSE(shieldBlock.IsAnyoneMoving);
  EXPECT_FALSE(bowBlock.IsAnyoneMoving);
  watch.enabled = true;  // as a walk to the slots would have done
  frames_to_march();
  EXPECT_TRUE(marching());
  seconds(1);
  EXPECT_GT(at(shield).x, -2.0f);
  EXPECT_GT(at(bow).x, -2.3f);
}

TEST_F(OrganisedAttack, WithoutAShieldManTheMarchMovesNobody) {
  army(0, 3);
  order(Order::OrganisedAttack);
  seconds(16);
  // Bowmen alone take their slots, but the block never counts as ready.
  EXPECT_FLOAT_EQ(at(*bows[0]).x, -2.3f);
  EXPECT_TRUE(shieldBlock.IsAnyoneMoving);
  EXPECT_TRUE(sm.enabled);
  // Even once the placing and the manager are off, no reference means no step.
  sm.enabled = bowBlock.enabled = shieldBlock.enabled = false;
  watch.enabled = true;
  std::vector<eng::Vec3> before;
  for (auto* b : bows) before.push_back(at(*b));
  seconds(1);
  for (size_t i = 0; i < bows.size(); ++i) EXPECT_EQ(at(*bows[i]), before[i]);
}

TEST_F(OrganisedAttack, AnOtherOrderEndsTheMarchForGood) {
  army(2, 2);
  order(Order::OrganisedAttack);
  seconds(12);
  frames_to_march();
  ASSERT_TRUE(marching());
  order(Order::Defend);
  EXPECT_TRUE(sm.enabled);
  EXPECT_FALSE(watch.enabled);
  EXPECT_TRUE(shieldBlock.IsAnyoneMoving);
  EXPECT_TRUE(bowBlock.IsAnyoneMoving);
  seconds(15);
  EXPECT_TRUE(sm.enabled) << "no march switches the manager off behind the new order";
  EXPECT_EQ(at(*bows[0]), slot(slots.bow, 0));
}

TEST_F(OrganisedAttack, TheShieldWallMeetingTheEnemyTakesUpTheAttack) {
  army(2, 2);
  eng::GameObject& foe = dummy(6, -4.0f);
  order(Order::OrganisedAttack);
  seconds(12);
  frames_to_march();
  ASSERT_TRUE(marching());
  // The bowmen have the enemy in range long before the wall reaches it: the march goes on.
  for (int i = 0; i < 60 * 60 && !flags.attack; ++i) w.frame();
  EXPECT_TRUE(flags.attack);
  EXPECT_FALSE(flags.organisedAttack);
  EXPECT_TRUE(sm.enabled);
  float wall = std::max(at(*shields[0]).x, at(*shields[1]).x);
  EXPECT_NEAR(std::hypot(wall - at(foe).x, at(*shields[0]).y - at(foe).y), 0.5f, 0.6f);
  for (auto* b : bows) EXPECT_LT(at(*b).x, std::min(at(*shields[0]).x, at(*shields[1]).x));
  EXPECT_FALSE(flag(*shields[0], "organised"));  // out of the march
}

// The wall sets the pace: bowmen (faster on their own) stay behind it, every unit
// walks in the march, and a newcomer's own fight does not move it besides the march.
TEST_F(OrganisedAttack, TheBlockMarchesAsOneAtTheWallsPaceBowmenBehind) {
  army(3, 3);
  order(Order::OrganisedAttack);
  seconds(12);
  frames_to_march();
  ASSERT_TRUE(marching());
  eng::GameObject& late = place(Side::Player, UnitKind::Shieldman, -12, -4.4f);
  float wallStart = at(*shields[0]).x;
  std::vector<float> bowStart;
  for (auto* b : bows) bowStart.push_back(at(*b).x);
  seconds(6);
  // A shield-man's speed: 0.35 and a random 0.1 to 0.3, drawn every frame.
  float advance = at(*shields[0]).x - wallStart;
  EXPECT_GT(advance, 6 * 0.45f);
  EXPECT_LT(advance, 6 * 0.65f);
  for (size_t i = 0; i < bows.size(); ++i) {
    EXPECT_NEAR(at(*bows[i]).x - bowStart[i], advance, 0.01f);
    EXPECT_LT(at(*bows[i]).x, at(*shields[0]).x);
  }
  for (auto* u : {shields[0], bows[0]}) EXPECT_EQ(u->get<eng::Animator>()->current_state(), "walk");
  // The newcomer walks only with the march, not on its own fight as well.
  EXPECT_GT(at(late).x, -12.0f);
  EXPECT_FALSE(late.get<sl::AttackSword>()->enabled);
}

}  // namespace

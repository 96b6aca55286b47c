/*
 * Puts units under formation controllers and checks which slot each takes, how it walks there and
 * when it is released. An enabled controller counts the kinds that stand before its own, derives
 * its first slot in blocks of six and moves its units frame by frame. The player's side is mostly
 * switched by an order, the enemy's by enabling its controllers directly. Counts can lag a frame
 * behind, so slot numbers are read once they have settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/tags.h"
#include "formations_fixture.h"
#include "units/appattacker.h"
#include "units/attack_sword.h"
#include "units/attacker.h"
#include "units/formation_steps.h"
#include "units/gbowman.h"
#include "units/unit_steps.h"

namespace {

using sl::Order;
using sl::Side;
using sl::UnitKind;

struct Defence : sltest::FormationWorld {};

TEST_F(Defence, EachUnitWalksToItsSlotInRanksAndStaysThere) {
  std::vector<eng::GameObject*> bows, shields, swords;
  for (int i = 0; i < 3; ++i) bows.push_back(&place(Side::Player, UnitKind::Bowman, -12, -3.6f - 0.5f * float(i)));
  for (int i = 0; i < 2; ++i) shields.push_back(&place(Side::Player, UnitKind::Shieldman, -12, -4.0f - 0.6f * float(i)));
  for (int i = 0; i < 2; ++i) swords.push_back(&place(Side::Player, UnitKind::Swordsman, 3, -5.0f + 0.7f * float(i)));
  order(Order::Defend);
  seconds(25);

  // Three bowmen hold slots 0 to 2; the shield-men the next block, the swordsmen the one after.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(at(*bows[size_t(i)]), slot(slots.bow, i)) << "bowman " << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(at(*shields[size_t(i)]), slot(slots.shield, 6 + i)) << "shield-man " << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(at(*swords[size_t(i)]), slot(slots.sword, 12 + i)) << "swordsman " << i;
  for (auto* list : {&bows, &shields, &swords})
    for (eng::GameObject* u : *list) {
      EXPECT_FALSE(flag(*u, "isMoving"));
      EXPECT_FALSE(flag(*u, "isAttacking"));
      EXPECT_GT(u->transform().local_scale.x, 0) << "faces the enemy";
    }
  // Ranks: bowmen behind, swordsmen between, shield-men in front.
  EXPECT_LT(at(*bows[0]).x, at(*swords[0]).x);
  EXPECT_LT(at(*swords[0]).x, at(*shields[0]).x);

  eng::Vec3 before = at(*swords[1]);
  seconds(2);
  // Exact equality holds because a unit in its slot is not moved at all, so two more seconds bring
  // no drift.
  EXPECT_EQ(at(*swords[1]), before);
}

TEST_F(Defence, TargetsAreClearedWhileHeldAndTheAttackOrderReleasesTheUnits) {
  eng::GameObject& sword = place(Side::Player, UnitKind::Swordsman, -5, -4.2f);
  eng::GameObject& shield = place(Side::Player, UnitKind::Shieldman, -5, -4.6f);
  eng::GameObject& bow = place(Side::Player, UnitKind::Bowman, -5, -3.8f);
  eng::GameObject& enemy = dummy(4, -4.4f);
  order(Order::Defend);
  seconds(1);
  // The units' own attack scripts are off while they are held, so the formation is what moves
  // them.
  EXPECT_FALSE(sword.get<sl::AttackSword>()->enabled);
  EXPECT_FALSE(bow.get<sl::Attacker>()->enabled);
  EXPECT_FALSE(bow.get<sl::gbowman>()->enabled);

  // Whatever set a target meanwhile, the formation clears it on the next frame.
  sword.get<sl::AttackSword>()->attackTarget = body(enemy)->handle();
  shield.get<sl::AttackSword>()->attackTarget = body(enemy)->handle();
  bow.get<sl::Attacker>()->attackTarget = body(enemy)->handle();
  w.frame();
  EXPECT_TRUE(sword.get<sl::AttackSword>()->attackTarget.is_null());
  EXPECT_TRUE(shield.get<sl::AttackSword>()->attackTarget.is_null());
  EXPECT_TRUE(bow.get<sl::Attacker>()->attackTarget.is_null());

  float held = at(sword).x;
  order(Order::Attack);
  seconds(1);
  // The order also turns the controllers off; left on, they would pull the units back and clear
  // their targets again.
  EXPECT_FALSE(bowDefence.enabled);
  EXPECT_FALSE(swordDefence.enabled);
  EXPECT_FALSE(shieldDefence.enabled);
  EXPECT_TRUE(sword.get<sl::AttackSword>()->enabled);
  EXPECT_GT(at(sword).x, held + 0.3f) << "walks out at the enemy";
}

// First slots of the shield-men and the swordsmen for counts of bowmen and shield-men.
TEST_F(Defence, BlocksOfSixFollowTheCountsOfTheKindsBefore) {
  // Seven bowmen need the blocks 0 to 11, so two shield-men start at 12 and the swordsmen at 18.
  // Without bowmen, four shield-men start at 0 and the swordsmen at 6. With six of each, the
  // shield-men start at 6 and the swordsmen at 18.
  struct Case {
    int bows, shields, firstShield, firstSword;
  } cases[] = {{0, 0, 0, 0}, {3, 0, 6, 6}, {0, 4, 0, 6}, {3, 4, 6, 12}, {6, 6, 6, 18}, {7, 2, 12, 18}};
  struct One : sltest::FormationWorld {
    // gtest leaves TestBody pure virtual, so the fixture needs this empty body to be built as a
    // plain object; a new one per case starts the counts from zero.
    void TestBody() override {}
  };
  for (const Case& c : cases) {
    One k;
    for (int i = 0; i < c.bows; ++i) k.unit<sl::gdefender>(sl::tags::kBowman);
    for (int i = 0; i < c.shields; ++i) k.unit<sl::gdefender>(sl::tags::kGShieldman);
    // The counting happens in the controllers' own frames, so they must be enabled before these
    // run.
    k.shieldDefence.enabled = k.swordDefence.enabled = true;
    k.frames(2);  // the kinds counted on the frame before
    EXPECT_EQ(k.shieldDefence.FindSmartPosition(), c.firstShield) << c.bows << " bowmen, " << c.shields << " shield-men";
    EXPECT_EQ(k.swordDefence.FindSmartPosition(), c.firstSword) << c.bows << " bowmen, " << c.shields << " shield-men";
  }
}

TEST_F(Defence, TheSwordsmenSeeANewKindOneFrameLate) {
  unit<sl::gdefender>(sl::tags::kBowman);
  swordDefence.enabled = true;
  frames(2);
  EXPECT_EQ(swordDefence.FindSmartPosition(), 6);
  unit<sl::gdefender>(sl::tags::kGShieldman);
  w.frame();
  EXPECT_EQ(swordDefence.FindSmartPosition(), 6);  // the old count of kinds: 6 · (1 + 1 div 6)
  w.frame();
  EXPECT_EQ(swordDefence.FindSmartPosition(), 12);
}

TEST_F(Defence, TheEnemyReadsItsSlotsMirroredAndLeavesTheFirstBlockToItsBowmen) {
  eng::GameObject& shield = place(Side::Enemy, UnitKind::Shieldman, 12, -4.0f);
  eng::GameObject& bow = place(Side::Enemy, UnitKind::Bowman, 12, -4.8f);
  enemyBows.enabled = enemySwords.enabled = enemyShields.enabled = true;
  w.frame();
  EXPECT_EQ(enemyShields.FindSmartPosition(), 6);
  seconds(25);
  eng::Vec3 s6 = slot(slots.enemyShield, 6), b0 = slot(slots.enemyBow, 0);
  // Slot (x, y) is taken at (-x, y): the side is mirrored, the height kept.
  EXPECT_EQ(at(shield), (eng::Vec3{-s6.x, s6.y, 0}));
  EXPECT_EQ(at(bow), (eng::Vec3{-b0.x, b0.y, 0}));
  EXPECT_LT(bow.transform().local_scale.x, 0) << "faces the player";
  EXPECT_FALSE(flag(shield, "isMoving"));
  EXPECT_GT(at(bow).x, at(shield).x) << "the bowmen behind, nearer their tower";
}

// A fighter spawned while the enemy holds its ranks comes with its own fight on; the
// ranks are its one mover, so it walks at its own speed, not twice that.
TEST_F(Defence, ANewEnemyFighterUnderDefenceMovesAtItsOwnSpeed) {
  // This swordsman does not fight but gives the new fighters something to walk at, so a second
  // mover would show in their steps.
  place(Side::Player, UnitKind::Swordsman, -12, -4.5f).get<sl::AttackSword>()->enabled = false;
  enemyBows.enabled = enemySwords.enabled = enemyShields.enabled = true;
  struct Case {
    UnitKind kind;
    float speed;  // its template's, and at most 0.3 more drawn every frame
  } cases[] = {{UnitKind::Swordsman, 0.5f}, {UnitKind::Shieldman, 0.35f}, {UnitKind::Bowman, 0.45f}};
  for (const Case& c : cases) {
    eng::GameObject& fresh = place(Side::Enemy, c.kind, 12, -4.0f);
    float longest = 0;
    for (int i = 0; i < 120; ++i) {
      eng::Vec3 before = at(fresh);
      w.frame();
      longest = std::max(longest, sl::Distance3(at(fresh), before));
    }
    EXPECT_GT(longest, 0) << int(c.kind);
    // For the swordsman the limit is 0.8 / 60 = 0.0133 a frame, while twice its base speed is 1.0
    // / 60 = 0.0167; the doubled base exceeds the limit for the other two kinds as well.
    EXPECT_LE(longest, (c.speed + 0.3f) / 60 + 1e-5f) << int(c.kind);
  }
}

TEST_F(Defence, ThePlayerArrivesWithinATolerranceTheEnemyOnlyExactly) {
  eng::Vec3 mine = slot(slots.bow, 0);
  eng::Vec3 theirs = slot(slots.enemyBow, 0);
  // Both start 0.000005 off their slot: the player's unit is left there as arrived, the enemy's is
  // not and takes one more step.
  eng::GameObject& bow = place(Side::Player, UnitKind::Bowman, mine.x + 0.000005f, mine.y);
  eng::GameObject& enemy = place(Side::Enemy, UnitKind::Bowman, -theirs.x + 0.000005f, theirs.y);
  order(Order::Defend);
  enemyBows.enabled = true;
  w.flush_awake();
  enemy.get<sl::appattacker>()->enabled = false;  // as the commander's defence does
  frames(2);
  EXPECT_FALSE(flag(bow, "isMoving"));
  EXPECT_EQ(at(bow).x, mine.x + 0.000005f) << "counts as arrived, not moved";
  EXPECT_EQ(at(enemy).x, -theirs.x) << "one step lands on the slot";
  w.frame();
  EXPECT_FALSE(flag(enemy, "isMoving"));
}

TEST_F(Defence, UnitsBeyondTheSlotTableOrWithAGoneSlotKeepTheirPlace) {
  sl::SlotList two(slots.bow.begin(), slots.bow.begin() + 2);
  bowDefence.positions = two;
  std::vector<eng::GameObject*> bows;
  for (int i = 0; i < 4; ++i) bows.push_back(&place(Side::Player, UnitKind::Bowman, -10, -4.0f - 0.2f * float(i)));
  // The table keeps the handle of the destroyed slot, so bowman 1 has an entry that finds nothing,
  // while bowmen 2 and 3 have no entry.
  w.destroy(*w.get(two[1]));
  bowDefence.enabled = true;
  seconds(15);
  EXPECT_EQ(at(*bows[0]), slot(slots.bow, 0));
  for (int i = 1; i < 4; ++i) EXPECT_EQ(at(*bows[size_t(i)]).x, -10) << "bowman " << i;

  // Both ends are checked: -1 lies before the table and 2 is one past its last entry.
  EXPECT_EQ(sl::SlotAt(w, two, -1), nullptr);
  EXPECT_EQ(sl::SlotAt(w, two, 2), nullptr);
}

}  // namespace

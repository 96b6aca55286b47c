#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "units/appoattacksword.h"
#include "units/appswordman.h"
#include "units/attack_sword.h"
#include "units/attacker.h"
#include "units/goodsword.h"
#include "units_fixture.h"

namespace {

using sl::Side;
using sl::UnitKind;

struct MeleeFighters : sltest::UnitsWorld {};

TEST_F(MeleeFighters, SwordsmanStrikesItsTargetToDeathThenWalksOnToTheNext) {
  roster();
  eng::GameObject& sword = place(Side::Player, UnitKind::Swordsman, -2, -4.5f);
  eng::GameObject& first = dummy(0, -4.5f, 120);
  eng::GameObject& second = dummy(2, -4.5f, 120);
  eng::ObjectHandle firstH = first.handle(), secondH = second.handle();
  auto* a = sword.get<sl::AttackSword>();
  float hit = a->dammage + a->dammageOffset;

  seconds(0.5f);
  EXPECT_EQ(a->currentTarget, body(first)->handle());
  EXPECT_GT(sword.transform().position().x, -2.0f);  // walking at it
  EXPECT_TRUE(sword.get<eng::Animator>()->GetBool("isMoving"));

  // Reaches it, strikes: each blow lowers its health by one hit.
  for (int i = 0; i < 60 * 8 && enemyHealth(first) > 0; ++i) w.frame();
  EXPECT_FLOAT_EQ(enemyHealth(first), 120 - 2 * hit);
  EXPECT_EQ(a->attackTarget, body(first)->handle());
  EXPECT_EQ(enemyHealth(second), 120);

  // The dying unit goes with its death clip; the swordsman then takes the next.
  seconds(2.5f);
  EXPECT_FALSE(alive(firstH));
  for (int i = 0; i < 60 * 8 && enemyHealth(*w.get(secondH)) >= 120; ++i) w.frame();
  EXPECT_LT(enemyHealth(*w.get(secondH)), 120);
  EXPECT_EQ(a->attackTarget, body(second)->handle());
}

TEST_F(MeleeFighters, TheSidesMeetStrikeEachOtherAndTheLoserIsRemoved) {
  roster();
  eng::GameObject& mine = place(Side::Player, UnitKind::Shieldman, -1.5f, -4.2f);
  eng::GameObject& theirs = place(Side::Enemy, UnitKind::Swordsman, 1.5f, -4.4f);
  eng::ObjectHandle theirsH = theirs.handle();
  seconds(12);
  // A shield-man (380 health) beats a swordsman (125): both struck, only one stands.
  EXPECT_LT(playerHealth(mine), 380);
  EXPECT_FALSE(alive(theirsH));
  EXPECT_TRUE(alive(mine.handle()));
  // It walks on towards nothing: with no enemy body left it stands.
  eng::Vec3 at = mine.transform().position();
  seconds(1);
  EXPECT_FLOAT_EQ(mine.transform().position().x, at.x);
}

TEST_F(MeleeFighters, ADeadSwordsmanDealsNoFurtherBlowAndIsRemoved) {
  eng::GameObject& sword = place(Side::Player, UnitKind::Swordsman, 0, -4.5f);
  eng::GameObject& foe = dummy(0.1f, -4.5f, 500);
  seconds(0.3f);
  EXPECT_TRUE(sword.get<eng::Animator>()->GetBool("isAttacking"));
  body(sword)->get<sl::gdefender>()->health = 0;
  float before = enemyHealth(foe);
  w.frame();
  // Disabled and dead, and in the same frame `Attack` still raises "isAttacking":
  // "dead" wins in the animator.
  EXPECT_FALSE(sword.get<sl::AttackSword>()->enabled);
  EXPECT_TRUE(dead(sword));
  EXPECT_EQ(sword.get<eng::Animator>()->current_state(), "death");
  eng::ObjectHandle h = sword.handle();
  seconds(1.5f);
  EXPECT_EQ(enemyHealth(foe), before);
  EXPECT_FALSE(alive(h));
}

TEST_F(MeleeFighters, ATargetRemovedMidAttackIsLetGoWithoutHarm) {
  eng::GameObject& sword = place(Side::Enemy, UnitKind::Swordsman, 0, -4.5f);
  eng::GameObject& foe = place(Side::Player, UnitKind::Bowman, -0.1f, -4.5f);
  foe.get<sl::Attacker>()->enabled = false;
  seconds(0.2f);
  auto* a = sword.get<sl::Appoattacksword>();
  ASSERT_FALSE(a->attackTarget.is_null());
  w.destroy(foe);
  seconds(2);  // blows and stops run with the target gone
  EXPECT_TRUE(a->attackTarget.is_null());
  EXPECT_FALSE(sword.get<eng::Animator>()->GetBool("isAttacking"));
  EXPECT_FALSE(sword.get<eng::Animator>()->GetBool("isMoving"));  // nothing left to walk to
}

TEST_F(MeleeFighters, EnemyStopsAttackingUnderDefenceButStillDiesAndLands) {
  roster();
  eng::GameObject& e = place(Side::Enemy, UnitKind::Shieldman, 0, -4.5f);
  auto* a = e.get<sl::Appoattacksword>();
  a->enabled = false;  // the commander's defence
  e.get<sl::appswordman>()->Stopfall();
  EXPECT_TRUE(a->enabled);
  body(e)->get<sl::defender>()->health = -3;
  eng::ObjectHandle h = e.handle();
  seconds(1.5f);
  EXPECT_FALSE(alive(h));
}

// A fighter held in defence from the frame it is deployed, before any step of its
// own attack, still wounds whatever comes to fight it. One pair at each end.
TEST_F(MeleeFighters, ADefenderStrikesBackOnBothSides) {
  roster();
  eng::GameObject& ours = place(Side::Player, UnitKind::Swordsman, -20, -4.5f);
  eng::GameObject& theirAttacker = place(Side::Enemy, UnitKind::Swordsman, -18.5f, -4.5f);
  eng::GameObject& theirs = place(Side::Enemy, UnitKind::Swordsman, 20, -4.5f);
  eng::GameObject& ourAttacker = place(Side::Player, UnitKind::Swordsman, 18.5f, -4.5f);
  ours.get<sl::AttackSword>()->enabled = false;
  theirs.get<sl::Appoattacksword>()->enabled = false;
  // Sturdy enough that nobody falls in the time.
  for (eng::GameObject* u : {&ours, &ourAttacker}) body(*u)->get<sl::gdefender>()->health = 1000;
  for (eng::GameObject* u : {&theirs, &theirAttacker}) body(*u)->get<sl::defender>()->health = 1000;
  seconds(6);
  EXPECT_LT(playerHealth(ours), 1000);  // it was fought...
  EXPECT_LT(enemyHealth(theirAttacker), 1000);  // ...and struck back
  EXPECT_LT(enemyHealth(theirs), 1000);
  EXPECT_LT(playerHealth(ourAttacker), 1000);
}

TEST_F(MeleeFighters, FacingAndSizeFollowTheHeight) {
  eng::GameObject& sword = place(Side::Player, UnitKind::Swordsman, 0, -2.9f);
  dummy(3, -2.9f);
  seconds(0.1f);
  eng::Vec3 s = sword.transform().local_scale;
  EXPECT_NEAR(s.x, 0.15f, 1e-3f);
  EXPECT_NEAR(s.y, 0.12f, 1e-3f);
  EXPECT_EQ(s.z, 0);
  // The drawn size never reaches the body's trigger.
  EXPECT_EQ(body(sword)->get<eng::Collider>()->size.y, 1.15f);
}

}  // namespace

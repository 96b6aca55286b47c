/*
 * Runs archers in a battle world and reads off where they stop, whom they aim at and what their
 * arrows take from a body's health. Units are placed by side and kind, then frames or seconds pass
 * before the checks. Fighters' own scripts are switched off where a test must rule out their
 * movement or blows, so that a change in health can be put down to arrows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/destroytower.h"
#include "scenes/defensive_archer_templates.h"
#include "units/appattacker.h"
#include "units/attacker.h"
#include "units/bowman.h"
#include "units/gbowman.h"
#include "units/gdefensivebow.h"
#include "units/gshootpoint.h"
#include "units/attack_sword.h"
#include "units/goodsword.h"
#include "units/unit_steps.h"
#include "platform/physics/physics.h"
#include "units_fixture.h"

namespace {

using sl::Side;
using sl::UnitKind;

struct Archers : sltest::UnitsWorld {
  int arrows(std::string_view name) {
    int n = 0;
    // The comparison adds 1 or 0 for each rigid body, so the result is the number of arrows with
    // this name still in the world.
    w.for_each<eng::RigidBody>([&](eng::RigidBody& rb) { n += rb.object().name() == name; });
    return n;
  }
};

TEST_F(Archers, BowmanStopsAtRangeLinesUpAndShoots) {
  eng::GameObject& bow = place(Side::Player, UnitKind::Bowman, -4, -4.6f);
  eng::GameObject& foe = dummy(3, -4.2f, 1000);
  float dmg = sl::StatsFor(Side::Player, UnitKind::Bowman, 0).damage;
  seconds(20);
  eng::Vec3 at = bow.transform().position();
  EXPECT_GT(sl::Distance3(at, foe.transform().position()), 4.5f);  // stopped at its range
  EXPECT_LE(std::fabs(at.y - -4.2f), 0.2f);                           // at its target's height
  float taken = 1000 - enemyHealth(foe);
  EXPECT_GE(taken, 5 * dmg);
  EXPECT_FLOAT_EQ(std::fmod(taken, dmg), 0);  // whole arrows, no blow of its own
}

TEST_F(Archers, RangeIsStrictlyBelowFive) {
  for (float gap : {5.0f, 4.99f}) {
    eng::World& world = w;
    eng::GameObject& enemyBow = place(Side::Enemy, UnitKind::Bowman, 0, -4.5f);
    enemyBow.get<sl::appattacker>()->enabled = false;  // it stands; only the range decides
    eng::GameObject& target = place(Side::Player, UnitKind::Swordsman, -gap, -4.5f);
    target.get<sl::AttackSword>()->enabled = false;
    world.frame();
    EXPECT_EQ(enemyBow.get<sl::appattacker>()->attackTarget.is_null(), gap >= 5.0f) << gap;
    // Both units go, with a frame for the removal, so the 4.99 round starts on an empty field.
    world.destroy(enemyBow);
    world.destroy(target);
    world.frame();
  }
}

TEST_F(Archers, ShotPointTurnsAheadOfTheFacing) {
  eng::GameObject& bow = place(Side::Player, UnitKind::Bowman, 0, -4.5f);
  auto* shot = bow.get_in_children<sl::Gshootpoint>();
  ASSERT_NE(shot, nullptr);
  for (float sx : {-0.15f, 0.2f}) {
    bow.transform().local_scale = {sx, 0.2f, 0};
    // Update is called by hand, so the angle answers to the new scale without a frame in which the
    // archer could turn itself.
    shot->Update();
    float deg = shot->transform().rotation().euler_z();
    EXPECT_NEAR(deg, sx < 0 ? 173.97f : 5.72f, 0.01f) << sx;
  }
}

TEST_F(Archers, DefensiveArchersShootInTheirRangeUntilTheLossSwitchesThemOff) {
  // The player's archer reaches 6, the enemy's 5: a body 5.5 away draws only the first.
  eng::GameObject& mine = w.instantiate(sl::DefensiveArcherTemplate(Side::Player, -1), {-6, -1, 0});
  eng::GameObject& theirs = w.instantiate(sl::DefensiveArcherTemplate(Side::Enemy, -1), {6, -1, 0});
  eng::GameObject* aim = mine.find_child("aim");
  eng::Vec3 eye = aim->transform().position();
  // 3.3 across and 4.4 down make 5.5, since 10.89 + 19.36 = 30.25: inside 6 and outside 5.
  eng::GameObject& foe = dummy(eye.x + 3.3f, eye.y - 4.4f, 1000);  // 5.5 away
  // This bystander stands some 6.9 from the enemy archer's position, beyond its reach of 5, and
  // its full health later shows that no arrow wounded it.
  eng::GameObject& friendly = place(Side::Player, UnitKind::Swordsman, 0, -4.4f);
  friendly.get<sl::AttackSword>()->enabled = false;
  friendly.get<sl::Goodsword>()->enabled = false;
  seconds(4);
  EXPECT_TRUE(aim->get<eng::Animator>()->GetBool("isAttacking"));
  EXPECT_FALSE(theirs.find_child("aim")->get<eng::Animator>()->GetBool("isAttacking"));
  EXPECT_LT(enemyHealth(foe), 1000);  // its arrows carry down to the field
  EXPECT_EQ(playerHealth(friendly), sl::StatsFor(Side::Player, UnitKind::Swordsman, 0).health);

  // The loss switches off everything tagged "Defensive Bow".
  auto& tower = w.create("enemy tower").add<sl::Destroytower>();
  w.frame();
  tower.KillDefensiveBows();
  EXPECT_FALSE(mine.active_in_hierarchy());
  seconds(1);  // arrows in the air land
  // Read after that second, since an arrow already in flight still wounds once its archer is
  // switched off.
  float after = enemyHealth(foe);
  seconds(3);
  EXPECT_EQ(enemyHealth(foe), after);
  EXPECT_EQ(arrows("player arrow"), 0);
}

}  // namespace

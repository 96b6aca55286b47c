/*
 * Checks what changes the health of towers and units, and what follows from it: timed healing or
 * wear, reinforcements for a weakened tower, death at zero and catching fire. Tower tests build
 * both towers with a battle clock, link the component under test to them by handle, and wake
 * everything together. Then they step frames or deal damage and read the health back.
 */
#include "battle/add_health.h"
#include "battle/defender.h"
#include "battle/destroytower.h"
#include "battle/dye_or_walk.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/gtower.h"
#include "battle/spice_up.h"
#include "battle_fixture.h"
#include "units/centralespeed.h"

namespace {

struct Health : sltest::BattleWorld {
  sl::EnemyResourceSysteme* clock = nullptr;
  sl::Gtower* good = nullptr;
  sl::Destroytower* bad = nullptr;

  // Leaves flush_awake to the caller, so that the component under test can be added and linked
  // before anything wakes.
  void towers(float goodHealth, float badHealth) {
    clock = &w.create("enemy resources").add<sl::EnemyResourceSysteme>();
    good = &w.create("player tower").add<sl::Gtower>();
    good->health = goodHealth;
    bad = &w.create("enemy tower").add<sl::Destroytower>();
    bad->health = badHealth;
  }
};

// The amounts are taken off health, so a negative one heals. After one second the player's tower
// has 100 + 60 = 160 and the enemy's 100 - 30 = 70.
TEST_F(Health, AddHealthChangesTowersUntilTheBattleTimeReachesTheGoal) {
  towers(100, 100);
  auto& add = w.create("tower health change").add<sl::AddHealth>();
  add.objectifTime = 3;
  add.bossTower = good->object().handle();
  add.badTower = bad->object().handle();
  add.HowMuchToAddG = -60;  // heals 60 a second
  add.HowMuchToAddB = 30;   // wears 30 a second
  // Both thresholds are far above the health reached here, so just the time goal can end the
  // change.
  add.health = 1000;
  add.badHealth = 1000;
  w.flush_awake();
  frames(60);
  EXPECT_NEAR(good->GetHealth(), 160, 0.01);
  EXPECT_NEAR(bad->GetHealth(), 70, 0.01);
  while (add.timer < 3) frames(1);
  const float goodAtGoal = good->GetHealth(), badAtGoal = bad->GetHealth();
  // The clock reads 1 from its first frame, so it reaches 3 after two seconds: 100 + 2 x 60 = 220,
  // plus up to 1 for one more frame.
  EXPECT_NEAR(goodAtGoal, 221, 1.01);  // two seconds and at most a frame
  frames(600);
  EXPECT_FLOAT_EQ(good->GetHealth(), goodAtGoal);
  EXPECT_FLOAT_EQ(bad->GetHealth(), badAtGoal);
}

TEST_F(Health, AddHealthOnlyBelowItsThresholds) {
  towers(100, 100);
  auto& add = w.create("tower health change").add<sl::AddHealth>();
  // Out of reach in the 2 seconds run here, so the thresholds alone decide.
  add.objectifTime = 60;
  add.bossTower = good->object().handle();
  add.badTower = bad->object().handle();
  add.HowMuchToAddG = -60;
  add.HowMuchToAddB = -60;
  add.health = 130;    // heals the player's tower up to about 130
  add.badHealth = 50;  // the enemy's is above its threshold
  w.flush_awake();
  seconds(2);
  // Two seconds without a threshold would give about 220. Healing goes in steps of 1 a frame, so
  // it can end slightly above 130.
  EXPECT_NEAR(good->GetHealth(), 131, 1.01);
  EXPECT_FLOAT_EQ(bad->GetHealth(), 100);
}

TEST_F(Health, SpiceUpSpawnsOnceWhenTheStandingTowerIsWeakened) {
  towers(100, 100);
  eng::GameObject& warning = w.create("warning");
  warning.SetActive(false);
  eng::GameObject& spiceObject = w.create("reinforcements");
  auto& spice = spiceObject.add<sl::SpiceUp>();
  spice.bosstower = bad->object().handle();
  spice.warning = warning.handle();
  spice.healthToSpawnOn = 50;
  spice.placesToSpawn = {{12, -4, 0}, {12, -5, 0}};
  spice.ObjectToSpawn = [](eng::World& world) -> eng::GameObject& {
    eng::GameObject& o = world.create("reinforcement");
    o.set_tag("Apposwordman");
    o.transform().local_rotation = eng::Quat::from_euler_z(90);
    return o;
  };
  w.flush_awake();
  // SetHealth takes its argument off the health: 100 - 40 leaves 60, still above the threshold of
  // 50.
  bad->SetHealth(40);  // 60
  frames(2);
  EXPECT_EQ(w.count_with_tag("Apposwordman"), 0u);
  bad->SetHealth(10);  // 50, at the threshold
  frames(1);
  std::vector<eng::GameObject*> made;
  w.find_all_with_tag("Apposwordman", made);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->transform().position(), (eng::Vec3{12, -5, 0}));
  // The template's own rotation has to survive being placed.
  EXPECT_NEAR(made[0]->transform().rotation().euler_z(), 90, 1e-3);
  EXPECT_TRUE(warning.active_self());
  EXPECT_FALSE(spiceObject.active_self());
  bad->SetHealth(20);
  frames(5);
  // The object is inactive by now, so the method is called directly. The tower stands at 30, below
  // the threshold and above 0, so the count stays at 2 just because the spawn has already
  // happened.
  spice.SpawnOnhealthDown();
  EXPECT_EQ(w.count_with_tag("Apposwordman"), 2u);
}

TEST_F(Health, SpiceUpNeverSpawnsOnAFallenTower) {
  towers(100, 100);
  auto& spice = w.create("reinforcements").add<sl::SpiceUp>();
  spice.bosstower = bad->object().handle();
  spice.healthToSpawnOn = 50;
  spice.placesToSpawn = {{12, -4, 0}};
  spice.ObjectToSpawn = [](eng::World& world) -> eng::GameObject& { return world.create("reinforcement"); };
  w.flush_awake();
  // 0 is below the threshold of 50 too, but the tower no longer stands, so no reinforcements come.
  bad->SetHealth(100);  // straight to 0
  frames(3);
  EXPECT_EQ(w.find_by_name("reinforcement"), nullptr);
}

// Zero itself counts as dead and so does -0.01, while 0.1 lives. Both sides are covered, with a
// different health component for each.
TEST_F(Health, RosterMarksUnitsAtZeroHealthDead) {
  w.create("roster").add<sl::DyeOrWalk>();
  struct Case {
    const char* tag;
    bool enemy;
    float health;
    bool dies;
  } cases[] = {{"Apposwordman", true, 0, true},  {"bshieldman", true, -3, true}, {"Appobowman", true, 0.1f, false},
               {"Swordman", false, 0, true},     {"gshieldman", false, 5, false}, {"bowman", false, -0.01f, true}};
  std::vector<eng::GameObject*> units;
  for (const Case& c : cases)
    units.push_back(c.enemy ? &unit<sl::defender>(c.tag, c.health) : &unit<sl::gdefender>(c.tag, c.health));
  w.flush_awake();
  frames(1);
  // Units were added in table order, so index i pairs a unit with its case.
  for (size_t i = 0; i < units.size(); ++i) EXPECT_EQ(dead(*units[i]), cases[i].dies) << cases[i].tag;
  EXPECT_EQ(w.find_first<sl::DyeOrWalk>()->GetBows().size(), 1u);
}

TEST_F(Health, EnemyBodyStartsAtItsUnitAndCatchesFire) {
  eng::GameObject& root = w.create("Apposwordman");
  root.add<sl::Centralespeed>();
  root.transform().set_local_position({12, -4, 0});
  eng::GameObject& body = w.create("body", &root);
  body.transform().set_local_position({0.5f, 1, 0});
  eng::GameObject& flame = w.create("fire", &root);
  flame.SetActive(false);
  auto& health = body.add<sl::defender>();
  health.fire = flame.handle();
  w.flush_awake();
  frames(1);
  // With its local offset the body would be at (12.5, -3, 0); it has been moved onto the root's
  // position instead.
  EXPECT_EQ(body.transform().position(), (eng::Vec3{12, -4, 0}));
  eng::GameObject& stone = w.create("stone");
  // The trigger is called by hand in place of a real collision. The untagged stone leaves the
  // flame off, and the object tagged "Fire" lights it.
  health.OnTriggerEnter(stone);
  EXPECT_FALSE(flame.active_self());
  eng::GameObject& breath = w.create("breath");
  breath.set_tag("Fire");
  health.OnTriggerEnter(breath);
  EXPECT_TRUE(flame.active_self());
}

}  // namespace

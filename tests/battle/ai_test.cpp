/*
 * Tests when the enemy commander attacks and when it defends, given the army sizes, the player
 * tower's health and the distance of the nearest player unit. The choice is read from the enabled
 * flag of the formation component: on means defend, off means attack. Tests place units first,
 * wake them, then let time pass or call the decision directly.
 */
#include <gtest/gtest.h>

#include "base/tags.h"
#include "base/unit_roles.h"
#include "battle/ai.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "battle_fixture.h"

namespace {

struct Ranks : sl::EnemyDefenceFormation {};

struct Commander : sltest::BattleWorld {
  eng::GameObject& manager = w.create("manager");
  Ranks& ranks = manager.add<Ranks>();
  eng::GameObject& tower = w.create("player tower");
  sl::Gtower& gt = tower.add<sl::Gtower>();
  eng::GameObject& ai_object = w.create("commander");
  sl::Ai& ai = ai_object.add<sl::Ai>();

  Commander() {
    manager.add<sl::ScroptsManager>();
    gt.health = 1000;
    ai_object.transform().set_local_position({7, -4.3f, 0});
    ai.howFast = 1;
    ai.finihshHealth = 200;
    ai.enemyTower = tower.handle();
    ai.maxAggregation = 5;
    ai.b = ai.s = ai.sh = 1;
    ai.howWise = 0;
    ai.scriptManager = manager.handle();
    // Starts off, so a later true must come from a decision to defend.
    ranks.enabled = false;
  }
  void enemies(int n) {
    for (int i = 0; i < n; ++i) unit<sl::defender>(sl::tags::kAppoSwordman);
  }
  eng::GameObject& player_at(float x) {
    eng::GameObject& u = unit<sl::gdefender>(sl::tags::kSwordman);
    u.transform().set_local_position({x, -4.3f, 0});
    return u;
  }
  // Two decisions: the first sees the scene values, the second the counted armies.
  bool defends_after_a_decision() {
    w.flush_awake();
    seconds(1.05f);
    return ranks.enabled;
  }
};

TEST_F(Commander, WeighsTheArmies) {
  struct Case {
    int enemy_units;
    bool defends;
  } cases[] = {{3, false}, {2, true}, {10, false}};
  // Test has a pure virtual TestBody, so this small subclass is what lets each case build its own
  // fresh world.
  struct One : Commander {
    void TestBody() override {}
  };
  for (const Case& c : cases) {
    One k;
    k.enemies(c.enemy_units);
    k.player_at(-10);
    // Three against one: 3 >= 1 + 1.5. Two: 2 < 2.5 and 2 < 2 * 5. Ten: 10 >= 2 * 5.
    EXPECT_EQ(k.defends_after_a_decision(), c.defends) << c.enemy_units << " enemy units";
  }
}

TEST_F(Commander, AttacksAWeakTower) {
  enemies(1);
  player_at(-10);
  player_at(-10);
  // Two players against one enemy would mean defending, as at 201 below; health equal to the limit
  // of 200 overrides that.
  gt.health = 200;
  EXPECT_FALSE(defends_after_a_decision());
  gt.health = 201;
  seconds(1);
  EXPECT_TRUE(ranks.enabled);
}

TEST_F(Commander, ClosenessAttacksAtOnceButTheDecisionOnlyBelowSix) {
  enemies(1);
  player_at(-10);
  player_at(-10);
  eng::GameObject& near = player_at(1.0f);  // exactly 6 from the commander
  // The body is put exactly on its root, so that the distance is 7 - 1 = 6 with no offset.
  near.get_in_children<sl::gdefender>()->object().transform().set_local_position({});
  w.flush_awake();
  w.frame();
  EXPECT_FALSE(ranks.enabled);  // the per-frame test attacks at 6
  // Switched back on by hand, with no frame run afterwards, so that what follows shows the effect
  // of Check alone.
  ranks.enabled = true;
  ai.Check();
  EXPECT_TRUE(ranks.enabled);   // the decision does not
  // The distance is now 7 - 1.1 = 5.9, just under the limit.
  near.transform().set_local_position({1.1f, -4.3f, 0});
  ai.Check();
  EXPECT_FALSE(ranks.enabled);
}

TEST_F(Commander, NoPlayerBodiesIsNoReasonToAttack) {
  enemies(1);
  w.flush_awake();
  seconds(3);
  EXPECT_TRUE(ranks.enabled);
}

}  // namespace

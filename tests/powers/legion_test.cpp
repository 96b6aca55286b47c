/*
 * Presses the legion buttons by calling the spawner's methods, then compares the units on the
 * field, the charges left in the prefs and the shop canvases. Each test sets its charges and field
 * first and runs a frame before pressing, so components that work per frame have seen the new
 * state. The presses themselves are mostly checked without another frame, which shows that their
 * effect is immediate. Announcement is a separate world for the timed weakening of melee units.
 */
#include <string>
#include <vector>

#include "battle/defender_spawner.h"
#include "battle/fight_optimisation.h"
#include "platform/ui/label.h"
#include "powers/back_up_announcement.h"
#include "powers_fixture.h"
#include "units/attack_sword.h"

namespace {

struct Legions : sltest::PowersWorld {
  eng::GameObject& coinsPanel = shopPanel("Coins");
  eng::GameObject& gemsPanel = shopPanel("Gems");
  eng::GameObject& column = w.create("column");
  sl::DefenderSpawner& spawner = column.add<sl::DefenderSpawner>();
  eng::Label& counter = w.create("counter").add<eng::Label>("0");

  // Each template names its unit after tag and level, as in "bowman 2", so a test can tell which
  // level was picked. The tag is captured by value because the templates outlive this call.
  static std::vector<eng::Template> levels(std::string tag) {
    std::vector<eng::Template> list;
    for (int level = 0; level < 5; ++level)
      list.push_back([tag, level](eng::World& world) -> eng::GameObject& {
        eng::GameObject& o = world.create(tag + " " + std::to_string(level));
        o.set_tag(tag);
        return o;
      });
    return list;
  }
  Legions() {
    spawner.sword = levels("Swordman");
    spawner.bow = levels("bowman");
    spawner.shield = levels("gshieldman");
    spawner.maxFighter = 12;
    for (int i = 0; i < 6; ++i) {
      eng::GameObject& p = w.create("legion point");
      // The heights run from -3.5 down to -5 in steps of 0.3. No two points coincide, so a unit's
      // position tells which point it came from.
      p.transform().set_local_position({-12, -3.5f - 0.3f * float(i), 0});
      spawner.spawners.push_back(p.handle());
    }
    auto& count = w.create("counter logic").add<sl::FightOptimisation>();
    count.txt = counter.object().handle();
    w.set_time_scale(1);
    start();
  }
  // Counts by tag, so units placed by field() and units from a legion add up together.
  int army() const {
    return int(w.count_with_tag("Swordman") + w.count_with_tag("bowman") + w.count_with_tag("gshieldman"));
  }
  // Bare objects are enough here: the sword tag alone makes them part of the army.
  void field(int n) {
    for (int i = 0; i < n; ++i) w.create("standing").set_tag("Swordman");
  }
};

TEST_F(Legions, RoomMeansAtMostMaxFighterLessSixOnTheField) {
  prefs.SetInt(sl::keys::kSwordLegion, 3);
  // Six is the largest field that still has room: 6 standing and 6 new make exactly 12.
  field(6);
  frames(1);
  spawner.SwordLegion();
  EXPECT_EQ(army(), 12);
  EXPECT_EQ(prefs.GetInt(sl::keys::kSwordLegion), 2);
  // Full now, also for a second press in the same frame as the first.
  spawner.SwordLegion();
  EXPECT_EQ(army(), 12);
  EXPECT_EQ(prefs.GetInt(sl::keys::kSwordLegion), 2);
  EXPECT_FALSE(canvasOpen(coinsPanel));  // a charge is there: the counter blinks instead
}

TEST_F(Legions, TwoPressesInOneFrameStayWithinTheLimit) {
  prefs.SetInt(sl::keys::kBowsLegion, 2);
  // One standing unit and the first legion make 7. A second legion would make 13, so it is refused
  // and keeps its charge. This fails if room is judged by a count taken once per frame.
  field(1);
  frames(1);
  spawner.BowsLegion();
  spawner.BowsLegion();
  EXPECT_EQ(army(), 7);
  EXPECT_EQ(prefs.GetInt(sl::keys::kBowsLegion), 1);
}

TEST_F(Legions, NoChargeOpensTheKindsShopEvenOnAFullField) {
  struct Case {
    void (sl::DefenderSpawner::*legion)();
    const char* panel;
  };
  const Case cases[] = {{&sl::DefenderSpawner::SwordLegion, "Coins"},
                        {&sl::DefenderSpawner::SwordMixte, "Coins"},
                        {&sl::DefenderSpawner::BowsLegion, "Gems"},
                        {&sl::DefenderSpawner::ShieldsLegion, "Gems"}};
  // The field is full and no charge is set, so both reasons to refuse apply. The shop must win,
  // which means the charge is looked at before the room.
  field(12);
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // One world serves all four cases, so both canvases are closed and time is restarted.
    // Otherwise an earlier case could make a later one pass.
    coinsPanel.children().front()->SetActive(false);
    gemsPanel.children().front()->SetActive(false);
    w.set_time_scale(1);
    (spawner.*c.legion)();
    EXPECT_TRUE(canvasOpen(std::string(c.panel) == "Coins" ? coinsPanel : gemsPanel));
    EXPECT_EQ(w.time_scale(), 0.0f);
    EXPECT_EQ(army(), 12);
  }
}

TEST_F(Legions, AMixedLegionIsTwoOfEachOnTheirPoints) {
  prefs.SetInt(sl::keys::kMixteLegion, 1);
  prefs.SetInt("bowmanLevel", 2);
  frames(1);
  spawner.SwordMixte();
  // Index i is the spawn point: swords take points 0 and 1, bows 2 and 3, shields 4 and 5.
  const char* expected[] = {"Swordman", "Swordman", "bowman", "bowman", "gshieldman", "gshieldman"};
  for (int i = 0; i < 6; ++i) {
    eng::GameObject* point = w.get(spawner.spawners[size_t(i)]);
    bool found = false;
    w.for_each_with_tag(expected[i], [&](eng::GameObject& u) {
      // Exact comparison works because no frame has run since the spawn, so no unit has moved off
      // its point.
      if (u.transform().position() == point->transform().position()) found = true;
    });
    EXPECT_TRUE(found) << "point " << i;
  }
  EXPECT_NE(w.find_by_name("bowman 2"), nullptr);
  EXPECT_EQ(prefs.GetInt(sl::keys::kMixteLegion), 0);
  // With the charge used up, another press must leave the count at 0 and not take it below.
  spawner.SwordMixte();
  EXPECT_EQ(prefs.GetInt(sl::keys::kMixteLegion), 0);
}

TEST_F(Legions, AllSixOrNone) {
  prefs.SetInt(sl::keys::kShieldsLegion, 1);
  // Destroying the sixth point leaves five usable ones. The legion must notice this before it
  // creates any unit or takes the charge, since five units for a full charge would break the rule.
  w.destroy(*w.get(spawner.spawners[5]));
  frames(1);
  spawner.ShieldsLegion();
  EXPECT_EQ(army(), 0);
  EXPECT_EQ(prefs.GetInt(sl::keys::kShieldsLegion), 1);
}

struct Announcement : sltest::PowersWorld {
  eng::GameObject& banner = w.create("announcement");
  sl::BackUpAnnouncement& announcement = banner.add<sl::BackUpAnnouncement>();
  eng::GameObject& sign = w.create("sign", &banner);

  eng::GameObject& swordsman(float damage) {
    eng::GameObject& u = w.create("swordsman");
    u.set_tag("Swordman");
    u.add<sl::AttackSword>().dammage = damage;
    // Switched off so that the attack does not run by itself. The announcement must still find it
    // and change its damage.
    u.get<sl::AttackSword>()->enabled = false;
    return u;
  }
  Announcement() {
    sign.SetActive(false);
    announcement.Constitutes = {sign.handle()};
    // Inactive through start(), so that the countdown begins when the test shows the banner.
    banner.SetActive(false);
  }
};

TEST_F(Announcement, WeakensTheMeleeStandingFrom3sTo8s) {
  eng::GameObject& early = swordsman(50);
  eng::GameObject& shield = swordsman(165);
  // Replaces the sword tag, so the pair covers both kinds of melee unit.
  shield.set_tag("gshieldman");
  start();
  banner.SetActive(true);
  frames(1);
  EXPECT_TRUE(sign.active_self());
  // The checks fall at about 3.05, 5.05, 7.95 and 8.05 s after the banner appears. At the first,
  // damage is a tenth: 50 becomes 5 and 165 becomes 16.5.
  seconds(3.05f);
  EXPECT_FLOAT_EQ(early.get<sl::AttackSword>()->dammage, 5);
  EXPECT_FLOAT_EQ(shield.get<sl::AttackSword>()->dammage, 16.5f);
  // Arrives after the weakening, so it keeps 50 throughout. Restoring must touch only the units
  // that were weakened; multiplying every melee unit by ten would leave this one at 500.
  eng::GameObject& late = swordsman(50);
  seconds(2);
  EXPECT_FALSE(sign.active_self());
  seconds(2.9f);
  EXPECT_FLOAT_EQ(early.get<sl::AttackSword>()->dammage, 5);
  seconds(0.1f);
  EXPECT_FLOAT_EQ(early.get<sl::AttackSword>()->dammage, 50);
  EXPECT_FLOAT_EQ(shield.get<sl::AttackSword>()->dammage, 165);
  EXPECT_FLOAT_EQ(late.get<sl::AttackSword>()->dammage, 50);
  EXPECT_FALSE(banner.active_self());
}

}  // namespace

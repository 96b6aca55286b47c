// The level-1 battle with its formations and commander, run headless.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "battle/ai.h"
#include "battle/attackordefend.h"
#include "battle/defender.h"
#include "battle/scropts_manager.h"
#include "battle/tags.h"
#include "platform/core/world.h"
#include "scenes/level_table.h"
#include "scenes/unit_templates.h"
#include "units/apposworddefend.h"
#include "units/defendinposition.h"
#include "units/isanyonemoving.h"
#include "units/organisedattackshield.h"
#include "units/shieldman_defnece.h"

namespace {

struct BattleFormations : ::testing::Test {
  sl::GameSession session;
  eng::World* w = nullptr;

  void SetUp() override {
    session.open_in_memory(5);
    w = &session.world();
    w->echo_log = false;
    w->load_scene_now(1);
  }
  void seconds(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) w->frame();
  }
  eng::GameObject& manager() const { return w->find_first<sl::ScroptsManager>()->object(); }
  size_t enemies() const {
    return w->count_with_tag(sl::tags::kAppoSwordman) + w->count_with_tag(sl::tags::kAppoBowman) +
           w->count_with_tag(sl::tags::kBShieldman);
  }
};

TEST_F(BattleFormations, TheCommanderTakesTheLevelsValuesAndSwitchesTheEnemysRanks) {
  const sl::LevelRow& row = sl::LevelRowFor(1);
  auto* ai = w->find_first<sl::Ai>();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->howFast, row.howFast);
  EXPECT_EQ(ai->maxAggregation, row.maxAggregation);
  EXPECT_EQ(ai->finihshHealth, row.finihshHealth);
  EXPECT_EQ(w->get(ai->scriptManager), &manager());
  auto* ranks = manager().get<sl::Apposworddefend>();
  ASSERT_NE(ranks, nullptr);
  EXPECT_FALSE(manager().get<sl::Isanyonemoving>()->enabled);

  // Two shield-men hold before the player's tower; weaker, the enemy holds its own ranks.
  sl::GiveOrder(*manager().get<sl::Attackordefend>(), sl::Order::Defend);
  for (float y : {-3.8f, -4.8f}) w->instantiate(sl::UnitTemplate(sl::Side::Player, sl::UnitKind::Shieldman, 0), {-12, y, 0});
  seconds(25);
  EXPECT_TRUE(ranks->enabled);
  int standing = 0;
  w->for_each_with_tag(sl::tags::kAppoSwordman, [&](eng::GameObject& u) {
    float x = u.transform().position().x;
    EXPECT_LT(x, 12.0f);
    if (x > 1.0f && x < 5.9f) ++standing;
  });
  EXPECT_GT(standing, 0);

  // Grown strong, it comes out.
  int waited = 0;
  while (ranks->enabled && waited++ < 120) seconds(1);
  EXPECT_FALSE(ranks->enabled);
  EXPECT_GT(enemies(), 0u);

  // Its army struck down, it holds again at its next decision.
  auto kill = [&](std::string_view tag) {
    w->for_each_with_tag(tag, [](eng::GameObject& u) {
      if (auto* d = u.get_in_children<sl::defender>()) d->DealDamage(100000);
    });
  };
  kill(sl::tags::kAppoSwordman);
  kill(sl::tags::kAppoBowman);
  kill(sl::tags::kBShieldman);
  seconds(row.howFast + 0.5);
  EXPECT_TRUE(ranks->enabled);
}

}  // namespace

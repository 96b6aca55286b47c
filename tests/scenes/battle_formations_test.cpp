// The level-1 battle with its formations and commander, run headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/tags.h"
#include "battle/ai.h"
#include "battle/attackordefend.h"
#include "battle/defender.h"
#include "battle/scropts_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "scenes/level_table.h"
#include "scenes/unit_templates.h"
#include "support/session_test.h"
#include "units/apposworddefend.h"
#include "units/defendinposition.h"
#include "units/give_order.h"
#include "units/isanyonemoving.h"
#include "units/organisedattackshield.h"
#include "units/shieldman_defnece.h"

namespace {

struct BattleFormations : sltest::SessionTest {
  BattleFormations() : SessionTest(5) {}

  void SetUp() override {
    w->load_scene_now(1);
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

// The organised block on the real level: once it stands it marches as one towards
// the enemy, shield wall in front of the bowmen, every unit in its walk, and only the
// wall meeting the enemy ends the march.
TEST_F(BattleFormations, TheOrganisedBlockMarchesBeforeItsFirstBlow) {
  std::vector<eng::ObjectHandle> shields, bows;
  for (int i = 0; i < 3; ++i) {
    shields.push_back(w->instantiate(sl::UnitTemplate(sl::Side::Player, sl::UnitKind::Shieldman, 0), {-12, -3.8f - 0.4f * float(i), 0}).handle());
    bows.push_back(w->instantiate(sl::UnitTemplate(sl::Side::Player, sl::UnitKind::Bowman, 0), {-12, -4.0f - 0.4f * float(i), 0}).handle());
  }
  sl::GiveOrder(*manager().get<sl::Attackordefend>(), sl::Order::OrganisedAttack);
  auto* sm = w->find_first<sl::ScroptsManager>();
  for (int i = 0; i < 60 * 60 && sm->enabled; ++i) w->frame();
  ASSERT_FALSE(sm->enabled) << "the block never stood";

  auto x = [&](eng::ObjectHandle h) { return w->get(h)->transform().position().x; };
  auto flag = [&](eng::ObjectHandle h, const char* name) { return w->get(h)->get<eng::Animator>()->GetBool(name); };
  std::vector<float> start;
  for (auto h : shields) start.push_back(x(h));
  // A sword's blow, from the block or at it (arrows are shots, not blows).
  auto blow = [&] {
    bool struck = false;
    for (const auto& list : {shields, bows})
      for (auto h : list) struck |= !w->get(h) || flag(h, "isAttacking");
    for (auto tag : {sl::tags::kAppoSwordman, sl::tags::kBShieldman})
      w->for_each_with_tag(tag, [&](eng::GameObject& u) { struck |= u.get<eng::Animator>()->GetBool("isAttacking"); });
    return struck;
  };
  int frames = 0, walking = 0, sampled = 0;
  for (; frames < 60 * 120 && !blow(); ++frames) {
    w->frame();
    if (frames % 30 == 29 && manager().get<sl::Attackordefend>()->organisedAttack)
      for (const auto& list : {shields, bows})
        for (auto h : list) {
          ++sampled;
          walking += w->get(h)->get<eng::Animator>()->current_state() == "walk";
        }
  }
  ASSERT_LT(frames, 60 * 120) << "no blow in two minutes";
  float front = 1e9f, back = -1e9f;
  for (size_t i = 0; i < shields.size(); ++i) {
    EXPECT_GE(x(shields[i]) - start[i], 3.0f) << "shield-man " << i;
    front = std::min(front, x(shields[i]));
  }
  for (auto h : bows) back = std::max(back, x(h));
  EXPECT_LT(back, front) << "the bowmen behind the wall";
  ASSERT_GT(sampled, 0);
  EXPECT_EQ(walking, sampled) << "every unit walks in the march";
}

}  // namespace

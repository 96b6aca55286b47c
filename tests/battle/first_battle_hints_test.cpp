#include <gtest/gtest.h>

#include "app/game_session.h"
#include "base/prefs_keys.h"
#include "battle/attackordefend.h"
#include "battle/battle_report.h"
#include "battle/defender_spawner.h"
#include "battle/destroytower.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/first_battle_hints.h"
#include "battle/stars_display.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "base/tags.h"

namespace {

struct FirstBattle : ::testing::Test {
  sl::GameSession session;
  eng::World* w = nullptr;
  void SetUp() override {
    session.open_in_memory(1);
    w = &session.world();
    w->echo_log = false;
  }
  void Load(int level) {
    w->load_scene_now(level);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w->frame(1.0f / 60);
  }
  eng::GameObject* Plate() { return w->find_by_name("hint plate"); }
  sl::FirstBattleHints* Hints() { return Plate() ? Plate()->get<sl::FirstBattleHints>() : nullptr; }
};

}  // namespace

// Each hint goes once done; winning level 1 puts them away for good.
TEST_F(FirstBattle, HintsFollowThePlayerAndStopAfterTheWin) {
  Load(1);
  ASSERT_NE(Hints(), nullptr);
  eng::GameObject* plate = Plate();
  EXPECT_TRUE(plate->active_in_hierarchy());
  EXPECT_EQ(Hints()->step(), 0);
  auto* column = w->find_first<sl::DefenderSpawner>();
  column->SetDefender(column->swordman);
  Frames(1);
  EXPECT_EQ(Hints()->step(), 1);
  auto* stars = w->find_first<sl::StarsDisplay>();
  ASSERT_NE(stars, nullptr);
  stars->star = 6;
  Frames(1);
  column->SpawnDefender({-12, -4});
  Frames(2);
  EXPECT_EQ(Hints()->step(), 2);
  // Three fighters raised: the player keeps the army growing.
  for (int i = 0; i < 2; ++i) {
    column->SetDefender(column->swordman);
    stars->star = 6;
    Frames(1);
    column->SpawnDefender({-12, -4});
    Frames(2);
  }
  EXPECT_EQ(Hints()->step(), 3);
  auto* flags = w->find_first<sl::Attackordefend>();
  ASSERT_NE(flags, nullptr);
  flags->defend = true;
  Frames(1);
  EXPECT_EQ(Hints()->step(), 4);
  // The powers are told for a few seconds, then the zoom.
  Frames(int(sl::FirstBattleHints::kPowersHintSeconds * 60) + 2);
  EXPECT_EQ(Hints()->step(), 5);
  // The enemy tower falls: the level is won and the hints are done.
  auto* tower = w->find_first<sl::Destroytower>();
  ASSERT_NE(tower, nullptr);
  tower->health = 0;
  Frames(1);
  EXPECT_FALSE(plate->active_self());
  EXPECT_EQ(session.prefs().GetInt(sl::keys::kFirstBattleHints), 1);
  Load(1);
  EXPECT_EQ(Plate(), nullptr);  // built, and put away at once (a name look-up skips it)
  // Other levels have none.
  Load(2);
  EXPECT_EQ(Plate(), nullptr);
}

// The first battle waits for a newcomer: no enemy income until two fighters stand or
// 20 s have passed, until level 1 is won in this mode. Every other battle earns at once.
TEST_F(FirstBattle, TheEnemyWaitsForTheNewcomersFirstFighters) {
  struct Case {
    const char* name;
    int level;
    bool won;
    int deployAt;      // seconds in; -1: none
    float quietUntil;  // the enemy has no stars until then
    float earningBy;   // and has some by then
  } cases[] = {
      {"waits 20 s", 1, false, -1, 19.5f, 21},
      {"two fighters end the wait", 1, false, 5, 5, 6},
      {"won once", 1, true, -1, 0, 1},
      {"another level", 2, false, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.prefs().SetString(sl::keys::kUnlocked.data() + std::string("1"), c.won ? "true" : "false");
    Load(c.level);
    auto* income = w->find_first<sl::EnemyResourceSysteme>();
    ASSERT_NE(income, nullptr);
    for (int frame = 0; frame < int(c.earningBy * 60); ++frame) {
      if (c.deployAt >= 0 && frame == c.deployAt * 60)
        for (int i = 0; i < 2; ++i) sl::BattleReport::Of(*w)->CountDeployed(true);
      if (frame == int(c.quietUntil * 60) - 1) {
        EXPECT_EQ(income->star, 0.0f) << "earning too soon";
      }
      Frames(1);
    }
    EXPECT_GT(income->star, 0.0f);
  }
}

// While the fireball is aimed, its own hint stands where the first battle's hints do:
// those make way, and come back after the throw.
TEST_F(FirstBattle, HintsMakeWayForTheAimsHint) {
  Load(1);
  ASSERT_NE(Hints(), nullptr);
  auto* label = Plate()->get_in_children<eng::Label>();
  std::vector<eng::Canvas*> canvases;
  w->find_all(canvases, true);
  std::vector<eng::GameObject*> aims;
  for (eng::Canvas* c : canvases)
    if (c->object().tag() == sl::tags::kShootCanvas) aims.push_back(&c->object());
  ASSERT_EQ(aims.size(), 1u);
  aims[0]->SetActive(true);
  Frames(1);
  EXPECT_EQ(label->color.a, 0);
  aims[0]->SetActive(false);
  Frames(1);
  EXPECT_EQ(label->color.a, 255);
}

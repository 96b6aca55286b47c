/*
 * Plays battles to their end: a tower whose health reaches 0 falls for about two seconds of real
 * time, then is removed, one end panel opens and the clock stops a few seconds later. SetHealth
 * takes damage and subtracts it, and the tower reacts in its next frame step, so tests deal damage
 * and then step frames. The panel is held by the tower that survives, the win panel by the
 * player's and the loss panel by the enemy's. When both towers fall close together, the order of
 * steps within a frame matters, and the last tests pin down the outcome.
 */
#include "battle/destroytower.h"
#include "battle/gtower.h"

#include <functional>
#include <utility>

#include "base/prefs_keys.h"
#include "battle/health_bar.h"
#include "battle_fixture.h"
#include "camera/camerashake.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace {

// Deals damage to the enemy tower in its own frame step, when its turn comes.
struct EnemyTowerHit : eng::Behaviour {
  float damage = 0;
  void Update() override {
    // The tower is looked up each time because it may already be gone. Setting damage back to 0
    // makes one value land once; later frames subtract nothing.
    if (auto* tower = world().find_first<sl::Destroytower>()) tower->SetHealth(damage);
    damage = 0;
  }
};

// The pointers stay null until build runs. A fallen tower is destroyed, so tests that outlast the
// fall take its handle beforehand and ask the world for it in place of using the pointer.
struct Towers : sltest::BattleWorld {
  eng::GameObject* camera = nullptr;
  eng::GameObject* enemyTower = nullptr;
  eng::GameObject* playerTower = nullptr;
  eng::GameObject* enemyPart = nullptr;
  eng::GameObject* playerPart = nullptr;
  eng::GameObject* winPanel = nullptr;
  eng::GameObject* lossPanel = nullptr;
  eng::GameObject* enemySpawner = nullptr;
  eng::GameObject* defensiveBow = nullptr;
  sl::Destroytower* enemy = nullptr;
  sl::Gtower* player = nullptr;

  // The tag lets a test find and count the puffs. No position is set here, so where they appear is
  // up to the tower.
  static eng::Template smoke() {
    return [](eng::World& world) -> eng::GameObject& {
      eng::GameObject& o = world.create("smoke");
      o.set_tag("smoke");
      return o;
    };
  }

  // Both towers as a battle scene builds them; created as one build so the health
  // components read the divided value.
  // `between` builds what steps after the player's tower and before the enemy's.
  void build(float towerHealth, const std::function<void()>& between = {}) {
    camera = &w.create("camera");
    camera->add<sl::Camerashake>();
    camera->add<eng::Camera>();
    camera->add<eng::AudioSource>("battle music", 1, true);

    // Both panels start hidden, so an active one shows that a tower opened it.
    winPanel = &w.create("win panel");
    winPanel->SetActive(false);
    lossPanel = &w.create("loss panel");
    lossPanel->SetActive(false);
    enemySpawner = &w.create("enemy spawn point");
    defensiveBow = &w.create("defensive bow");
    defensiveBow->set_tag("Defensive Bow");

    playerTower = &w.create("player tower");
    // The parts stand beside the tower object: their fallen art stays after it goes.
    playerPart = &w.create("player tower part");
    playerPart->add<eng::Animator>();
    player = &playerTower->add<sl::Gtower>();
    // Has to be set before flush_awake, since waking divides this value by the stored mode.
    player->health = towerHealth;
    player->towers = {playerPart->handle()};
    player->smoke = smoke();
    player->winCanvas = winPanel->handle();
    if (between) between();

    enemyTower = &w.create("enemy tower");
    enemyTower->set_tag("GoodTower");
    enemyPart = &w.create("enemy tower part");
    enemyPart->add<eng::Animator>();
    enemy = &enemyTower->add<sl::Destroytower>();
    enemy->health = towerHealth;
    enemy->towers = {enemyPart->handle()};
    enemy->smoke = smoke();
    enemy->spawners = {enemySpawner->handle()};
    // The enemy tower watches the player's through this handle. Once it no longer leads to a
    // tower, the enemy side has won.
    enemy->otherTower = playerTower->handle();
    enemy->looseCanvas = lossPanel->handle();
    w.flush_awake();
  }
  bool shaking() const { return camera->get<sl::Camerashake>()->shake; }
};

TEST_F(Towers, StoredModeDividesStartingHealth) {
  struct Case {
    int mode;
    float health;
  } cases[] = {{1, 300}, {2, 150}, {3, 100}, {0, 300}, {-2, 300}};
  for (const Case& c : cases) {
    // Every case needs a new world, because the division happens once, on waking. The fixture's
    // store is handed over so that the towers there can read the mode.
    eng::World fresh{1};
    fresh.provide<sl::PrefsStore>(&prefs);
    // Mode 2 turns 300 into 150 and mode 3 into 100. Zero and negative modes count as 1, so there
    // is no division by 0 and no negative health.
    prefs.SetInt(sl::keys::kTowerDivisor, c.mode);
    auto& g = fresh.create("player tower").add<sl::Gtower>();
    g.health = 300;
    auto& d = fresh.create("enemy tower").add<sl::Destroytower>();
    d.health = 300;
    fresh.flush_awake();
    EXPECT_FLOAT_EQ(g.GetHealth(), c.health) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(d.GetHealth(), c.health) << "mode " << c.mode;
  }
}

// The stored mode 2 halves 400 to 200, and the bars must take that as full. A hit of 50 then
// leaves 150 of 200, which is 0.75.
TEST_F(Towers, HealthBarsStartFullAtTheHalvedHealthAndFollowTheTowers) {
  prefs.SetInt(sl::keys::kTowerDivisor, 2);
  eng::GameObject& bars = w.create("health bars");
  eng::Slider& ours = w.create("player bar").add<eng::Slider>();
  eng::Slider& theirs = w.create("enemy bar").add<eng::Slider>();
  auto& bar = bars.add<sl::HealthBar>();
  build(400);
  // The handles are filled in after build has woken everything, so the bar can only take its full
  // health from the towers in the frame that follows.
  bar.scrll = ours.object().handle();
  bar.bscrll = theirs.object().handle();
  bar.tower = playerTower->handle();
  bar.btower = enemyTower->handle();
  frames(1);
  EXPECT_FLOAT_EQ(bar.health, 200);
  EXPECT_FLOAT_EQ(ours.value, 1);
  EXPECT_FLOAT_EQ(theirs.value, 1);
  enemy->SetHealth(50);
  frames(1);
  EXPECT_FLOAT_EQ(bar.bhealth, 150);
  EXPECT_FLOAT_EQ(theirs.value, 0.75f);
  enemy->SetHealth(150);
  // By now the tower object is gone, and the bar has to show 0 for it, not the last health it
  // read.
  seconds(2.1f);  // fallen and removed
  EXPECT_FLOAT_EQ(bar.bhealth, 0);
  EXPECT_FLOAT_EQ(theirs.value, 0);
  EXPECT_FLOAT_EQ(ours.value, 1);
}

// A body with bossTower passes its damage on in full and also takes it itself: 100 falls to 70 and
// the tower's 500 to 470. The body without one harms only itself. Healing by 50 gives 120 and 520,
// so neither is capped at its starting health.
TEST_F(Towers, HitsOnTowerPartsReachTheTower) {
  build(500);
  auto& enemyWall = enemyPart->add<sl::defender>();
  enemyWall.bossTower = enemyTower->handle();
  auto& playerWall = playerPart->add<sl::gdefender>();
  playerWall.bossTower = playerTower->handle();
  auto& lone = w.create("unit body").add<sl::defender>();
  w.flush_awake();
  frames(1);
  enemyWall.DealDamage(30);
  playerWall.DealDamage(30);
  lone.DealDamage(30);
  EXPECT_FLOAT_EQ(enemyWall.GetHealth(), 70);
  EXPECT_FLOAT_EQ(enemy->GetHealth(), 470);
  EXPECT_FLOAT_EQ(playerWall.GetHealth(), 70);
  EXPECT_FLOAT_EQ(player->GetHealth(), 470);
  EXPECT_FLOAT_EQ(lone.GetHealth(), 70);
  // Negative damage heals, through the tower too.
  enemyWall.DealDamage(-50);
  EXPECT_FLOAT_EQ(enemyWall.GetHealth(), 120);
  EXPECT_FLOAT_EQ(enemy->GetHealth(), 520);
  // The tower part keeps its place: only unit bodies move to their unit.
  EXPECT_EQ(enemyPart->transform().position(), eng::Vec3{});
}

TEST_F(Towers, WinSequenceRunsOnRealTimeWhilePaused) {
  build(100);
  eng::GameObject& badSword = unit<sl::defender>("Apposwordman");
  eng::GameObject& badBow = unit<sl::defender>("Appobowman");
  eng::GameObject& badShield = unit<sl::defender>("bshieldman");
  eng::GameObject& ours = unit<sl::gdefender>("Swordman");
  eng::GameObject& dragon = w.create("dragon");
  dragon.set_tag("Drag");
  w.flush_awake();
  frames(1);
  // Exactly 0 already counts as fallen. The enemy army, its spawner and the dragon go in the next
  // frame, without waiting for the fall to end.
  enemy->SetHealth(100);  // exactly 0
  frames(1);
  for (eng::GameObject* u : {&badSword, &badBow, &badShield}) EXPECT_TRUE(dead(*u)) << u->tag();
  EXPECT_FALSE(dead(ours));
  EXPECT_FALSE(enemySpawner->active_self());
  EXPECT_FALSE(dragon.active_self());
  EXPECT_TRUE(shaking());

  // Paused during the fall: the 2 s wait is real time.
  w.set_time_scale(0);
  // Taken while the tower still exists, because enemyTower must not be followed after the fall.
  eng::ObjectHandle towerHandle = enemyTower->handle();
  seconds(1.9f);
  ASSERT_NE(w.get(towerHandle), nullptr);
  seconds(0.2f);
  EXPECT_EQ(w.get(towerHandle), nullptr);
  EXPECT_TRUE(enemyPart->get<eng::Animator>()->GetBool("Destroyed"));
  EXPECT_EQ(w.count_with_tag("GoodTower"), 0u);
  EXPECT_TRUE(winPanel->active_self());
  EXPECT_FALSE(camera->get<eng::AudioSource>()->enabled());
  EXPECT_TRUE(shaking());  // raised again by the win panel

  w.set_time_scale(1);
  // The win panel is up by now, and the clock stops between 3.9 s and 4.1 s after it was set
  // running again.
  seconds(3.9f);
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
  EXPECT_FALSE(lossPanel->active_self());
}

TEST_F(Towers, CollapseMarksPartsAndSmokesAtTheTower) {
  build(100);
  w.flush_awake();
  frames(1);
  eng::ObjectHandle towerHandle = playerTower->handle();
  // Takes the health from 100 to -100, which fells the tower just as exactly 0 does.
  player->SetHealth(200);
  frames(1);
  EXPECT_TRUE(shaking());
  seconds(2);
  std::vector<eng::GameObject*> smokes;
  w.find_all_with_tag("smoke", smokes);
  ASSERT_EQ(smokes.size(), 2u);
  // The tower stands at the origin and the template places nothing, so both positions are fixed by
  // the tower's own code.
  EXPECT_EQ(smokes[0]->transform().position(), (eng::Vec3{-7, -1, 0}));
  EXPECT_EQ(smokes[1]->transform().position(), (eng::Vec3{-7, -5, 0}));
  EXPECT_TRUE(playerPart->get<eng::Animator>()->GetBool("Destroyed"));
  EXPECT_FALSE(shaking());
  EXPECT_EQ(w.get(towerHandle), nullptr);
  EXPECT_TRUE(enemy->iWon);
}

// The mirror of the win: the player's army dies, the enemy's lives on, and the clock stops about 5
// s after the loss panel opens. The clock is stopped during the fall to show that this wait, too,
// is real time.
TEST_F(Towers, LossSequenceKillsTheArmyAndFreezesFiveSecondsLater) {
  build(100);
  eng::GameObject& sword = unit<sl::gdefender>("Swordman");
  eng::GameObject& bow = unit<sl::gdefender>("bowman");
  eng::GameObject& shield = unit<sl::gdefender>("gshieldman");
  eng::GameObject& theirs = unit<sl::defender>("Apposwordman");
  w.flush_awake();
  frames(1);
  eng::ObjectHandle towerHandle = playerTower->handle();
  player->SetHealth(100);
  frames(1);
  w.set_time_scale(0);
  seconds(2);
  EXPECT_EQ(w.get(towerHandle), nullptr);
  // The enemy sees the player's tower gone: defensive archers off, loss panel.
  frames(1);
  EXPECT_TRUE(lossPanel->active_self());
  EXPECT_FALSE(defensiveBow->active_self());
  for (eng::GameObject* u : {&sword, &bow, &shield}) EXPECT_TRUE(dead(*u)) << u->tag();
  EXPECT_FALSE(dead(theirs));
  EXPECT_FALSE(winPanel->active_self());
  w.set_time_scale(1);
  seconds(4.9f);
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
}

// The first tower at 0 decides; both in one frame is the player's win. Exactly one
// end panel opens and the battle freezes behind it.
enum class BothFall { SameFrame, SameFrameEnemyLast, PlayerFirst, EnemyFirst };
// The second half of each parameter is true when the player should win.
struct TowersBothFall : Towers, ::testing::WithParamInterface<std::pair<BothFall, bool>> {};

TEST_P(TowersBothFall, OneOutcomeOnePanel) {
  auto [when, won] = GetParam();
  // The hit steps between the two towers: in the frame it strikes, the player's tower
  // has already begun to fall.
  EnemyTowerHit* hit = nullptr;
  build(100, [&] { hit = &w.create("hit").add<EnemyTowerHit>(); });
  frames(1);
  switch (when) {
    case BothFall::SameFrame:
      // Both are at 0 before either tower steps. The player's tower steps first, yet the player
      // still wins, so step order alone must not decide.
      player->SetHealth(100);
      enemy->SetHealth(100);
      break;
    case BothFall::SameFrameEnemyLast:
      player->SetHealth(100);
      // Only stored here. It lands in the next frame, after the player's tower has stepped and
      // before the enemy's does.
      hit->damage = 100;
      break;
    case BothFall::PlayerFirst:
      player->SetHealth(100);
      // One whole frame settles the loss, and the hit on the enemy tower that follows can no
      // longer turn it.
      frames(1);
      enemy->SetHealth(100);
      break;
    case BothFall::EnemyFirst:
      enemy->SetHealth(100);
      frames(1);
      player->SetHealth(100);
      break;
  }
  // Longer than the 2 s fall and the 5 s wait together, so a second panel opening late would be
  // seen as well.
  seconds(12);
  EXPECT_EQ(winPanel->active_self(), won);
  EXPECT_EQ(lossPanel->active_self(), !won);
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
  // The losing side's tower is gone; the winner's still stands.
  EXPECT_EQ(w.find_first<sl::Gtower>() != nullptr, won);
  EXPECT_EQ(w.find_first<sl::Destroytower>() != nullptr, !won);
}

INSTANTIATE_TEST_SUITE_P(Towers, TowersBothFall,
                         ::testing::Values(std::pair{BothFall::SameFrame, true}, std::pair{BothFall::SameFrameEnemyLast, true},
                                           std::pair{BothFall::PlayerFirst, false}, std::pair{BothFall::EnemyFirst, true}));

TEST_F(Towers, MissingPanelSkipsTheFreeze) {
  build(100);
  // Without a loss panel the clock must keep running, or the game would stand still with nothing
  // on screen. The 10 s stepped below go well past the moment it would otherwise stop.
  enemy->looseCanvas = {};
  w.flush_awake();
  frames(1);
  player->SetHealth(100);
  seconds(10);
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
}

}  // namespace
